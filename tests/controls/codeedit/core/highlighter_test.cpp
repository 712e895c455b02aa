// Keyword colouring: the runs of tricky lines, keyword groups and their priority, case conversion and
// the incremental re-scan that keeps line states right after edits.
#include "codeedit/core/highlighter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace corvane::controls {
namespace {

// Group values with distinct colours, so a run tells which group coloured it.
constexpr uint32_t kMaths = 0x000001;
constexpr uint32_t kOperators = 0x000002;
constexpr uint32_t kPreprocessor = 0x000003;
constexpr uint32_t kRuntime2 = 0x000007;
constexpr uint32_t kRuntime3 = 0x000008;
// The style bits are ORed in beside the colour, so one value carries both. The tests compare it
// whole, except where kGroupColourMask takes out the colour.
constexpr uint32_t kBlocks = 0x000009 | kGroupBold;
constexpr uint32_t kTypes = 0x00000C | kGroupItalic;
constexpr uint32_t kApiTypes = 0x00000D;
// This flag sends the words to the resource table, and kGroupInlineAsm sends them to the assembler
// table. Groups without either flag fill the code table.
constexpr uint32_t kResource = 0x00000A | kGroupRcFile;
constexpr uint32_t kMnemonics = 0x000013 | kGroupInlineAsm;
constexpr uint32_t kRegisters = 0x000014 | kGroupInlineAsm;

class HighlighterTest : public ::testing::Test {
protected:
    // The order of the AddWords calls is the priority: a word already in its table keeps its first
    // group. Moving a call changes what the priority test expects.
    HighlighterTest() {
        // classes_ has no initial value, so it has to be filled before the scan settings are built
        // from it at the end.
        ApplyFreeBasicClasses(classes_);
        // The default groups the lines below use, as the settings carry them (some shortened).
        keywords_.AddWords(kMaths, "Abs ACos ASin ATan2 Atn Cos Exp Fix Frac Int Log Randomize Rnd Sgn Sin Sqr Tan ");
        keywords_.AddWords(kOperators, "And AndAlso Delete Eqv Imp Let Mod New Not Or OrElse ProcPtr Shl Shr StrPtr "
                                       "VarPtr Xor ");
        keywords_.AddWords(kPreprocessor, "$Dynamic $Include $Lang $Static #Define #Else #ElseIf #EndIf #EndMacro "
                                          "#Error #If #Ifdef #Ifndef #Inclib #Include #Lang #LibPath #Line #Macro ");
        keywords_.AddWords(kRuntime2, "Dir Draw Exit Len Left Line Locate LTrim GoSub GoTo ");
        // GoSub and GoTo were already added with kRuntime2 and stay there. The doubled Private is
        // dropped as well.
        keywords_.AddWords(kRuntime3, "ByRef ByVal As Shared GoSub GoTo Mid Once Print Private Private Public Rem "
                                      "Return Scope ");
        keywords_.AddWords(kBlocks, "Const Case Constructor Declare Destructor Dim If Then Else ElseIf End EndIf For "
                                    "Do Loop While Wend Function Namespace Next Operator Property Select Step Sub "
                                    "Then Type Asm To ");
        keywords_.AddWords(kTypes, "Byte Double Integer Long LongInt Object Short Single String UByte UInteger "
                                   "ULong ULongInt UShort WString ZString Ptr Any ");
        // A leading "^" makes a word match only in the listed spelling. Integer came with kTypes
        // before, so this second listing has no effect.
        keywords_.AddWords(kApiTypes, "^RECT ^HWND Integer ");
        keywords_.AddWords(kResource, "#define #include BEGIN CAPTION DIALOGEX END FONT PUSHBUTTON STYLE ");
        // "loop" is also a code word, and "ptr" in the next list is one too. They do not clash,
        // because the assembler words live in a table of their own.
        keywords_.AddWords(kMnemonics, "mov add fld loop nop ");
        keywords_.AddWords(kRegisters, "eax ebx dword ptr st(0) st(1) ");
        basic_ = FreeBasicScan(&keywords_, classes_);
    }

