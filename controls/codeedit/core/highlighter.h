// Keyword colouring of one line of code: the lexer shared with the line patterns, the keyword groups,
// the colour runs of a line with the state it hands to the next line, keyword case conversion, and the
// tracker that keeps per-line states right with as little re-scanning as an edit allows.
//
// Lexical rules (FreeBASIC, the default):
// - A block comment opens with the opener ("/'") and closes with the closer ("'/"); blocks nest, so
//   "/' a /' b '/ c '/" is one comment. A block comment may start and end anywhere on a line and may
//   span lines: its nesting depth is the state carried from line to line.
// - A character of class 4 in the character table (the apostrophe) starts a comment to the end of the
//   line, as does the word REM where a statement starts (line start, after ":", "Then" or "Else").
// - Strings run from '"' to the next lone '"'; "" inside stands for one quote. !"..." strings also
//   take backslash escapes (\" does not end them); $"..." strings never do. FreeBASIC has no string
//   that spans lines, so an unclosed string ends with its line and carries nothing over.
// - Numbers: 12, 1.5, .5, 1e-3, 2.5D+4, &HFF, &O17, &B1011, with the suffixes % & ! # and
//   U L UL LL ULL F D (any case). Digits that continue an identifier (x1) belong to the identifier.
// - Words are runs of class-1 characters. Other punctuation is an operator (classes 2, 3 and 7 included).
// - Assembler: a line that holds only "Asm" (and maybe a comment) opens an assembler block, "End Asm"
//   closes it; inside it, and after the "Asm" of a one-line "Asm mov eax, 1", the keyword groups
//   flagged "Inline asm" are looked up before the others.
//
// Keyword groups (one call of AddWords per group, as message 2024 brings them): the group value carries
// the colour (bits 0-23), bold (bit 24), italic (bit 25), "Inline asm" (bit 28: the words colour only
// assembler code) and "RC file" (bit 29: the words colour only resource scripts). A word with a leading
// "^" matches only as spelt; all others match in any letter case. A word listed more than once keeps
// the group it came with first: the program sends the configured groups before the API and project
// names, so a keyword is never recoloured by a name that happens to share it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::controls {

// ---- Character classes ---------------------------------------------------------------------------
enum LexClass : uint8_t {
    kLexClassWord = 1,         // part of a word
    kLexClassLineComment = 4,  // starts a comment that runs to the end of the line
};

// Writes the classes the program gives FreeBASIC editors into `table` (256 entries): the built-in
// letters, digits and underscore as words, '#' a word character (so "#Define" is one word), the
// apostrophe a line comment, and ';', '@', '/', '.' as operators.
void ApplyFreeBasicClasses(uint8_t* table);

// ---- Keyword groups -------------------------------------------------------------------------------
enum GroupBits : uint32_t {
    kGroupColourMask = 0x00FFFFFF,
    kGroupBold = 0x01000000,
    kGroupItalic = 0x02000000,
    kGroupInlineAsm = 0x10000000,
    kGroupRcFile = 0x20000000,
};

// The three separate lists a keyword can live in, chosen by the group's flag bits.
enum KeywordTable : uint8_t { kTableCode = 0, kTableAsm = 1, kTableResource = 2, kTableCount = 3 };

class KeywordSet {
public:
    struct Keyword {
        std::string_view spelling;  // as listed (without "^")
        uint32_t value;             // the group value
        bool caseSensitive;
    };

    KeywordSet() = default;
    // The keywords point into the set's own storage: a copy would point into the original.
    KeywordSet(const KeywordSet&) = delete;
    KeywordSet& operator=(const KeywordSet&) = delete;
    KeywordSet(KeywordSet&&) = default;
    KeywordSet& operator=(KeywordSet&&) = default;

    void Clear();
    // Adds the blank-separated words of one group; words longer than 255 characters are ignored.
    void AddWords(uint32_t groupValue, std::string_view words);
    // The keyword for `word` in `table`, or nullptr. Needs no allocation.
    const Keyword* Find(KeywordTable table, std::string_view word) const;
    size_t Size(KeywordTable table) const { return tables_[table].keywords.size(); }

