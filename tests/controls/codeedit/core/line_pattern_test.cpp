// Line patterns over FreeBASIC code: every default block row in its usual forms, the look-alikes that
// must not match, the auto-format rows, and the pattern marks themselves.
#include "codeedit/core/line_pattern.h"
#include "controls/codeedit/default_block_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::controls {
namespace {

using RowText = test_rows::BlockRowText;
// The expected numbers in the tests are positions in this table. Inserting or moving a row shifts
// them, also where a test picks a row directly, such as rows_[13].
constexpr auto& kBlockRows = test_rows::kDefaultBlockRows;

// The default auto-format patterns, rows 0 to 37.
const char* const kAutoFormat[] = {
    "if $! then", "endif", "end if", "elseif", "else", "select case", "case", "end select",
    "while $ !wend", "wend", "do", "loop", "for $", "next", "type!as", "end type",
    "%private %public sub $", "end sub", "%private %public function $", "end function", "operator#(", "end operator",
    "namespace $", "end namespace", "with $", "end with", "'{", "'}", "asm", "end asm",
    "constructor $", "end constructor", "destructor $", "end destructor", "enum", "end enum", "class $", "end class",
};

// Compiles both sets of patterns once for each test and keeps them in table order, so that a
// position in a vector is the row's number.
class LinePatternTest : public ::testing::Test {
protected:
    LinePatternTest() {
        ApplyFreeBasicClasses(classes_);
        // The patterns split lines by this character table, so it is filled first. The same rules
        // go into each call that takes a line as text.
        rules_.classes = classes_;
        for (const RowText& r : kBlockRows) rows_.emplace_back(r.start, r.end, r.middle1, r.middle2, r.flags);
        for (const char* p : kAutoFormat) format_.emplace_back(p);
    }

    // The first row that matches, found both ways a line can be matched; they must agree.
    template <class Patterns, class Get>
    int FirstRow(const Patterns& rows, Get get, const std::string& line, uint32_t inState) {
        // The line is split into tokens once here. The second loop then matches against that
        // result, while the first lets each pattern split the line itself.
        code_.Assign(line, inState, rules_);
        // Both searches stop at the first row that matches, so earlier rows take precedence. A
        // match answers the indentation, which can be 0, and -1 means none, hence the tests for 0
        // or more.
        int once = -1, split = -1;
        for (size_t i = 0; i < rows.size() && once < 0; ++i)
            if (get(rows[i]).Match(line, inState, rules_) >= 0) once = static_cast<int>(i);
        for (size_t i = 0; i < rows.size() && split < 0; ++i)
            if (get(rows[i]).Match(code_) >= 0) split = static_cast<int>(i);
        // Each line given to the row tests passes through here, so the two ways of matching are
        // compared on all of those cases.
        EXPECT_EQ(once, split) << "split once and matched apart disagree on: " << line;
        return once;
    }
    int BlockRowOf(const std::string& line, uint32_t inState = 0) {
        // The written return type keeps the lambda from copying a pattern for each row it looks
        // at.
        return FirstRow(rows_, [](const BlockRow& r) -> const LinePattern& { return r.start; }, line, inState);
    }
    int FormatRowOf(const std::string& line) {
        return FirstRow(format_, [](const LinePattern& p) -> const LinePattern& { return p; }, line, 0);
    }