    // Runs as "K[If] T[ x] ...": kind letter and the text the run covers.
    std::string Render(const std::string& line, uint32_t inState = 0, uint32_t* outState = nullptr,
                       const ScanConfig* config = nullptr) {
        // The scan's result is turned into one string, so a failed test shows the whole line's
        // colouring at once. Runs are parted by a space outside the brackets, while spaces inside
        // the brackets belong to the line.
        std::vector<ColourRun> runs;
        const uint32_t out = ScanLine(line, inState, config ? *config : basic_, &runs);
        if (outState) *outState = out;
        std::string s;
        for (const ColourRun& r : runs) {
            if (!s.empty()) s += ' ';
            // The kind's number is the index into these letters, so their order has to follow the
            // order of the TokenKind values. A new or moved kind needs its letter at the same
            // place.
            s += "TKCSNO"[static_cast<int>(r.kind)];
            s += '[';
            s.append(line, static_cast<size_t>(r.start), static_cast<size_t>(r.length));
            s += ']';
        }
        return s;
    }

    // Answers the group of the first place where the word stands in the line, and only if one
    // keyword run covers exactly that word. Part of a longer run gives 0, and so does a word that
    // is not in the line: find's npos becomes -1, where no run starts. No group above has the
    // value 0, so 0 is free to mean no keyword.
    uint32_t GroupAt(const std::string& line, const std::string& word, uint32_t inState = 0) {
        std::vector<ColourRun> runs;
        ScanLine(line, inState, basic_, &runs);
        const size_t at = line.find(word);
        for (const ColourRun& r : runs) {
            if (r.kind == TokenKind::Keyword && r.start == static_cast<int32_t>(at) &&
                r.length == static_cast<int32_t>(word.size()))
                return r.keyword;
        }
        return 0;  // not coloured as a keyword
    }