    // For the scanner: whether some keyword of the table begins with the character (used for words
    // that start with a non-word character, such as "$Include"), whether some keyword holds "(", like
    // the register "st(0)", and the longest keyword.
    bool Leads(KeywordTable table, unsigned char c) const { return tables_[table].lead[c]; }
    bool HasParenForms(KeywordTable table) const { return tables_[table].paren; }
    size_t MaxLength(KeywordTable table) const { return tables_[table].maxLength; }

private:
    struct Slot {
        uint32_t hash;
        int32_t index;  // into keywords, -1 when empty
    };
    struct Table {
        std::vector<Keyword> keywords;  // in the order they were added
        std::vector<uint32_t> hashes;   // of the lower-cased spelling, per keyword
        std::vector<Slot> slots;        // open addressing, linear probing, never deleted
        std::deque<std::string> texts;  // storage of the spellings (never moved: views point into them)
        bool lead[256] = {};
        bool paren = false;
        size_t maxLength = 0;
    };
    void Insert(Table& table, std::string_view spelling, uint32_t value, bool caseSensitive);
    void Grow(Table& table);
    Table tables_[kTableCount];
};

// ---- Lexer ----------------------------------------------------------------------------------------
struct LexRules {
    const uint8_t* classes = nullptr;  // 256 entries; nullptr: the library's shared table
    std::string blockOpen = "/'";
    std::string blockClose = "'/";
    std::string lineComment;           // besides class-4 characters, e.g. "//" in resource scripts
    bool classComments = true;         // class-4 characters start line comments
    bool nestedBlocks = true;
    bool remStatements = true;         // REM starts a comment where a statement starts
    bool prefixedStrings = true;       // !"..." and $"..."
    bool basicNumbers = true;          // &H &O &B and the FreeBASIC suffixes
    bool cNumbers = false;             // 0x1F, 10L
};

enum class LexKind : uint8_t { Blank, Word, Number, String, Comment, Operator, Other };

struct Lexeme {
    int32_t start;
    int32_t length;
    LexKind kind;
};

// Splits one line into lexemes, starting at the given block-comment depth.
class Lexer {
public:
    Lexer(std::string_view text, uint32_t commentDepth, const LexRules& rules);
    bool Next(Lexeme& out);
    uint32_t CommentDepth() const { return depth_; }

private:
    bool StartsWith(size_t at, const std::string& what) const;
    size_t ScanBlockComment(size_t from);
    size_t ScanString(size_t quote, bool escapes) const;
    size_t ScanNumber(size_t from) const;
    bool NumberStarts(size_t at) const;
    bool IsOperator(unsigned char c) const;

    std::string_view text_;
    const LexRules& rules_;
    const uint8_t* classes_;
    size_t pos_ = 0;
    uint32_t depth_;
    bool statementStart_ = true;
};

// ---- Scanning a line ------------------------------------------------------------------------------
// The state one line hands to the next: the block-comment depth and whether an assembler block is open.
inline constexpr uint32_t kScanDepthMask = 0xFFFF;
inline constexpr uint32_t kScanInAsm = 0x10000;
inline uint32_t CommentDepthOf(uint32_t state) { return state & kScanDepthMask; }
inline bool InAsmBlock(uint32_t state) { return (state & kScanInAsm) != 0; }

enum class ScanLanguage : uint8_t {
    Plain,      // no colouring
    FreeBasic,  // code files
    Resource,   // resource scripts edited as text: the "RC file" groups, C comments
};

struct ScanConfig {
    ScanLanguage language = ScanLanguage::FreeBasic;
    LexRules lex;
    const KeywordSet* keywords = nullptr;
};

ScanConfig FreeBasicScan(const KeywordSet* keywords, const uint8_t* classes = nullptr);
ScanConfig ResourceScan(const KeywordSet* keywords, const uint8_t* classes = nullptr);
ScanConfig PlainScan();

enum class TokenKind : uint8_t { Text, Keyword, Comment, String, Number, Operator };

struct ColourRun {
    int32_t start;
    int32_t length;
    TokenKind kind;
    KeywordTable table;  // keyword runs: the list the word was found in
    uint32_t keyword;    // keyword runs: the group value
};

// Scans one line. Runs (when given) are cleared and refilled; they cover the line without gaps, and
// neighbouring runs of the same kind and group are merged. Returns the state for the next line.
uint32_t ScanLine(std::string_view text, uint32_t inState, const ScanConfig& config, std::vector<ColourRun>* runs);