    uint8_t classes_[256];
    LexRules rules_;
    // Reused from line to line, so Assign has to replace whatever the last line left in it.
    LineCode code_;
    std::vector<BlockRow> rows_;
    std::vector<LinePattern> format_;
};

TEST_F(LinePatternTest, DefaultBlockRowsTakeTheirStatementsAndNothingElse) {
    // row is the first block row whose start pattern takes the line, and -1 means that the line
    // opens no block.
    struct Case {
        const char* line;
        int row;
    };
    // The look-alikes show the rules. A pattern begins at the first word of the line, so "Exit
    // Sub" and "Declare Sub" do not start a sub. Words in strings and comments do not count: "Type
    // Vec ' as in maths" is a type, but "Type HANDLE As Any Ptr" is an alias. Names match whole,
    // so "FunctionTable" is no function. A statement after Then, or the closing word on the same
    // line, makes the one-line form, which opens nothing.
    const Case cases[] = {
        // 0: functions
        {"Function Add(ByVal a As Integer, ByVal b As Integer) As Integer", 0},
        {"Private Function Helper() As String", 0},
        {"Public Function Make Overload (ByRef s As String) As Integer", 0},
        {"  PUBLIC FUNCTION Shout", 0},
        {"\tfunction Vec2.Length() as double", 0},
        {"Declare Function Add(ByVal a As Integer) As Integer", -1},
        {"    Function = a + b", -1},
        {"    Function += 1", -1},
        {"    Exit Function", -1},
        {"End Function", -1},
        {"Dim f As Function (ByVal x As Integer) As Integer", -1},
        {"' Function Foo()", -1},
        {"Rem Function Foo()", -1},
        {"Print \"Function Foo\"", -1},
        {"FunctionTable(3) = 0", -1},
        // 1: subs
        {"Sub Main()", 1},
        {"Private Sub Worker(ByVal p As Any Ptr)", 1},
        {"Public Sub Init() Constructor", 1},
        {"sub OnClick Cdecl Alias \"OnClick\" (ByVal h As HWND)", 1},
        {"Declare Sub Main()", -1},
        {"Private Declare Sub Hidden()", -1},
        {"    Exit Sub", -1},
        {"End Sub", -1},
        {"x = 1 ' Sub Foo()", -1},
        // 2: types, not aliases
        {"Type Vector2", 2},
        {"Type Shape Extends Object", 2},
        {"Type Packed Field = 1", 2},
        {"    Type", 2},
        {"Type Vec ' as in maths", 2},
        {"Type HANDLE As Any Ptr", -1},
        {"Type As Integer Count", -1},
        {"Type Callback As Function(ByVal x As Integer) As Integer", -1},
        {"End Type", -1},
        // 3, 4
        {"Union", 3},
        {"Union IntOrFloat", 3},
        {"End Union", -1},
        {"Namespace Geometry", 4},
        {"Namespace Outer.Inner", 4},
        {"End Namespace", -1},
        {"Using Geometry", -1},
        // 5, 6: marks in comments
        {"'{ Helpers", 5},
        {"  '{", 5},
        {"'}", -1},
        {"Print 1 '{", -1},
        {"/' Block comment starts here", 6},
        {"/' one-line note '/", -1},
        {"/' a /' nested '/ still open", 6},
        {"x = 1 /' trailing", -1},
        // 7, 8, 9
        {"Constructor Vector2(ByVal x As Double, ByVal y As Double)", 7},
        {"Constructor Vector2()", 7},
        {"Declare Constructor()", -1},
        {"End Constructor", -1},
        {"Destructor Vector2()", 8},
        {"Declare Destructor()", -1},
        {"Property Shape.Area() As Double", 9},
        {"Property Shape.Name(ByRef v As String)", 9},
        {"Declare Property Area() As Double", -1},
        {"    Property = this._area", -1},
        // 10, 11
        {"Enum Colour", 10},
        {"Enum", 10},
        {"Enum Flags Explicit", 10},
        {"End Enum", -1},
        {"#Macro Swap2(a, b)", 11},
        {"#macro DBG(msg)", 11},
        {"#EndMacro", -1},
        {"#define X 1", -1},
        // 12: select
        {"Select Case key", 12},
        {"Select Case As Const code", 12},
        {"Select Case x : Case 1 : End Select", -1},
        {"End Select", -1},
        {"Case Else", -1},
        // 13: block If only
        {"If a > b Then", 13},
        {"If (x And 1) Then ' odd", 13},
        {"  if s = \"Then\" then", 13},
        {"If x Then /' note '/", 13},
        {"IF ready THEN", 13},
        {"If a Then b = 1", -1},
        {"If a Then Exit Sub", -1},
        {"If a Then x = 1 Else x = 2", -1},
        {"If InStr(s, \"then\") Then Return", -1},
        {"ElseIf a Then", -1},
        {"#If defined(X)", -1},
        {"End If", -1},
        {"If Then", -1},
        // 14, 15, 16
        {"Do", 14},
        {"Do While i < 10", 14},
        {"Do Until EOF(1)", 14},
        {"Do : i += 1 : Loop Until i > 9", -1},
        {"Loop", -1},
        {"While i < 10", 15},
        {"While Not Eof(1)", 15},
        {"While x : x -= 1 : Wend", -1},
        {"Wend", -1},
        {"Loop While x", -1},
        {"For i As Integer = 0 To 9", 16},
        {"For i = 10 To 1 Step -1", 16},
        {"For i = 1 To 3 : Print i : Next", -1},
        {"Open f For Input As #1", -1},
        {"Next i", -1},
        // 17, 18, 19, 20
        {"Operator + (ByRef a As V2, ByRef b As V2) As V2", 17},
        {"Operator V2.Cast() As String", 17},
        {"Operator V2.+= (ByRef b As V2)", 17},
        {"Declare Operator Cast() As String", -1},
        {"End Operator", -1},
        {"With player", 18},
        {"With *p", 18},
        {"End With", -1},
        {"Asm", 19},
        {"  asm ' fast path", 19},
        {"Asm mov eax, 1", -1},
        {"End Asm", -1},
        {"Class Widget", 20},
        // nothing
        {"", -1},
        {"   ", -1},
        {"x = 1", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(BlockRowOf(c.line), c.row) << c.line;
}

TEST_F(LinePatternTest, AutoFormatRowsFindOpenersMiddlesAndEnds) {
    struct Case {
        const char* line;
        int row;
    };
    // "End If" does not fall to row 0 and "Select Case k" not to row 6, since the first word has
    // to fit. "Endless" and "Casey" only begin like a listed word and match nothing. Rows 26 and
    // 27 are marks written inside a comment, while "' End If" shows that ordinary words in a
    // comment are not found.
    const Case cases[] = {
        {"If a Then", 0},        {"EndIf", 1},           {"End If", 2},          {"ElseIf b Then", 3},
        {"Else", 4},             {"Else ' rest", 4},     {"Select Case k", 5},   {"Case 1, 2", 6},
        {"Case Is > 5", 6},      {"End Select", 7},      {"While x", 8},         {"Wend", 9},
        {"Do Until x", 10},      {"Loop While x", 11},   {"For i = 1 To 9", 12}, {"Next", 13},
        {"next i", 13},          {"Type T", 14},         {"End Type", 15},       {"Private Sub S()", 16},
        {"End Sub", 17},         {"Function F() As Integer", 18},                {"End Function", 19},
        {"Operator + (a As T, b As T) As T", 20},        {"End Operator", 21},   {"Namespace N", 22},
        {"End Namespace", 23},   {"With w", 24},         {"End With", 25},       {"'{", 26},
        {"'}", 27},              {"Asm", 28},            {"END ASM", 29},        {"Constructor T()", 30},
        {"End Constructor", 31}, {"Destructor T()", 32}, {"End Destructor", 33}, {"Enum E", 34},
        {"End Enum", 35},        {"Class C", 36},        {"End Class", 37},      {"x = 1", -1},
        {"Print \"End If\"", -1}, {"' End If", -1},      {"Endless = 1", -1},    {"Casey = 2", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatRowOf(c.line), c.row) << c.line;
}

TEST_F(LinePatternTest, MatchAnswersTheIndentationOfTheLine) {
    struct Case {
        const char* pattern;
        const char* line;
        int32_t want;
    };
    // The answer is the number of characters before the statement. A tab counts as one, so two
    // tabs give 2. An optional word in front belongs to the statement, so "Private" at 2 counts
    // and not "Sub". The comment "/' c '/" is 7 characters long, and with the space after it the
    // If starts at 8.
    const Case cases[] = {
        {"while $ !wend", "\t\tWhile x", 2},
        {"'{", "    '{ region", 4},
        {"%private %public sub $", "  Private Sub S()", 2},
        {"if $! then", "/' c '/ If a Then", 8},
        {"end if", "End Iff", -1},
    };
    for (const Case& c : cases) {
        code_.Assign(c.line, 0, rules_);
        // The two overloads must agree on the indentation itself, not only on whether the line
        // matches.
        EXPECT_EQ(LinePattern(c.pattern).Match(c.line, 0, rules_), c.want) << c.line;
        EXPECT_EQ(LinePattern(c.pattern).Match(code_), c.want) << c.line;
    }
}

TEST_F(LinePatternTest, LinesInsideABlockCommentAreNoCode) {
    // The state is the comment depth at the start of the line, as ScanLine hands it on.
    const uint32_t inComment = 1;
    EXPECT_EQ(BlockRowOf("If a Then", inComment), -1);
    EXPECT_EQ(BlockRowOf("Sub Foo()", inComment), -1);
    EXPECT_EQ(BlockRowOf("text '/ Sub Foo()", inComment), 1);      // the comment ends before the code
    EXPECT_EQ(BlockRowOf("a '/ b '/ Sub Foo()", 2), 1);            // nested: both levels close
    EXPECT_EQ(BlockRowOf("a '/ Sub Foo()", 2), -1);                // still one level deep
    EXPECT_EQ(BlockRowOf("/' deeper", inComment), 6);              // a nested comment opens here
    // The depth goes from 1 to 2 and back to 1. Nothing opened on this line is still open at its
    // end, so no block starts.
    EXPECT_EQ(BlockRowOf("/' closed again '/", inComment), -1);
}

// A small program of the kinds of lines real code has; block starts are found line by line with the
// comment state carried over, as the editor marks them.
TEST_F(LinePatternTest, MarksTheBlockStartsOfARealProgram) {
    // The traps among these lines are the sub inside the comment, the alias, the declaration, the
    // one-line If and Asm, and "Function = ...", which sets a result.
    const std::vector<std::string> program = {
        "#include once \"windows.bi\"",                  // 0
        "Declare Function WndProc(ByVal h As HWND) As LRESULT",
        "Type HANDLE_T As Any Ptr",
        "Type Point2",                                   // 3: type
        "    x As Single",
        "    Union",                                     // 5: union
        "        i As Integer",
        "    End Union",
        "End Type",
        "/' The window procedure.",                      // 9: comment block
        "   Sub Fake()  is only text here",
        "'/",
        "Private Function WndProc(ByVal h As HWND) As LRESULT",  // 12: function
        "    Select Case msg",                           // 13: select
        "    Case WM_DESTROY",
        "        If h = 0 Then Exit Function",
        "        If h Then",                             // 16: if
        "            PostQuitMessage(0)",
        "        End If",
        "    End Select",
        "    Function = DefWindowProc(h, msg, 0, 0)",
        "End Function",
        "'{ Drawing",                                    // 22: region
        "Sub Paint(ByRef p As Point2)",                  // 23: sub
        "    For i As Integer = 0 To 9",                 // 24: for
        "        Do While p.x < i",                      // 25: do
        "            p.x += 1 : Loop",
        "    Next",
        "    Asm",                                       // 28: asm
        "        mov eax, 1",
        "    End Asm",
        "    Asm nop",
        "    With p",                                    // 32: with
        "        .x = 0 /' reset '/",
        "    End With",
        "End Sub",
        "'}",
        "Constructor Point2()",                          // 37
        "End Constructor",
        "Operator + (ByRef a As Point2, ByRef b As Point2) As Point2",  // 39
        "End Operator",
        "#Macro Twice(s)",                               // 41
        "    s : s",
        "#EndMacro",
        "Enum Mode : Fast : End Enum",                   // 44 (no fold rule for one-line enums)
    };
    // Pairs of line index and block row, in the order of the lines.
    const std::vector<std::pair<int, int>> want = {{3, 2},   {5, 3},   {9, 6},   {12, 0},  {13, 12}, {16, 13},
                                                   {22, 5},  {23, 1},  {24, 16}, {25, 14}, {28, 19}, {32, 18},
                                                   {37, 7},  {39, 17}, {41, 11}, {44, 10}};
    // No keyword set is given, since only the state that passes from line to line is used here and
    // not the colours.
    ScanConfig scan = FreeBasicScan(nullptr, classes_);
    std::vector<std::pair<int, int>> got;
    uint32_t state = 0;
    for (size_t i = 0; i < program.size(); ++i) {
        // The row is looked up before the scan, because matching needs the state at the start of
        // the line. After the scan, state already belongs to the next line.
        const int row = BlockRowOf(program[i], state);
        if (row >= 0) got.emplace_back(static_cast<int>(i), row);
        state = ScanLine(program[i], state, scan, nullptr);
    }
    EXPECT_EQ(got, want);
}

TEST_F(LinePatternTest, EndTextsTakeEachAlternative) {
    const BlockRow& ifRow = rows_[13];
    // The end text of this row holds two alternatives, split into one pattern each, and either may
    // close the block.
    EXPECT_EQ(ifRow.ends.size(), 2u);
    EXPECT_GE(ifRow.MatchEnd("  EndIf", 0, rules_), 0);
    EXPECT_GE(ifRow.MatchEnd("  end if ' done", 0, rules_), 0);
    EXPECT_EQ(ifRow.MatchEnd("  End Select", 0, rules_), -1);
    EXPECT_GE(rows_[16].MatchEnd("Next i", 0, rules_), 0);
    EXPECT_GE(rows_[11].MatchEnd("#endmacro", 0, rules_), 0);
    // The middle patterns find the lines between start and end that belong to the block itself,
    // such as Case in a Select and Else in an If.
    EXPECT_GE(rows_[12].middle1.Match("  Case 3 To 5", 0, rules_), 0);
    EXPECT_GE(rows_[13].middle2.Match("Else", 0, rules_), 0);
}

TEST_F(LinePatternTest, MarksCombineInPatternsOfOtherRows) {
    struct Case {
        const char* pattern;
        const char* line;
        bool match;
    };
    // What the marks ask for: "%" makes a word optional, "$" needs at least one token, so a bare
    // "Dim" fails, and "!" before a word forbids that word later in the line. With "$!" the text
    // after it has to end the line: "Print a, b;" fits and "Print a; b" does not.
    const Case cases[] = {
        {"%static %private sub $", "Private Static Sub S", true},  // optional words in any order
        {"%static sub $", "Sub S", true},
        {"%sub sub $", "Sub S", true},                              // an optional word that is also the head
        {"for $ to $", "For i = 1 To 9", true},
        {"for $ to $", "For i = 1", false},
        {"open#for input", "Open f For Input As #1", true},
        {"open#for input", "Open f For Output As #1", false},
        {"print $! ;", "Print a, b;", true},
        {"print $! ;", "Print a; b", false},
        {"dim!shared", "Dim Shared x", false},
        {"dim!shared", "Dim x As Integer", true},
        {"dim $", "Dim", false},
        {"", "anything", false},
        {"!", "anything", false},
        {"%private", "x = 1", false},  // nothing but optional words asks for nothing: no pattern
        {"if $!", "If a", false},  // a "$!" with nothing to end on never matches
        {"'todo", "   'TODO: tidy", true},
    };
    for (const Case& c : cases) {
        // In "%sub sub $" the line's only Sub must be left for the required word, so the matcher
        // cannot simply hand it to the optional one.
        const LinePattern pattern(c.pattern);
        code_.Assign(c.line, 0, rules_);
        // Only whether the pattern matches is compared, as the indentation has a test of its own.
        EXPECT_EQ(pattern.Match(c.line, 0, rules_) >= 0, c.match) << c.pattern << " / " << c.line;
        EXPECT_EQ(pattern.Match(code_) >= 0, c.match) << c.pattern << " / " << c.line;
    }
}

TEST_F(LinePatternTest, LongAndBrokenLinesAreHandled) {
    std::string longIf = "If a";
    while (longIf.size() < 100000) longIf += " And b";
    // About 100 KB of condition stand between If and Then. The next check adds a statement at the
    // far end, which has to be noticed there to turn the line into the one-line form.
    EXPECT_EQ(BlockRowOf(longIf + " Then"), 13);
    EXPECT_EQ(BlockRowOf(longIf + " Then c = 1"), -1);
    std::string longFor = "For i = 1 To 2";
    while (longFor.size() < 100000) longFor += " + 1";
    EXPECT_EQ(BlockRowOf(longFor), 16);
    // The colon and the Next at the very end close the loop on its own line.
    EXPECT_EQ(BlockRowOf(longFor + " : Next"), -1);
    std::string binary;
    // 37 is odd, so the products run through all 256 byte values before they repeat, and the line
    // holds each value 16 times.
    for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 37) & 0xFF));
    for (const RowText& r : kBlockRows) LinePattern(r.start).Match(binary, 0, rules_);  // must not crash
    // The length of 8 keeps the NUL in the string. It ends the word "Sub", and the rest of the
    // line still counts as the name.
    EXPECT_EQ(BlockRowOf(std::string("Sub\0Main", 8)), 1);
}

// A pattern of many "#" and "$" (a [Block] row anyone may type) over a line of many tokens: the ways to
// share the tokens out are countless, yet the answer comes at once and is the right one.
TEST_F(LinePatternTest, PatternsOfManyGapsAnswerWithoutTryingEveryWay) {
    std::string line = "x";
    // Gives 141 tokens: the "x", then 70 times a "+" and a "y".
    for (int i = 0; i < 70; ++i) line += " + y";
    struct Case {
        std::string pattern;
        bool match;
    };
    // The line has no "z" and no ")", so three of the patterns must fail. A matcher that went back
    // over each way to divide the tokens would find this out only after all of them, and the test
    // would seem to hang. The other two show that a match is still found when the gaps have to
    // leave the last tokens free.
    const Case cases[] = {
        {"x # # # # # # # # # # # # # # # # # # z", false},
        {"x $ $ $ $ $ $ $ $ $ $ $ $ $ $ $ $ $ $ z", false},
        {"x # # # # # # # # # # # # # # # # # # y", true},
        {"x $ # $ # $ # $ # $ # $ # $ # $ # + y", true},
        {"########)#######", false},
    };
    for (const Case& c : cases) {
        const LinePattern pattern(c.pattern);
        code_.Assign(line, 0, rules_);
        EXPECT_EQ(pattern.Match(line, 0, rules_) >= 0, c.match) << c.pattern;
        EXPECT_EQ(pattern.Match(code_) >= 0, c.match) << c.pattern;
    }
}

}  // namespace
}  // namespace corvane::controls