    uint8_t classes_[256];
    KeywordSet keywords_;
    ScanConfig basic_;
};

TEST_F(HighlighterTest, ColoursTrickyLines) {
    // in is the state the line starts with and out the state it must hand to the next line. In
    // this table both are plain comment depths: 2 means that two block comments are still open.
    struct Case {
        const char* line;
        uint32_t in;
        const char* runs;
        uint32_t out;
    };
    // Some traces: "x = 2 /' a /' b '/" opens two comments and closes one, so it ends at depth 1.
    // In "/'/ x" the apostrophe is used up by the opening mark and cannot also begin a closing
    // one, so the comment stays open. "&Hzz" has no hex digit after the H, so the "&" is an
    // operator and "Hzz" plain text. "1To" splits into a number and a keyword without a space.
    const Case cases[] = {
        {"If x<>0 Then Print \"a\"\"b\" ' done", 0,
         "K[If] T[ x] O[<>] N[0] T[ ] K[Then] T[ ] K[Print] T[ ] S[\"a\"\"b\"] T[ ] C[' done]", 0},
        // nested block comments, closed on the line, open at its end, and coming in two deep
        {"a = 1 /' one /' two '/ still '/ b", 0, "T[a ] O[=] T[ ] N[1] T[ ] C[/' one /' two '/ still '/] T[ b]", 0},
        {"x = 2 /' a /' b '/", 0, "T[x ] O[=] T[ ] N[2] T[ ] C[/' a /' b '/]", 1},
        {"x '/ y '/ z = 1", 2, "C[x '/ y '/] T[ z ] O[=] T[ ] N[1]", 0},
        {"still inside /' deeper", 1, "C[still inside /' deeper]", 2},
        {"' note /' is no block", 0, "C[' note /' is no block]", 0},
        {"s = \"/' no comment\"", 0, "T[s ] O[=] T[ ] S[\"/' no comment\"]", 0},
        {"/'/ x", 0, "C[/'/ x]", 1},
        // REM where a statement starts, and only there
        {"x = 1 : Rem note", 0, "T[x ] O[=] T[ ] N[1] T[ ] O[:] T[ ] C[Rem note]", 0},
        {"REM whole line", 0, "C[REM whole line]", 0},
        {"If a Then rem why", 0, "K[If] T[ a ] K[Then] T[ ] C[rem why]", 0},
        {"Remark = 2", 0, "T[Remark ] O[=] T[ ] N[2]", 0},
        {"Print Rem", 0, "K[Print] T[ ] K[Rem]", 0},
        // strings: "" escapes, !"..." with backslashes, $"..." without, unclosed
        {"s = !\"tab\\t\\\"q\\\"\" & $\"C:\\dir\\\"", 0, "T[s ] O[=] T[ ] S[!\"tab\\t\\\"q\\\"\"] T[ ] O[&] T[ ] S[$\"C:\\dir\\\"]",
         0},
        {"Print \"open", 0, "K[Print] T[ ] S[\"open]", 0},
        {"Print \"it's\"", 0, "K[Print] T[ ] S[\"it's\"]", 0},
        // numbers
        {"Print &HFF, &hFFul, &O17, &B1011, 1.5e-3, .5, 10%, 7&, 2.5!, 3#, 100ull, 2D+3, 12abc", 0,
         "K[Print] T[ ] N[&HFF] O[,] T[ ] N[&hFFul] O[,] T[ ] N[&O17] O[,] T[ ] N[&B1011] O[,] T[ ] N[1.5e-3] O[,] "
         "T[ ] N[.5] O[,] T[ ] N[10%] O[,] T[ ] N[7&] O[,] T[ ] N[2.5!] O[,] T[ ] N[3#] O[,] T[ ] N[100ull] O[,] "
         "T[ ] N[2D+3] O[,] T[ ] N[12] T[abc]",
         0},
        {"For i = 1To 9", 0, "K[For] T[ i ] O[=] T[ ] N[1] K[To] T[ ] N[9]", 0},
        {"x1 = a.b2 + &Hzz", 0, "T[x1 ] O[=] T[ a] O[.] T[b2 ] O[+] T[ ] O[&] T[Hzz]", 0},
        // keywords against operators, string forms, prefixed keywords, case
        {"x=Len(s)+Abs(-y)", 0, "T[x] O[=] K[Len] O[(] T[s] O[)+] K[Abs] O[(-] T[y] O[)]", 0},
        {"t = Left$(s, 2)", 0, "T[t ] O[=] T[ ] K[Left$] O[(] T[s] O[,] T[ ] N[2] O[)]", 0},
        {"#Include Once \"x.bi\"", 0, "K[#Include] T[ ] K[Once] T[ ] S[\"x.bi\"]", 0},
        {"'$Include: 'x.bi'", 0, "C['$Include: 'x.bi']", 0},
        {"$Dynamic", 0, "K[$Dynamic]", 0},
        {"PRINT print PrInT", 0, "K[PRINT] T[ ] K[print] T[ ] K[PrInT]", 0},
        {"Dim r As RECT, q As Rect", 0, "K[Dim] T[ r ] K[As] T[ ] K[RECT] O[,] T[ q ] K[As] T[ Rect]", 0},
        {"", 0, "", 0},
        {"", 3, "", 3},
    };
    for (const Case& c : cases) {
        // The start value is no state the table expects, so it cannot pass for a result.
        uint32_t out = 0xDEAD;
        EXPECT_EQ(Render(c.line, c.in, &out), c.runs) << c.line;
        EXPECT_EQ(out, c.out) << c.line;
    }
    // A NUL after a number is no type suffix.
    EXPECT_EQ(Render(std::string("x = 7\0", 6)), std::string("T[x ] O[=] T[ ] N[7] T[\0]", 25));
}

TEST_F(HighlighterTest, AWordTakesTheGroupItCameWithFirst) {
    // kRuntime2 is added before kRuntime3 in the fixture, so it wins.
    EXPECT_EQ(GroupAt("GoTo done", "GoTo"), kRuntime2);    // listed in two groups
    EXPECT_EQ(GroupAt("Dim i As Integer", "Integer"), kTypes);  // also sent later with the API types
    EXPECT_EQ(GroupAt("Dim w As HWND", "HWND"), kApiTypes);
    EXPECT_EQ(GroupAt("Dim w As hwnd", "hwnd"), 0u);      // "^" words match only as spelt
    EXPECT_EQ(GroupAt("Dim p As Any Ptr", "Ptr"), kTypes);  // the asm list's "ptr" stays out of code
    // A 0 here means that the word is not coloured as a keyword at all, not that it fell to
    // another group.
    EXPECT_EQ(GroupAt("mov eax, 1", "mov"), 0u);
    EXPECT_EQ(GroupAt("STYLE WS_CHILD", "STYLE"), 0u);    // resource words stay out of code
}

TEST_F(HighlighterTest, AssemblerBlocksUseTheAsmGroupsFirst) {
    const uint32_t inAsm = kScanInAsm;
    uint32_t out = 0;
    EXPECT_EQ(Render("  Asm ' fast path", 0, &out), "T[  ] K[Asm] T[ ] C[' fast path]");
    // Only a comment follows the Asm, which still counts as the block form, so the next line
    // starts inside the block.
    EXPECT_EQ(out, inAsm);
    // Brackets are operators of their own here, and the words between them are looked up as usual.
    EXPECT_EQ(Render("    mov eax, dword ptr [ebx]", inAsm, &out),
              "T[    ] K[mov] T[ ] K[eax] O[,] T[ ] K[dword] T[ ] K[ptr] T[ ] O[[] K[ebx] O[]]");
    EXPECT_EQ(out, inAsm);
    EXPECT_EQ(GroupAt("    add eax, 1", "add", inAsm), kMnemonics);
    // The parentheses are part of the listed word, so the run has to cover all of "st(1)". Reading
    // "st" alone as the word would make GroupAt answer 0.
    EXPECT_EQ(GroupAt("    fld st(1)", "st(1)", inAsm), kRegisters);
    EXPECT_EQ(GroupAt("    loop again", "loop", inAsm), kMnemonics);  // before the code group's Loop
    // The comment in front does not hide the End Asm: the block closes, and both words are
    // coloured from the code table although the line started in assembler state.
    EXPECT_EQ(Render("/' c '/ End Asm", inAsm, &out), "C[/' c '/] T[ ] K[End] T[ ] K[Asm]");
    EXPECT_EQ(out, 0u);
    // The one-line form colours its instruction and opens no block.
    EXPECT_EQ(Render("Asm nop", 0, &out), "K[Asm] T[ ] K[nop]");
    EXPECT_EQ(out, 0u);
    // Outside a block the same word comes from the code table again.
    EXPECT_EQ(GroupAt("Loop Until x", "Loop"), kBlocks);
    // Comment depth and the assembler block travel together.
    EXPECT_EQ(Render("mov /' open", inAsm, &out), "K[mov] T[ ] C[/' open]");
    // The depth sits in the low bits and the block flag beside it, so one open comment inside a
    // block is the flag with 1 added.
    EXPECT_EQ(out, inAsm | 1u);
}

TEST_F(HighlighterTest, ResourceScriptsAndPlainText) {
    ScanConfig rc = ResourceScan(&keywords_, classes_);
    uint32_t out = 0;
    // Resource scripts use C forms: "0x" numbers, the L suffix and "//" comments. The apostrophe,
    // which starts a comment in FreeBASIC code, has no such meaning here.
    EXPECT_EQ(Render("IDD_MAIN DIALOGEX 0, 0, 0x1F, 50L // it's", 0, &out, &rc),
              "T[IDD_MAIN ] K[DIALOGEX] T[ ] N[0] O[,] T[ ] N[0] O[,] T[ ] N[0x1F] O[,] T[ ] N[50L] T[ ] C[// it's]");
    EXPECT_EQ(Render("CAPTION \"Don't\" /* a /* b */ x", 0, &out, &rc),
              "K[CAPTION] T[ ] S[\"Don't\"] T[ ] C[/* a /* b */] T[ x]");
    EXPECT_EQ(Render("#define IDC_OK 1", 0, &out, &rc), "K[#define] T[ IDC_OK ] N[1]");
    EXPECT_EQ(Render("End If", 0, &out, &rc), "K[End] T[ If]");  // END is a resource word
    ScanConfig plain = PlainScan();
    // Without any rules the whole line stays a single text run, quotes and keywords included.
    EXPECT_EQ(Render("If a Then ' x", 0, &out, &plain), "T[If a Then ' x]");
}

// Checks that the runs tile the line: each starts where the one before ended, none is empty, and
// together they reach the line's end. A failing ASSERT leaves only this helper, so the calling
// test goes on with its next check.
void ExpectCovers(const std::string& line, const std::vector<ColourRun>& runs) {
    int32_t at = 0;
    for (const ColourRun& r : runs) {
        ASSERT_EQ(r.start, at);
        ASSERT_GT(r.length, 0);
        at += r.length;
    }
    ASSERT_EQ(at, static_cast<int32_t>(line.size()));
}

TEST_F(HighlighterTest, HugeAndBinaryLinesAreCoveredWithoutGaps) {
    // Each piece closes its own comment and string, so any number of them leaves the state at 0.
    const std::string piece = "x(i)=Abs(y)+&H1F:Print \"a\"\"b\" /' c '/ ";
    std::string line;
    while (line.size() < 100000) line += piece;
    std::vector<ColourRun> runs;
    EXPECT_EQ(ScanLine(line, 0, basic_, &runs), 0u);
    ExpectCovers(line, runs);
    size_t keywords = 0;
    for (const ColourRun& r : runs) keywords += r.kind == TokenKind::Keyword;
    // A piece holds two keywords, Abs and Print. The line consists of whole pieces, so the
    // division has no remainder.
    EXPECT_EQ(keywords, 2 * (line.size() / piece.size()));

    std::string comment(100000, 'c');
    // Overwrites the first two characters, so the length stays at 100000 and the comment is never
    // closed. It has to come out as one run, not one for each stretch the scanner reads.
    comment.replace(0, 2, "/'");
    EXPECT_EQ(ScanLine(comment, 0, basic_, &runs), 1u);
    // The vector still held the runs of the long line, so a size of 1 also shows that a scan
    // replaces old contents instead of adding to them.
    ASSERT_EQ(runs.size(), 1u);

    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // Lengths go from 0 to 299, so empty lines are drawn too.
        std::string junk(random() % 300, '\0');
        for (char& c : junk) c = static_cast<char>(random() & 0xFF);
        // Every third round starts in a random state. The mask keeps only the depth and assembler
        // bits, so no undefined bits are passed in.
        const uint32_t in = round % 3 == 0 ? (random() & (kScanDepthMask | kScanInAsm)) : 0;
        ScanLine(junk, in, basic_, &runs);
        ExpectCovers(junk, runs);
    }
}