// Indexes into the editor's colour record (20 values) for each kind, and the kinds' second colours.
inline constexpr int kColourText = 1;
inline constexpr int kColourComment = 4;
inline constexpr int kColourString = 5;
inline constexpr int kColourOperator = 6;
inline constexpr int kColourCommentBack = 7;
inline constexpr int kColourNumber = 13;
int ColourIndexOf(TokenKind kind);        // the record index for all but keywords (-1 for keywords)
int SecondColourIndexOf(TokenKind kind);  // 14 comments, 15 strings, 16 numbers, 17 operators, else -1

struct RunLook {
    uint32_t colour;  // 0x00BBGGRR
    bool bold;
    bool italic;
};
// How a run is drawn with the given colour record. Bold and italic come from the group value for
// keywords and from the top byte of the comment, string, operator and number colours.
RunLook LookOf(const ColourRun& run, const uint32_t* colourRecord);

// ---- Keyword case ---------------------------------------------------------------------------------
// The Case Convert option: 0 none, 1 as the keyword is listed, 2 lower, 3 upper.
enum class CaseMode : uint8_t { None = 0, AsListed = 1, Lower = 2, Upper = 3 };

// Writes `word` in the case the mode asks for into `out` (word.size() characters). False, and `out`
// untouched, when the mode is None or the word is no keyword of the table. Words listed with "^"
// keep their spelling in every mode: their case is what identifies them.
bool KeywordCase(const KeywordSet& keywords, KeywordTable table, std::string_view word, CaseMode mode, char* out);

// Applies KeywordCase to every keyword of the line (never inside comments or strings). Returns the
// number of characters changed. `scratch` is reused between calls.
int ConvertLineCase(std::string& line, uint32_t inState, const ScanConfig& config, CaseMode mode,
                    std::vector<ColourRun>& scratch);

// ---- Incremental re-scanning ----------------------------------------------------------------------
// What the tracker needs of the editor's text: line texts and the out-state stored with each line
// (the state moves with its line when lines are inserted or removed).
class LineStateStore {
public:
    virtual ~LineStateStore() = default;
    // The line's text; may point into `scratch` when the text is not stored in one piece.
    virtual std::string_view LineText(int32_t line, std::string& scratch) = 0;
    virtual uint32_t OutState(int32_t line) = 0;
    virtual void SetOutState(int32_t line, uint32_t state) = 0;
};

struct LineSpan {
    int32_t first = 0;
    int32_t last = -1;  // inclusive; empty when last < first
    bool Empty() const { return last < first; }
};

// Keeps the ranges of lines whose stored out-state may be wrong ("stale"): the changed lines, and a
// line whose state above changed when re-scanning stopped before it. Every line outside them holds
// the state that follows from the line above, so re-scanning from a stale range stops as soon as a
// line past it comes out with the state it already had. Typing inside or around a block comment thus
// costs the lines up to the visible end, even when it opens a comment over the rest of a long file;
// undoing it again stops at the first line the earlier update left stale.
class RescanTracker {
public:
    RescanTracker() = default;
    explicit RescanTracker(int32_t lineCount) { Reset(lineCount); }

    // A new text: every line is stale.
    void Reset(int32_t lineCount);
    // Lines [first, first + removed) were replaced by `inserted` lines (typing: 1, 1; Enter: 1, 2;
    // deleting two whole lines: 2, 0; pasting: n, m).
    void Replace(int32_t first, int32_t removed, int32_t inserted);

    int32_t LineCount() const { return lineCount_; }
    // The first line whose stored out-state is not known to be right (LineCount() when none). The
    // colours of a line are right once every line above it is below this.
    int32_t FirstStale() const { return stale_.empty() ? lineCount_ : stale_.front().begin; }

    // Re-scans stale lines until every line up to `upTo` (inclusive) holds its right out-state. The
    // result spans the lines that were re-scanned: their colours may have changed.
    LineSpan Update(int32_t upTo, const ScanConfig& config, LineStateStore& store);

private:
    struct Range {
        int32_t begin;
        int32_t end;  // exclusive
    };
    void Normalise();
    int32_t lineCount_ = 0;
    std::vector<Range> stale_;  // sorted, disjoint, not touching
    std::string scratch_;
};

}  // namespace corvane::controls
