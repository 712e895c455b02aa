// Keyword colouring: lexer, keyword lists, line scanning, case conversion and incremental re-scanning.
#include "codeedit/core/highlighter.h"

#include "library/core/char_table.h"

#include <algorithm>
#include <cstring>

namespace corvane::controls {
namespace {

// Windows-1252 letters fold like Latin-1; the tables keep folding to one byte lookup per character.
struct CaseTables {
    unsigned char lower[256];
    unsigned char upper[256];
    // Both tables start as the identity, then each pair is entered in both directions, 32 apart:
    // 0xC4 folds to 0xE4 and back. 0xD7 is skipped because it and 0xF7 are the multiplication and
    // division signs, not a letter pair. 0xDF and 0xFF have no partner here and stay themselves.
    CaseTables() {
        for (int c = 0; c < 256; ++c) lower[c] = upper[c] = static_cast<unsigned char>(c);
        for (int c = 'A'; c <= 'Z'; ++c) {
            lower[c] = static_cast<unsigned char>(c + 32);
            upper[c + 32] = static_cast<unsigned char>(c);
        }
        for (int c = 0xC0; c <= 0xDE; ++c) {
            if (c == 0xD7) continue;
            lower[c] = static_cast<unsigned char>(c + 32);
            upper[c + 32] = static_cast<unsigned char>(c);
        }
    }
};
const CaseTables kCase;

inline unsigned char Lower(unsigned char c) { return kCase.lower[c]; }
inline unsigned char Upper(unsigned char c) { return kCase.upper[c]; }
inline bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// Setting bit 0x20 maps upper case onto lower, so one range test serves both. The neighbours stay
// out: '@' becomes 0x60, just below 'a', and '[' becomes 0x7B, just above 'z'.
inline bool IsAsciiLetter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
inline bool IsHexDigit(unsigned char c) { return IsDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }

// FNV-1a over folded bytes, so spellings that differ only in case share a hash and a probe path.
// Insert and Find depend on that to meet every case variant of a word.
uint32_t HashLower(const unsigned char* s, size_t n) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < n; ++i) h = (h ^ Lower(s[i])) * 16777619u;
    return h;
}

bool EqualsLower(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(static_cast<unsigned char>(a[i])) != Lower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The radix letter must already be folded to lower case. An unknown letter answers false for every
// character, which is how NumberStarts rejects something like "&x1".
bool DigitOfRadix(unsigned char c, unsigned char radix) {
    switch (radix) {
        case 'h': return IsHexDigit(c);
        case 'o': return c >= '0' && c <= '7';
        case 'b': return c == '0' || c == '1';
    }
    return false;
}

}  // namespace

// ---- Character classes -------------------------------------------------------------------------

void ApplyFreeBasicClasses(uint8_t* table) {
    for (int c = 0; c < 256; ++c) {
        const bool word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                          (c >= 0xC0 && c != 0xD7 && c != 0xF7);
        table[c] = word ? kLexClassWord : 0;
    }
    // Classes 2, 3 and 7 all count as operators in IsOperator. '#' becomes a word character
    // instead, so "#define" is one word and can be listed as one keyword.
    table[static_cast<unsigned char>(';')] = 2;
    table[static_cast<unsigned char>('@')] = 2;
    table[static_cast<unsigned char>('#')] = kLexClassWord;
    // This class makes the lexer take the rest of the line as a comment, but only under rules with
    // classComments set; ResourceScan turns that off.
    table[static_cast<unsigned char>('\'')] = kLexClassLineComment;
    table[static_cast<unsigned char>('/')] = 7;
    table[static_cast<unsigned char>('.')] = 3;
}

// ---- Keyword groups ----------------------------------------------------------------------------

void KeywordSet::Clear() {
    for (auto& t : tables_) t = Table{};
}

void KeywordSet::AddWords(uint32_t groupValue, std::string_view words) {
    // A group flagged both as resource and as inline assembler goes to the resource table, since
    // that flag is tested first.
    Table& table = tables_[(groupValue & kGroupRcFile)       ? kTableResource
                           : (groupValue & kGroupInlineAsm) ? kTableAsm
                                                             : kTableCode];
    size_t i = 0;
    while (i < words.size()) {
        while (i < words.size() && static_cast<unsigned char>(words[i]) <= ' ') ++i;
        const size_t start = i;
        while (i < words.size() && static_cast<unsigned char>(words[i]) > ' ') ++i;
        std::string_view word = words.substr(start, i - start);
        bool caseSensitive = false;
        // A leading '^' marks a word that matches only in its exact spelling; the mark itself is
        // not stored. A lone '^' fails the size test and is dropped below, as is "^^", which is
        // reduced to "^".
        if (word.size() > 1 && word[0] == '^') {
            caseSensitive = true;
            word.remove_prefix(1);
        }
        // The limit of 255 agrees with the 256-byte buffer and the run length check in
        // ConvertLineCase; raise them together.
        if (word.empty() || word.size() > 255 || word == "^") continue;
        Insert(table, word, groupValue, caseSensitive);
    }
}