TEST_F(HighlighterTest, CommentDepthSaturatesInsteadOfWrapping) {
    std::string opens;
    // 70000 openings are more than the depth bits can count.
    for (int i = 0; i < 70000; ++i) opens += "/'";
    const uint32_t out = ScanLine(opens, 0, basic_, nullptr);
    // The count stops at its largest value. Going on would carry into the bits above it and switch
    // the assembler flag on, which the next check rules out.
    EXPECT_EQ(CommentDepthOf(out), kScanDepthMask);
    EXPECT_FALSE(InAsmBlock(out));
}

TEST_F(HighlighterTest, LooksComeFromGroupsAndTheColourRecord) {
    // Entries not set below stay 0, so a look taken from the wrong entry shows as black without a
    // style.
    uint32_t record[20] = {};
    record[kColourText] = 0x000001 | kGroupBold;  // text is never drawn bold
    record[kColourComment] = 0x008000 | kGroupItalic;
    record[kColourString] = 0x0000FF | kGroupBold;
    std::vector<ColourRun> runs;
    ScanLine("If s = \"x\" ' c", 0, basic_, &runs);
    ASSERT_EQ(runs.size(), 7u);  // K[If] T[ s ] O[=] T[ ] S["x"] T[ ] C[' c]
    // A keyword's look comes from the group value stored in its run, and no keyword entry is set
    // in the record. The other kinds are looked up in the record by their kind.
    const RunLook keyword = LookOf(runs[0], record);
    // The mask strips the bold bit from kBlocks and leaves the bare colour.
    EXPECT_EQ(keyword.colour, kBlocks & kGroupColourMask);
    EXPECT_TRUE(keyword.bold);
    EXPECT_FALSE(keyword.italic);
    const RunLook text = LookOf(runs[1], record);
    EXPECT_EQ(text.colour, 1u);
    // The bold bit is set in the record for text, yet the look has to ignore it.
    EXPECT_FALSE(text.bold);
    const RunLook str = LookOf(runs[4], record);
    EXPECT_EQ(str.colour, 0x0000FFu);
    EXPECT_TRUE(str.bold);
    const RunLook comment = LookOf(runs[6], record);
    EXPECT_EQ(comment.colour, 0x008000u);
    EXPECT_TRUE(comment.italic);
    EXPECT_EQ(SecondColourIndexOf(TokenKind::Number), 16);
}

TEST_F(HighlighterTest, KeywordsTakeTheCaseTheOptionAsks) {
    struct Case {
        CaseMode mode;
        const char* want;
    };
    // "rect" keeps its lower case in each mode, because the listed "^RECT" matches only as spelt
    // and so finds no keyword here. The "if" in the string and the one in the comment are not
    // touched either.
    const Case cases[] = {
        {CaseMode::None, "if x then print \"if\" : dim r as rect ' if"},
        {CaseMode::AsListed, "If x Then Print \"if\" : Dim r As rect ' if"},
        {CaseMode::Lower, "if x then print \"if\" : dim r as rect ' if"},
        {CaseMode::Upper, "IF x THEN PRINT \"if\" : DIM r AS rect ' if"},
    };
    std::vector<ColourRun> scratch;
    for (const Case& c : cases) {
        // The line is converted in place, so each mode needs a fresh copy.
        std::string line = "if x then print \"if\" : dim r as rect ' if";
        ConvertLineCase(line, 0, basic_, c.mode, scratch);
        EXPECT_EQ(line, c.want) << static_cast<int>(c.mode);
    }
    std::string mixed = "LEFT$(a, 1) : Dim w As HWND";
    // The result counts the characters changed: four in LEFT, the D of Dim and the A of As make 6.
    // The "$" has no case.
    EXPECT_EQ(ConvertLineCase(mixed, 0, basic_, CaseMode::Lower, scratch), 6);
    EXPECT_EQ(mixed, "left$(a, 1) : dim w as HWND");  // "^" words keep their spelling

    char out[8] = {};
    EXPECT_TRUE(KeywordCase(keywords_, kTableCode, "ENDIF", CaseMode::AsListed, out));
    // The length is given, so the check does not depend on a closing NUL in the buffer.
    EXPECT_EQ(std::string(out, 5), "EndIf");
    // Whole words only: "Endless" begins with the listed End but is not a keyword, so there is
    // nothing to convert.
    EXPECT_FALSE(KeywordCase(keywords_, kTableCode, "Endless", CaseMode::Upper, out));
}