// Rebuilds the slots from keywords and hashes, which run in parallel by index. The size starts at
// 64 and doubles, so it stays a power of two and `size - 1` works as the probe mask. An index of
// -1 marks a free slot.
void KeywordSet::Grow(Table& table) {
    const size_t size = std::max<size_t>(64, table.slots.size() * 2);
    table.slots.assign(size, Slot{0, -1});
    const size_t mask = size - 1;
    // Re-inserting in the order the words came keeps the earlier word first along every probe path.
    for (size_t k = 0; k < table.keywords.size(); ++k) {
        size_t at = table.hashes[k] & mask;
        while (table.slots[at].index >= 0) at = (at + 1) & mask;
        table.slots[at] = Slot{table.hashes[k], static_cast<int32_t>(k)};
    }
}

// Adds a word unless an earlier one already covers it. Order matters: after "^Foo", a plain "foo"
// is still added and answers for "FOO", while "Foo" finds the exact entry first. The other way
// round, "foo" hides a later "^Foo".
void KeywordSet::Insert(Table& table, std::string_view spelling, uint32_t value, bool caseSensitive) {
    const uint32_t hash = HashLower(reinterpret_cast<const unsigned char*>(spelling.data()), spelling.size());
    if (!table.slots.empty()) {
        const size_t mask = table.slots.size() - 1;
        for (size_t at = hash & mask; table.slots[at].index >= 0; at = (at + 1) & mask) {
            if (table.slots[at].hash != hash) continue;
            const Keyword& known = table.keywords[table.slots[at].index];
            if (!EqualsLower(known.spelling, spelling)) continue;
            // An earlier word that matches in any case hides every later form of it.
            if (!known.caseSensitive) return;
            if (caseSensitive && known.spelling == spelling) return;
        }
    }
    // Keeps the table at most half full, so each probe loop meets a free slot and ends. With 64
    // slots the 33rd word triggers growth, as 33 * 2 exceeds 64; the first word allocates the
    // table, as 2 exceeds 0.
    if ((table.keywords.size() + 1) * 2 > table.slots.size()) Grow(table);
    table.texts.emplace_back(spelling);
    table.keywords.push_back(Keyword{table.texts.back(), value, caseSensitive});
    table.hashes.push_back(hash);
    // The mask is taken again here because Grow may have changed the number of slots since the
    // duplicate check.
    const size_t mask = table.slots.size() - 1;
    size_t at = hash & mask;
    while (table.slots[at].index >= 0) at = (at + 1) & mask;
    table.slots[at] = Slot{hash, static_cast<int32_t>(table.keywords.size() - 1)};
    // These three facts let callers skip lookups: lead rules out words by their first character in
    // either case, paren tells whether any word contains '(', and maxLength lets Find refuse long
    // words before hashing them.
    const unsigned char first = static_cast<unsigned char>(spelling[0]);
    table.lead[Lower(first)] = table.lead[Upper(first)] = true;
    if (spelling.find('(') != std::string_view::npos) table.paren = true;
    table.maxLength = std::max(table.maxLength, spelling.size());
}

// Answers the first match along the probe path, which is the earliest listed. A case-sensitive
// entry with another spelling is passed over rather than ending the search, so a later entry for
// any case can still match.
const KeywordSet::Keyword* KeywordSet::Find(KeywordTable which, std::string_view word) const {
    const Table& table = tables_[which];
    if (word.empty() || word.size() > table.maxLength || table.slots.empty()) return nullptr;
    const uint32_t hash = HashLower(reinterpret_cast<const unsigned char*>(word.data()), word.size());
    const size_t mask = table.slots.size() - 1;
    for (size_t at = hash & mask; table.slots[at].index >= 0; at = (at + 1) & mask) {
        if (table.slots[at].hash != hash) continue;
        const Keyword& k = table.keywords[table.slots[at].index];
        if (!EqualsLower(k.spelling, word)) continue;
        if (!k.caseSensitive || k.spelling == word) return &k;
    }
    return nullptr;
}

// ---- Lexer -------------------------------------------------------------------------------------

Lexer::Lexer(std::string_view text, uint32_t commentDepth, const LexRules& rules)
    : text_(text), rules_(rules), classes_(rules.classes ? rules.classes : CharTable()), depth_(commentDepth) {}

// An empty marker never matches, so a rule set switches a comment form off by leaving its string
// empty. `at` must not exceed the text size, or the unsigned subtraction wraps.
bool Lexer::StartsWith(size_t at, const std::string& what) const {
    return !what.empty() && text_.size() - at >= what.size() && std::memcmp(text_.data() + at, what.data(), what.size()) == 0;
}