TEST_F(HighlighterTest, ClearingAndReaddingGivesTheSameLists) {
    const size_t before = keywords_.Size(kTableCode);
    KeywordSet again;
    // Spaces, tabs and line ends all part words, several in a row count as one gap, and a lone "^"
    // names no word. If, Then and End remain.
    again.AddWords(kBlocks, "If Then If   Then\tEnd\r\n^End ^ ");
    EXPECT_EQ(again.Size(kTableCode), 3u);  // duplicates and a case-sensitive twin of "End" are dropped
    again.Clear();
    EXPECT_EQ(again.Size(kTableCode), 0u);
    EXPECT_EQ(again.Find(kTableCode, "If"), nullptr);
    // The second set was filled and cleared on its own. The fixture's set must not notice.
    EXPECT_EQ(keywords_.Size(kTableCode), before);
    // Five mnemonics and six registers, with "st(0)" and "st(1)" counted as one word each.
    EXPECT_EQ(keywords_.Size(kTableAsm), 11u);
    EXPECT_EQ(keywords_.Size(kTableResource), 9u);
}

// ---- Incremental re-scanning ---------------------------------------------------------------------

// The editor's side: texts and a stored out-state per line that moves with its line.
class TestStore : public LineStateStore {
public:
    std::vector<std::string> lines;
    // Runs parallel to lines: both have to change together, or a state would belong to another
    // line.
    std::vector<uint32_t> states;
    // Counts the texts asked for. A line cannot be scanned without its text, so this measures how
    // much work an update did.
    int scanned = 0;

    // The returned view points into lines and holds only until the next Replace. The second
    // argument, a buffer for stores that have to build their text, is not needed here.
    std::string_view LineText(int32_t line, std::string&) override {
        ++scanned;
        return lines[static_cast<size_t>(line)];
    }
    uint32_t OutState(int32_t line) override { return states[static_cast<size_t>(line)]; }
    void SetOutState(int32_t line, uint32_t state) override { states[static_cast<size_t>(line)] = state; }

    // Replaces lines as the editor does; new lines get a state that means nothing.
    void Replace(int32_t first, int32_t removed, const std::vector<std::string>& with) {
        lines.erase(lines.begin() + first, lines.begin() + first + removed);
        states.erase(states.begin() + first, states.begin() + first + removed);
        lines.insert(lines.begin() + first, with.begin(), with.end());
        // A tracker that trusted the state of a new line instead of scanning it would carry this
        // value on, and the comparison with a full scan would fail.
        states.insert(states.begin() + first, with.size(), 0xBAD0BAD0u);
    }
};

// The reference answer: scans from the top, feeding each line the state that the one before it
// ended with. The incremental results have to equal this list.
std::vector<uint32_t> FullScan(const std::vector<std::string>& lines, const ScanConfig& config) {
    std::vector<uint32_t> out;
    uint32_t state = 0;
    for (const std::string& l : lines) out.push_back(state = ScanLine(l, state, config, nullptr));
    return out;
}

class RescanTest : public HighlighterTest {
protected:
    // Builds a clean start: of each 50 lines, number 10 opens a comment and number 12 closes it,
    // so number 11 lies inside. After one full update the states are right, and the counter is set
    // back so that a test counts only its own scans.
    RescanTest() {
        for (int i = 0; i < 10000; ++i)
            store_.lines.push_back(i % 50 == 10 ? "/' note" : i % 50 == 12 ? "'/" : "    x = x + 1 ' step");
        store_.states.assign(store_.lines.size(), 0);
        tracker_.Reset(static_cast<int32_t>(store_.lines.size()));
        tracker_.Update(tracker_.LineCount(), basic_, store_);
        store_.scanned = 0;
    }
    // Tells the store and the tracker the same edit. Both must know it before the next Update,
    // since the tracker uses its own line numbers to ask the store for texts.
    void Edit(int32_t first, int32_t removed, const std::vector<std::string>& with) {
        store_.Replace(first, removed, with);
        tracker_.Replace(first, removed, static_cast<int32_t>(with.size()));
    }
    TestStore store_;
    RescanTracker tracker_;
};

TEST_F(RescanTest, TypingThatKeepsTheStateScansTheLineAndTheNext) {
    Edit(5000, 1, {"    x = x + 2 ' step"});       // plain code
    // 5011 is number 11 of its group of 50, between the opening and the closing line.
    Edit(5011, 1, {"more words in the comment"});  // inside a block comment
    const LineSpan span = tracker_.Update(60, basic_, store_);
    EXPECT_TRUE(span.Empty());  // nothing above line 60 changed
    tracker_.Update(tracker_.LineCount() - 1, basic_, store_);
    // Two edits with two lines each. A replaced line has no old state to compare with, so the line
    // after it is scanned too. That one ends as stored, and the scan stops there.
    EXPECT_EQ(store_.scanned, 4);
    EXPECT_EQ(store_.states, FullScan(store_.lines, basic_));
}

TEST_F(RescanTest, OpeningACommentScansToTheVisibleEndAndClosingItStopsThere) {
    Edit(100, 1, {"    x = x + 1 /' step"});  // opens a comment over the rest of the file
    LineSpan span = tracker_.Update(150, basic_, store_);
    EXPECT_EQ(span.first, 100);
    EXPECT_EQ(span.last, 150);
    EXPECT_EQ(tracker_.FirstStale(), 151);
    EXPECT_EQ(CommentDepthOf(store_.states[150]), 1u);

    Edit(100, 1, {"    x = x + 1 ' step"});  // and closes it again at once
    store_.scanned = 0;
    span = tracker_.Update(150, basic_, store_);
    EXPECT_EQ(span.first, 100);
    EXPECT_LE(span.last, 151);
    EXPECT_LE(store_.scanned, 53);
    tracker_.Update(tracker_.LineCount() - 1, basic_, store_);
    EXPECT_LE(store_.scanned, 54);  // the lines past the visible end kept their states
    // A first stale line equal to the line count means that no line is waiting for a scan.
    EXPECT_EQ(tracker_.FirstStale(), tracker_.LineCount());
    EXPECT_EQ(store_.states, FullScan(store_.lines, basic_));
}