// Starts behind the opening marker, or at the line start for a carried-over comment, with depth_
// already above zero. It answers the position after the marker that brings the depth to zero, or
// the line end with the remaining depth kept for the next line.
size_t Lexer::ScanBlockComment(size_t from) {
    const std::string& open = rules_.blockOpen;
    const std::string& close = rules_.blockClose;
    if (close.empty()) {  // a comment that cannot close would swallow the rest of the file
        depth_ = 0;
        return text_.size();
    }
    const bool nested = rules_.nestedBlocks && !open.empty();
    const char openFirst = nested ? open[0] : '\0';
    const char closeFirst = close[0];
    size_t i = from;
    const size_t n = text_.size();
    while (i < n) {
        const char c = text_[i];
        if (c == closeFirst && StartsWith(i, close)) {
            i += close.size();
            if (--depth_ == 0) return i;
            continue;
        }
        if (nested && c == openFirst && StartsWith(i, open)) {
            // The depth stops at the mask because ScanLine packs it into one state value with the
            // asm flag. Openers beyond the limit are not counted, so their closers then use up the
            // outer levels.
            if (depth_ < kScanDepthMask) ++depth_;
            i += open.size();
            continue;
        }
        ++i;
    }
    return n;
}

// `quote` is the index of the opening quote. A doubled quote stays inside the string: for the six
// characters \"a\"\"b\" without the backslashes, the scan jumps from 2 to 4 and answers 6. An
// unclosed string ends with the line and carries no state onward.
size_t Lexer::ScanString(size_t quote, bool escapes) const {
    const size_t n = text_.size();
    size_t i = quote + 1;
    while (i < n) {
        const char c = text_[i];
        if (escapes && c == '\\') {
            // With a backslash as the last character this runs one past the end; the loop then
            // stops and the function answers n, not i.
            i += 2;
            continue;
        }
        if (c == '"') {
            if (i + 1 < n && text_[i + 1] == '"') {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return n;
}

// Decides whether ScanNumber may run here; `at` must lie inside the text. A '.' needs a digit
// after it, and '&' needs a radix letter and a digit valid for it, so "&h" alone remains an
// operator followed by a word.
bool Lexer::NumberStarts(size_t at) const {
    const size_t n = text_.size();
    const unsigned char c = static_cast<unsigned char>(text_[at]);
    if (IsDigit(c)) return true;
    if (c == '.') return at + 1 < n && IsDigit(static_cast<unsigned char>(text_[at + 1]));
    if (c == '&' && rules_.basicNumbers && at + 2 < n) {
        const unsigned char radix = Lower(static_cast<unsigned char>(text_[at + 1]));
        return DigitOfRadix(static_cast<unsigned char>(text_[at + 2]), radix);
    }
    return false;
}

size_t Lexer::ScanNumber(size_t from) const {
    const size_t n = text_.size();
    // Reading past the end yields 0, which is no digit, letter or sign, so the lookahead below
    // needs no bounds checks of its own.
    auto at = [&](size_t i) { return i < n ? static_cast<unsigned char>(text_[i]) : static_cast<unsigned char>(0); };
    size_t i = from;
    bool integerOnly = false;
    if (at(i) == '&') {
        const unsigned char radix = Lower(at(i + 1));
        i += 2;
        while (i < n && DigitOfRadix(at(i), radix)) ++i;
        integerOnly = true;
    } else if (rules_.cNumbers && at(i) == '0' && Lower(at(i + 1)) == 'x' && IsHexDigit(at(i + 2))) {
        i += 2;
        while (i < n && IsHexDigit(at(i))) ++i;
        integerOnly = true;
    } else {
        while (IsDigit(at(i))) ++i;
        // The point belongs to the number only when a digit follows: "1.5" is one number, while in
        // "1." the point is left for the next lexeme.
        if (at(i) == '.' && IsDigit(at(i + 1))) {
            ++i;
            while (IsDigit(at(i))) ++i;
        }
        const unsigned char e = Lower(at(i));
        if (e == 'e' || (e == 'd' && rules_.basicNumbers)) {
            // The exponent is tried with a second index and accepted only if it has a digit.
            // "1e+5" is consumed whole, while "1e" leaves i at the 'e', to be judged as a suffix
            // and then rejected.
            size_t j = i + 1;
            if (at(j) == '+' || at(j) == '-') ++j;
            if (IsDigit(at(j))) {
                i = j;
                while (IsDigit(at(i))) ++i;
            }
        }
    }
    // A suffix is a short run of letters that forms one of the known suffixes and ends the word;
    // anything else after the digits starts a word of its own ("1To" in "For i = 1To 9").
    size_t k = i;
    while (k < n && k - i < 4 && IsAsciiLetter(at(k))) ++k;
    // Up to four letters were gathered so that a fourth shows the run is too long for a suffix;
    // three is the longest and leaves room in s. The next character must not be a word character,
    // so "10ul" is taken whole but "10ul_x" stops after 10.
    if (k > i && k - i <= 3 && (k >= n || classes_[at(k)] != kLexClassWord)) {
        char s[4] = {};
        for (size_t m = i; m < k; ++m) s[m - i] = static_cast<char>(Lower(at(m)));
        const std::string_view suffix(s, k - i);
        const bool integerSuffix = suffix == "u" || suffix == "l" || suffix == "ul" || suffix == "ll" || suffix == "ull" ||
                                   (rules_.cNumbers && suffix == "lu");
        // integerOnly keeps a letter after radix digits from reading as a float mark: "&b10f" ends
        // before the 'f'. In hexadecimal an 'f' has already been consumed as a digit.
        const bool floatSuffix = !integerOnly && (suffix == "f" || (rules_.basicNumbers && suffix == "d"));
        if (integerSuffix || floatSuffix) return k;
    }
    // The test for '\0' is needed because strchr also finds the terminator of its list. The mark
    // is refused when a word character or quote follows: in "5&hFF" the '&' is left to start the
    // next number, and in 5!\"a\" the '!' is left to prefix the string.
    if (rules_.basicNumbers && i < n && text_[i] != '\0' && std::strchr("%&!#", text_[i]) != nullptr) {
        const unsigned char next = at(i + 1);
        const bool startsMore = i + 1 < n && (classes_[next] == kLexClassWord || next == '"');
        if (!startsMore) return i + 1;
    }
    return i;
}

bool Lexer::IsOperator(unsigned char c) const {
    const uint8_t cls = classes_[c];
    if (cls == 2 || cls == 3 || cls == 7) return true;
    // Class 0 alone is not enough: control characters, the quote, and bytes from 128 up also fall
    // through here, and Next reports them as other kinds.
    return cls == 0 && c < 128 && c > ' ' && c != '"' && c != 127 && !IsDigit(c) && !IsAsciiLetter(c) && c != '_';
}

// Cuts the next lexeme at pos_ and answers false at the line end. Lexemes adjoin and are never
// empty, so together they cover the whole line, and the caller needs no gap handling. The order of
// the tests decides between forms that share a first character.
bool Lexer::Next(Lexeme& out) {
    const size_t n = text_.size();
    if (pos_ >= n) return false;
    const size_t start = pos_;
    auto emit = [&](size_t end, LexKind kind) {
        out = Lexeme{static_cast<int32_t>(start), static_cast<int32_t>(end - start), kind};
        pos_ = end;
        return true;
    };
    // A comment still open from the line above comes before any other test, since nothing inside
    // it may start a string, number or word.
    if (depth_ > 0) return emit(ScanBlockComment(pos_), LexKind::Comment);

    const unsigned char c = static_cast<unsigned char>(text_[pos_]);
    if (c <= ' ') {
        size_t i = pos_ + 1;
        while (i < n && static_cast<unsigned char>(text_[i]) <= ' ') ++i;
        return emit(i, LexKind::Blank);
    }
    // Tested before line comments and operators, so the first character of a block opener is not
    // taken as an operator of its own.
    if (!rules_.blockOpen.empty() && c == static_cast<unsigned char>(rules_.blockOpen[0]) &&
        StartsWith(pos_, rules_.blockOpen)) {
        depth_ = 1;
        return emit(ScanBlockComment(pos_ + rules_.blockOpen.size()), LexKind::Comment);
    }
    if ((rules_.classComments && classes_[c] == kLexClassLineComment) ||
        (!rules_.lineComment.empty() && c == static_cast<unsigned char>(rules_.lineComment[0]) &&
         StartsWith(pos_, rules_.lineComment)))
        return emit(n, LexKind::Comment);
    if (c == '"') {
        statementStart_ = false;
        return emit(ScanString(pos_, false), LexKind::String);
    }
    // The prefix counts only when no word character stands before it, so the '$' of a name such as
    // Left$ does not turn a following quote into a prefixed string. Only '!' makes backslashes
    // escape; after '$' they are ordinary characters.
    if (rules_.prefixedStrings && (c == '!' || c == '$') && pos_ + 1 < n && text_[pos_ + 1] == '"' &&
        (pos_ == 0 || classes_[static_cast<unsigned char>(text_[pos_ - 1])] != kLexClassWord)) {
        statementStart_ = false;
        return emit(ScanString(pos_ + 1, c == '!'), LexKind::String);
    }
    if (NumberStarts(pos_)) {
        statementStart_ = false;
        return emit(ScanNumber(pos_), LexKind::Number);
    }
    if (classes_[c] == kLexClassWord) {
        size_t i = pos_ + 1;
        while (i < n && classes_[static_cast<unsigned char>(text_[i])] == kLexClassWord) ++i;
        const std::string_view word = text_.substr(pos_, i - pos_);
        // \"rem\" is a comment only where a statement may start, so the flag must be read before
        // the next line replaces it. Blanks and comments leave the flag alone; ':' and the words
        // \"then\" and \"else\" set it, as in \"If a Then Rem note\".
        if (rules_.remStatements && statementStart_ && EqualsLower(word, "rem")) return emit(n, LexKind::Comment);
        statementStart_ = EqualsLower(word, "then") || EqualsLower(word, "else");
        return emit(i, LexKind::Word);
    }
    if (IsOperator(c)) {
        statementStart_ = c == ':';
        return emit(pos_ + 1, LexKind::Operator);
    }
    statementStart_ = false;
    return emit(pos_ + 1, LexKind::Other);
}

// ---- Scanning a line ---------------------------------------------------------------------------

ScanConfig FreeBasicScan(const KeywordSet* keywords, const uint8_t* classes) {
    ScanConfig config;
    config.language = ScanLanguage::FreeBasic;
    config.lex.classes = classes;
    config.keywords = keywords;
    return config;
}

ScanConfig ResourceScan(const KeywordSet* keywords, const uint8_t* classes) {
    ScanConfig config;
    config.language = ScanLanguage::Resource;
    config.keywords = keywords;
    LexRules& lex = config.lex;
    lex.classes = classes;
    lex.blockOpen = "/*";
    lex.blockClose = "*/";
    lex.lineComment = "//";
    lex.classComments = false;  // the apostrophe is no comment in a resource script
    lex.nestedBlocks = false;
    lex.remStatements = false;
    lex.prefixedStrings = false;
    lex.basicNumbers = false;
    lex.cNumbers = true;
    return config;
}

ScanConfig PlainScan() {
    ScanConfig config;
    config.language = ScanLanguage::Plain;
    return config;
}

namespace {

class RunSink {
public:
    explicit RunSink(std::vector<ColourRun>* runs) : runs_(runs) {}
    // Joins adjoining text, comment or operator pieces, so \"a b\" with no keywords gives one run
    // of length 3 instead of three. Strings, numbers and keywords keep a run each, because two
    // neighbours may be separate tokens or carry different group values. Without a vector it does
    // nothing.
    void Add(int32_t start, int32_t length, TokenKind kind, KeywordTable table = kTableCode, uint32_t keyword = 0) {
        if (!runs_ || length <= 0) return;
        if (!runs_->empty()) {
            ColourRun& last = runs_->back();
            const bool mergeable = kind == TokenKind::Text || kind == TokenKind::Comment || kind == TokenKind::Operator;
            if (mergeable && last.kind == kind && last.start + last.length == start) {
                last.length += length;
                return;
            }
        }
        runs_->push_back(ColourRun{start, length, kind, table, keyword});
    }

private:
    std::vector<ColourRun>* runs_;
};

struct Found {
    const KeywordSet::Keyword* keyword = nullptr;
    KeywordTable table = kTableCode;
};

}  // namespace

// Colours one line from the state the line above left behind and answers the state for the line
// below. With a null `runs` it computes only that state, without keyword lookups, which is how
// RescanTracker uses it; both ways must lead to the same state.
uint32_t ScanLine(std::string_view text, uint32_t inState, const ScanConfig& config, std::vector<ColourRun>* runs) {
    if (runs) runs->clear();
    RunSink sink(runs);
    if (config.language == ScanLanguage::Plain) {
        sink.Add(0, static_cast<int32_t>(text.size()), TokenKind::Text);
        return 0;
    }
    const bool basic = config.language == ScanLanguage::FreeBasic;
    const KeywordSet* keywords = config.keywords;
    const uint8_t* classes = config.lex.classes ? config.lex.classes : CharTable();
    const KeywordTable primary = basic ? kTableCode : kTableResource;

    const bool inAsm = basic && InAsmBlock(inState);
    bool outAsm = inAsm;
    bool asmContext = inAsm;  // the asm lists come first for the words that follow
    bool asmAlone = false;    // "Asm" with nothing after it so far
    // Tracks the first words of the line, ignoring blanks and comments. A lone \"Asm\" opens a
    // block, \"Asm nop\" affects only its own line, and \"End Asm\" closes a block. Resource
    // scripts start at Done and so skip all of this.
    enum class Head { First, AfterAsm, AfterEnd, Done } head = basic ? Head::First : Head::Done;

    // In an asm context the assembler list wins and the primary list is the fallback. The table is
    // returned with the keyword because ConvertLineCase must later look the word up in the same
    // one.
    auto find = [&](std::string_view word) {
        Found f;
        if (!keywords) return f;
        if (asmContext && (f.keyword = keywords->Find(kTableAsm, word))) {
            f.table = kTableAsm;
            return f;
        }
        f.keyword = keywords->Find(primary, word);
        f.table = primary;
        return f;
    };
    auto wordEnd = [&](size_t i) {
        while (i < text.size() && classes[static_cast<unsigned char>(text[i])] == kLexClassWord) ++i;
        return i;
    };
    auto leads = [&](unsigned char c) {
        return keywords && (keywords->Leads(primary, c) || (asmContext && keywords->Leads(kTableAsm, c)));
    };
    auto parenForms = [&] {
        return keywords && (keywords->HasParenForms(primary) || (asmContext && keywords->HasParenForms(kTableAsm)));
    };

    Lexer lexer(text, CommentDepthOf(inState), config.lex);
    Lexeme lx;
    size_t skipUntil = 0;  // lexemes inside a keyword that reached over them are already coloured
    while (lexer.Next(lx)) {
        const size_t start = static_cast<size_t>(lx.start);
        const size_t end = start + static_cast<size_t>(lx.length);
        // The lexer knows nothing of keywords that span several lexemes, so it still delivers
        // their parts. Without this skip they would be added a second time, overlapping the
        // keyword's run.
        if (end <= skipUntil) continue;
        if (lx.kind != LexKind::Blank && lx.kind != LexKind::Comment) {
            if (lx.kind == LexKind::Word && head != Head::Done) {
                const std::string_view word = text.substr(start, end - start);
                if (head == Head::First && !inAsm && EqualsLower(word, "asm")) {
                    head = Head::AfterAsm;
                    asmAlone = true;
                } else if (head == Head::First && inAsm && EqualsLower(word, "end")) {
                    head = Head::AfterEnd;
                } else if (head == Head::AfterEnd && EqualsLower(word, "asm")) {
                    // asmContext is cleared before the lookup further down, so the \"Asm\" of
                    // \"End Asm\" is searched only in the code list.
                    outAsm = asmContext = false;
                    head = Head::Done;
                } else {
                    asmAlone = false;
                    head = Head::Done;
                }
            } else if (head != Head::Done) {
                asmAlone = false;
                head = Head::Done;
            }
        }
        switch (lx.kind) {
            case LexKind::Blank:
            case LexKind::Other: sink.Add(lx.start, lx.length, TokenKind::Text); break;
            case LexKind::Comment: sink.Add(lx.start, lx.length, TokenKind::Comment); break;
            case LexKind::String: sink.Add(lx.start, lx.length, TokenKind::String); break;
            case LexKind::Number: sink.Add(lx.start, lx.length, TokenKind::Number); break;
            case LexKind::Operator: {
                const unsigned char c = static_cast<unsigned char>(text[start]);
                // Allows listed words that begin with an operator character. If \".text\" is
                // listed, the '.' and the word after it become one run of length 5 and skipUntil
                // drops the word lexeme. If the lookup fails, the operator stands alone and the
                // word is judged by itself.
                if (runs && leads(c) && end < text.size() &&
                    classes[static_cast<unsigned char>(text[end])] == kLexClassWord) {
                    const size_t stop = wordEnd(end);
                    const Found f = find(text.substr(start, stop - start));
                    if (f.keyword) {
                        sink.Add(lx.start, static_cast<int32_t>(stop - start), TokenKind::Keyword, f.table, f.keyword->value);
                        skipUntil = stop;
                        break;
                    }
                }
                sink.Add(lx.start, lx.length, TokenKind::Operator);
                break;
            }
            case LexKind::Word: {
                if (!runs) break;  // the state needs no keyword lookups
                const std::string_view word = text.substr(start, end - start);
                Found f = find(word);
                size_t stop = end;
                if (end < text.size() && text[end] == '(' && parenForms()) {
                    // Register names such as "st(0)": the word, "(", word characters, ")".
                    const size_t inner = wordEnd(end + 1);
                    // Empty parentheses do not qualify, and the bound of 64 characters keeps long
                    // arguments from being hashed. If the wide form is not listed, the result for
                    // the bare word stands.
                    if (inner > end + 1 && inner < text.size() && text[inner] == ')' && inner - start < 64) {
                        const Found wide = find(text.substr(start, inner + 1 - start));
                        if (wide.keyword) {
                            f = wide;
                            stop = inner + 1;
                        }
                    }
                }
                if (!f.keyword) {
                    sink.Add(lx.start, lx.length, TokenKind::Text);
                    break;
                }
                // Left$, Chr$: the string forms of the run-time functions colour with their keyword.
                if (basic && stop == end && stop < text.size() && text[stop] == '$' &&
                    classes[static_cast<unsigned char>('$')] != kLexClassWord)
                    ++stop;
                sink.Add(lx.start, static_cast<int32_t>(stop - start), TokenKind::Keyword, f.table, f.keyword->value);
                skipUntil = stop;
                break;
            }
        }
        // Set after the switch, so \"Asm\" itself is looked up as code and only what follows it on
        // the line prefers the assembler list.
        if (head == Head::AfterAsm) asmContext = true;
    }
    // asmAlone survives blanks and comments, so \"Asm\" followed only by a comment still opens a
    // block for the next line.
    if (asmAlone) outAsm = true;
    return lexer.CommentDepth() | (outAsm ? kScanInAsm : 0);
}

int ColourIndexOf(TokenKind kind) {
    switch (kind) {
        case TokenKind::Text: return kColourText;
        case TokenKind::Comment: return kColourComment;
        case TokenKind::String: return kColourString;
        case TokenKind::Operator: return kColourOperator;
        case TokenKind::Number: return kColourNumber;
        // Keywords have no fixed entry; their colour sits in their group value. LookOf therefore
        // handles them before it indexes the colour record with this result.
        case TokenKind::Keyword: return -1;
    }
    return kColourText;
}

int SecondColourIndexOf(TokenKind kind) {
    switch (kind) {
        case TokenKind::Comment: return 14;
        case TokenKind::String: return 15;
        case TokenKind::Number: return 16;
        case TokenKind::Operator: return 17;
        default: return -1;
    }
}

RunLook LookOf(const ColourRun& run, const uint32_t* colourRecord) {
    if (run.kind == TokenKind::Keyword)
        return RunLook{run.keyword & kGroupColourMask, (run.keyword & kGroupBold) != 0, (run.keyword & kGroupItalic) != 0};
    const uint32_t value = colourRecord[ColourIndexOf(run.kind)];
    // Bold and italic bits in the entry for plain text are ignored; the other kinds honour them.
    const bool styled = run.kind != TokenKind::Text;
    return RunLook{value & kGroupColourMask, styled && (value & kGroupBold) != 0, styled && (value & kGroupItalic) != 0};
}

// ---- Keyword case ------------------------------------------------------------------------------

bool KeywordCase(const KeywordSet& keywords, KeywordTable table, std::string_view word, CaseMode mode, char* out) {
    if (mode == CaseMode::None) return false;
    const KeywordSet::Keyword* k = keywords.Find(table, word);
    if (!k) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        // A case-sensitive keyword was found only because its spelling already matches, so it is
        // copied unchanged; any other case would stop it matching.
        if (k->caseSensitive) {
            out[i] = static_cast<char>(c);
        } else {
            switch (mode) {
                // Indexing the listed spelling by i is valid because Find only matches words of
                // equal length.
                case CaseMode::AsListed: out[i] = k->spelling[i]; break;
                case CaseMode::Lower: out[i] = static_cast<char>(Lower(c)); break;
                default: out[i] = static_cast<char>(Upper(c)); break;
            }
        }
    }
    return true;
}

// Rewrites the keywords of one line in place and answers how many characters changed. Conversion
// is byte for byte, so the line keeps its length and the runs in `scratch` keep their positions
// while it is edited.
int ConvertLineCase(std::string& line, uint32_t inState, const ScanConfig& config, CaseMode mode,
                    std::vector<ColourRun>& scratch) {
    if (mode == CaseMode::None || !config.keywords) return 0;
    ScanLine(line, inState, config, &scratch);
    int changed = 0;
    char buffer[256];
    for (const ColourRun& run : scratch) {
        if (run.kind != TokenKind::Keyword || run.length > 255) continue;
        std::string_view word(line.data() + run.start, static_cast<size_t>(run.length));
        // The whole word is tried first, in case the list holds a form with the '$'. With \"Left\"
        // listed and mode AsListed, \"left$\" is retried as \"left\", one character changes, and
        // the '$' stays.
        if (!config.keywords->Find(run.table, word) && word.size() > 1 && word.back() == '$')
            word.remove_suffix(1);  // Left$ converts as Left
        if (!KeywordCase(*config.keywords, run.table, word, mode, buffer)) continue;
        for (size_t i = 0; i < word.size(); ++i) {
            char& c = line[static_cast<size_t>(run.start) + i];
            if (c != buffer[i]) {
                c = buffer[i];
                ++changed;
            }
        }
    }
    return changed;
}

// ---- Incremental re-scanning -------------------------------------------------------------------

void RescanTracker::Reset(int32_t lineCount) {
    lineCount_ = std::max<int32_t>(lineCount, 0);
    stale_.clear();
    if (lineCount_ > 0) stale_.push_back(Range{0, lineCount_});
}

// Tells the tracker that `removed` lines from `first` on gave way to `inserted` lines. For
// example, with 10 lines and a stale range 8 to 9, Replace(2, 1, 3) shifts that range to 10 to 11
// and adds 2 to 6. Ends are exclusive.
void RescanTracker::Replace(int32_t first, int32_t removed, int32_t inserted) {
    first = std::clamp<int32_t>(first, 0, lineCount_);
    // Clamped after `first`, since the limit depends on it; together they keep the removal inside
    // the document and the new line count from going negative.
    removed = std::clamp<int32_t>(removed, 0, lineCount_ - first);
    inserted = std::max<int32_t>(inserted, 0);
    const int32_t delta = inserted - removed;
    const int32_t removedEnd = first + removed;
    lineCount_ += delta;
    // The ranges are sorted and disjoint, so those that end before the edit stay as they are and the
    // rest keep their order when moved: an edit costs a search and the ranges below it that move,
    // however many stale ranges wait for a paint further down (a replace-all leaves thousands).
    auto at = std::upper_bound(stale_.begin(), stale_.end(), first,
                               [](int32_t line, const Range& r) { return line < r.end; });
    for (auto it = at; it != stale_.end(); ++it) {
        if (delta == 0 && it->begin >= removedEnd) break;  // nothing below the edit moves
        // A start above the edit stays, one below it shifts, and one among the removed lines falls
        // to `first`. Several ranges may thus collapse onto the same lines, or become empty; the
        // joining step further down clears that up.
        it->begin = it->begin < first ? it->begin : (it->begin >= removedEnd ? it->begin + delta : first);
        it->end = it->end > removedEnd ? it->end + delta : first + inserted;
    }
    // The new lines, and the line after them: it was scanned from a state that no longer stands above
    // it. The ranges it meets or touches join it.
    int32_t begin = first;
    int32_t end = std::min(first + inserted + 1, lineCount_);
    // Happens when lines at the very end go and nothing replaces them: removing the last 2 of 10
    // gives begin 8 and end 8. No line is left to mark, but collapsed ranges must still be
    // dropped.
    if (end <= begin) {
        Normalise();
        return;
    }
    auto from = std::lower_bound(stale_.begin(), stale_.end(), begin,
                                 [](const Range& r, int32_t line) { return r.end < line; });
    auto to = from;
    while (to != stale_.end() && to->begin <= end) {
        // A range emptied by the removal is erased with the others but must not widen the new one.
        if (to->end > to->begin) {
            begin = std::min(begin, to->begin);
            end = std::max(end, to->end);
        }
        ++to;
    }
    from = stale_.erase(from, to);
    stale_.insert(from, Range{begin, end});
}

// Restores what the searches in Replace rely on: ranges inside the document, not empty, and with a
// gap between neighbours. It merges in one pass and so needs the ranges already ordered by their
// start.
void RescanTracker::Normalise() {
    for (Range& r : stale_) {
        r.begin = std::clamp<int32_t>(r.begin, 0, lineCount_);
        r.end = std::clamp<int32_t>(r.end, 0, lineCount_);
    }
    std::vector<Range> merged;
    merged.reserve(stale_.size());
    for (const Range& r : stale_) {
        if (r.end <= r.begin) continue;
        if (!merged.empty() && r.begin <= merged.back().end)
            merged.back().end = std::max(merged.back().end, r.end);
        else
            merged.push_back(r);
    }
    stale_.swap(merged);
}

// Re-scans stale lines down to `upTo` and leaves the rest stale. The answered span runs from the
// first to the last line scanned and may include untouched lines between two stale ranges.
LineSpan RescanTracker::Update(int32_t upTo, const ScanConfig& config, LineStateStore& store) {
    LineSpan span;
    if (lineCount_ == 0) return span;
    upTo = std::min(upTo, lineCount_ - 1);
    bool any = false;
    while (!stale_.empty() && stale_.front().begin <= upTo) {
        int32_t line = stale_.front().begin;
        int32_t end = stale_.front().end;
        size_t consumed = 1;  // ranges of stale_ taken into this pass
        // The first line starts from state 0; any other continues from the stored state of the
        // line above, which is current because stale ranges are handled from the top down.
        uint32_t in = line == 0 ? 0 : store.OutState(line - 1);
        if (!any) span.first = line;
        any = true;
        bool settled = false;
        while (line <= upTo) {
            const uint32_t out = ScanLine(store.LineText(line, scratch_), in, config, nullptr);
            // Must be read before SetOutState overwrites it, as the comparison below decides
            // whether the change travels further.
            const uint32_t old = store.OutState(line);
            store.SetOutState(line, out);
            span.last = line;
            in = out;
            ++line;
            // No line remains to receive the state, so every remaining range is finished too.
            if (line >= lineCount_) {
                end = line;
                settled = true;
                consumed = stale_.size();
                break;
            }
            if (line >= end) {
                // The line below was scanned from `old`: if that still stands, it and all lines up to
                // the next stale range keep their states.
                if (out == old) {
                    settled = true;
                    break;
                }
                // The state changed, so the next line must be scanned as well, and the range grows
                // by one line at a time. An opened block comment travels down this way until a
                // line ends in its old state or `upTo` is reached.
                end = line + 1;
            }
            // Ranges that the growing pass reaches are absorbed, so their lines are scanned within
            // it and the pass cannot settle before their end.
            while (consumed < stale_.size() && stale_[consumed].begin <= end) {
                end = std::max(end, stale_[consumed].end);
                ++consumed;
            }
        }
        stale_.erase(stale_.begin(), stale_.begin() + static_cast<std::ptrdiff_t>(consumed));
        if (!settled) {
            stale_.insert(stale_.begin(), Range{line, end});
            break;
        }
    }
    return span;
}

}  // namespace corvane::controls