TEST_F(RescanTest, LineMovesKeepStatesRight) {
    // The edits are made without an update between them, so stale ranges noted earlier have to
    // move with each later insertion or removal.
    Edit(30, 0, {"/' inserted", "still", "'/"});  // Enter and paste
    Edit(0, 3, {});                              // whole lines deleted
    Edit(700, 2, {"joined"});                    // Backspace at a line start
    // The first line after the last one is a valid place for an edit, and this is how lines are
    // appended.
    Edit(static_cast<int32_t>(store_.lines.size()), 0, {"/' at the very end"});
    tracker_.Update(tracker_.LineCount() - 1, basic_, store_);
    EXPECT_EQ(tracker_.LineCount(), static_cast<int32_t>(store_.lines.size()));
    EXPECT_EQ(store_.states, FullScan(store_.lines, basic_));
    // With no lines left an update has to return at once, without asking the store for a text.
    Edit(0, static_cast<int32_t>(store_.lines.size()), {});
    EXPECT_TRUE(tracker_.Update(10, basic_, store_).Empty());
    EXPECT_EQ(tracker_.LineCount(), 0);
}

// Random edits and partial updates against a full scan: whatever the order, lines above the first
// stale line are right, and a final update makes every line right.
TEST_F(HighlighterTest, RandomEditsAgreeWithAFullScan) {
    // The pieces turn on the state they start in. "' c /'" is a plain comment in code, but inside
    // a block comment its "/'" opens another level. "b '/ c /' d" closes one level and opens one,
    // so from depth 1 it ends at depth 1 again.
    const char* const pieces[] = {"x = 1", "/' a", "'/", "b '/ c /' d", "Asm", "End Asm", "' c /'", "\"/'\"",
                                  "/' x '/", "mov eax, 1", "Rem /'", ""};
    std::mt19937 random(42);
    auto piece = [&] { return std::string(pieces[random() % std::size(pieces)]); };
    for (int round = 0; round < 40; ++round) {
        TestStore store;
        for (int i = 0; i < 200; ++i) store.lines.push_back(piece());
        store.states.assign(store.lines.size(), 0);
        // The states were filled with 0 without a scan, so a new tracker has to treat each line as
        // stale.
        RescanTracker tracker(static_cast<int32_t>(store.lines.size()));
        for (int step = 0; step < 60; ++step) {
            // Several edits between two updates leave several stale ranges to be moved and joined.
            for (int edit = static_cast<int>(random() % 4); edit >= 0; --edit) {
                const int32_t count = static_cast<int32_t>(store.lines.size());
                // Adding 1 to the count lets an edit fall behind the last line. An empty store
                // always gets 0.
                const int32_t first = count ? static_cast<int32_t>(random() % (count + 1)) : 0;
                // Removes at most two lines and never more than there are from first on.
                const int32_t removed = std::min<int32_t>(count - first, static_cast<int32_t>(random() % 3));
                std::vector<std::string> with(random() % 3);
                for (auto& w : with) w = piece();
                store.Replace(first, removed, with);
                tracker.Replace(first, removed, static_cast<int32_t>(with.size()));
            }
            // The target can lie past the last line, which Update has to accept.
            tracker.Update(static_cast<int32_t>(random() % 220), basic_, store);
            const std::vector<uint32_t> truth = FullScan(store.lines, basic_);
            // Only the lines before the first stale one are promised to be right, so the check
            // stops there. The last update of the round covers the rest.
            for (int32_t i = 0; i < tracker.FirstStale(); ++i)
                ASSERT_EQ(store.states[static_cast<size_t>(i)], truth[static_cast<size_t>(i)])
                    << "round " << round << " step " << step << " line " << i;
        }
        tracker.Update(tracker.LineCount(), basic_, store);
        ASSERT_EQ(store.states, FullScan(store.lines, basic_)) << "round " << round;
    }
}

}  // namespace
}  // namespace corvane::controls
