// The editor records reaching the library's windows: each editor's settings, the settings of all open
// editors, the library-wide block table and keyword groups, and the Highlight commands.
#include "options/editor_push.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_ui.h"
#include "documents/documents_fixture.h"
#include "options/resource_host.h"
#include "support/stub_window.h"
#include "support/window_shot.h"

namespace corvane::test {
namespace {

using namespace controls;

// Messages of the library's ranges that reached the spied windows, in arrival order.
struct Spied {
    // One recorded message. The raw lp may point to a buffer that is gone by the time a test looks
    // at it, so tests on keyword texts must read words and not follow lp.
    HWND window;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    std::string words;  // the keyword list's text, copied as it arrived
};
// A single list serves all spied windows, which keeps the order of arrival across them. A test
// that counts messages in a second phase has to clear it in between.
std::vector<Spied>& SpiedMessages() {
    static std::vector<Spied> messages;
    return messages;
}

constexpr char kSpyProp[] = "EditorPushTestSpy";

// Records a message and then hands it to the window's own procedure, so a spied window behaves as
// before. The original is fetched from the window property at the top, before the WM_NCDESTROY
// branch removes that property, because the last line still needs it for this final message.
LRESULT CALLBACK SpyProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto original = reinterpret_cast<WNDPROC>(GetPropA(hwnd, kSpyProp));
    // Only the two message ranges of the library are kept; ordinary window traffic passes
    // unrecorded. EDM_SETKEYWORDS with a null lp, the form TearDown uses to empty the lists, is
    // recorded with an empty text.
    if ((msg >= EDM_FIRST && msg <= EDM_LAST) || (msg >= RSM_DELETE && msg <= RSM_SETKEYWORDCOLOR))
        SpiedMessages().push_back(
            {hwnd, msg, wp, lp, msg == EDM_SETKEYWORDS && lp ? std::string(reinterpret_cast<const char*>(lp)) : ""});
    // WM_NCDESTROY is the last message a window gets, so the procedure and the property are put
    // back here.
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropA(hwnd, kSpyProp);
    }
    return CallWindowProcA(original, hwnd, msg, wp, lp);
}

// Spying twice on a window has no effect. Without the property check the second call would store
// SpyProc as its own original, and the next message would recurse without end. A null handle is
// ignored, so callers check their windows themselves.
void Spy(HWND window) {
    if (!window || GetPropA(window, kSpyProp)) return;
    const LONG_PTR original = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SpyProc));
    SetPropA(window, kSpyProp, reinterpret_cast<HANDLE>(original));
}

// Returns copies, so a result stays valid after SpiedMessages is cleared. An empty result means
// that the window never got the message or was not spied on at that time.
std::vector<Spied> SpiedFor(HWND window, UINT msg) {
    std::vector<Spied> found;
    for (const Spied& s : SpiedMessages())
        if (s.window == window && s.msg == msg) found.push_back(s);
    return found;
}

using Shot = test::WindowShot;

// Looks through the direct children only and returns the first one of the text class, or null if
// there is none. The tests take their pictures of this window because the text is drawn there and
// not in the editor around it.
HWND InnerTextWindow(HWND editor) {
    for (HWND child = GetWindow(editor, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        if (std::string(name) == "QzEditText") return child;
    }
    return nullptr;
}

// Tests here change the program's own records and fonts, which outlive a single test. SetUp
// therefore keeps a copy of the records and builds the fonts from them, and TearDown puts the copy
// back.
class EditorPushTest : public DocumentsTest {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        savedRecords = ProgramEditorRecords();
        ProgramEditorFonts() = CreateEditorFonts(savedRecords);
        // The stand-in main window gets the output pane, through which library-wide settings travel.
        output = CreateWindowExA(0, kClassCodeEdit, "", WS_CHILD, 0, 0, 10, 10, main,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_OUTPUT)), GetModuleHandleA(nullptr),
                                 nullptr);
        ASSERT_NE(output, nullptr);
        SpiedMessages().clear();
    }
    // The output pane must still exist while the lists, the block table and the bracket setting
    // are emptied, since they are sent through it. The fonts are deleted only after the windows
    // have been dealt with, because a font must not be deleted while a window still draws with it.
    void TearDown() override {
        // The library's lists and table are shared by every editor of the test run: leave them empty.
        SendMessageA(output, EDM_SETKEYWORDS, 0, 0);
        SendMessageA(output, EDM_SETBLOCKDEF, 0, 0);
        SendMessageA(output, EDM_MATCHBRACKETS, 0, reinterpret_cast<LPARAM>(""));
        DestroyWindow(output);
        DocumentsTest::TearDown();
        // Only a test that needs the resource editor creates it, so the handle is null in the
        // others. The main window's copy of the handle is cleared in either case, so the next test
        // cannot pick up a destroyed window.
        if (resourceHost) DestroyWindow(resourceHost);
        MainWindow().resourceHost = nullptr;
        DeleteEditorFonts(ProgramEditorFonts());
        ProgramEditorRecords() = savedRecords;
        SpiedMessages().clear();
    }

    // A .bas document shown in full, with its text drawn by the library's lists.
    HWND OpenShownCode(const std::string& name, const std::string& text) {
        HWND editor = OpenFile(name, text);
        EXPECT_NE(editor, nullptr);
        if (!editor) return nullptr;
        // The editor gets a real size below the strip, wide enough that the short lines of these
        // tests fit. The rescan and the message pump then let it settle before a test asks for
        // positions, blocks or pixels.
        MoveWindow(editor, 0, kStripHeight, 700, 300, TRUE);
        SendMessageA(editor, EDM_RESCAN, 0, 0);
        PumpMessages();
        return editor;
    }

    // The box of characters [from, to) in the editor's inner window.
    static RECT Box(HWND editor, HWND inner, LONG from, LONG to) {
        // The two positions come back in the editor's client coordinates and are mapped into the
        // inner window, where the picture is taken. Both characters must be on the same line: the
        // top comes from the first one only, and the box is a fixed 12 pixels high.
        POINTL a{}, b{};
        SendMessageA(editor, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&a), from);
        SendMessageA(editor, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&b), to);
        POINT pa{a.x, a.y}, pb{b.x, b.y};
        MapWindowPoints(editor, inner, &pa, 1);
        MapWindowPoints(editor, inner, &pb, 1);
        return {pa.x, pa.y, pb.x, pa.y + 12};
    }

    // Taken before a test changes anything and written back in TearDown.
    EditorRecords savedRecords;
    HWND output = nullptr;
    HWND resourceHost = nullptr;
};

TEST_F(EditorPushTest, AnEditorGetsTheWholeSettingsTable) {
    HWND editor = OpenFile("a.bas", "Sub Main\r\nEnd Sub\r\n");
    ASSERT_NE(editor, nullptr);
    EditorOptions& options = ProgramEditorRecords().options;
    options.TabSize() = 5;
    options.ExpandTabs() = 1;
    options.AutoIndent() = 0;
    options.HighlightActiveLine() = 1;
    options.HighlightComments() = 1;
    // The spy is set after the file was opened, so whatever opening sent is not counted and each
    // message below must arrive exactly once.
    Spy(editor);
    ApplyEditorSettings(editor);

    const EditorFonts& fonts = ProgramEditorFonts();
    struct Case { UINT msg; WPARAM wp; LPARAM lp; };
    // The tab size travels in wp and the expand switch in lp, so a size of 5 with expansion on is
    // the pair 5, 1. An active line that is switched on is sent as 2 and not as 1.
    const Case cases[] = {
        {EDM_SETFONTS, 0, reinterpret_cast<LPARAM>(&fonts.code)},
        {EDM_SETTABS, 5, 1},
        {EDM_SETAUTOINDENT, 0, 0},
        {EDM_SETACTIVELINE, 0, 2},
        {EDM_SETSELBARWIDTH, 14, 0},
    };
    for (const Case& c : cases) {
        const std::vector<Spied> got = SpiedFor(editor, c.msg);
        ASSERT_EQ(got.size(), 1u) << c.msg;
        EXPECT_EQ(got[0].wp, c.wp) << c.msg;
        EXPECT_EQ(got[0].lp, c.lp) << c.msg;
    }
    // The colours are read back from the editor, which proves that it took them over and not just
    // that a message was sent.
    EditColors colours{};
    SendMessageA(editor, EDM_GETCOLORS, 0, reinterpret_cast<LPARAM>(&colours));
    for (int i = 0; i < kEditColorCount; ++i)
        EXPECT_EQ(colours.color[i], static_cast<uint32_t>(ProgramEditorRecords().colours[i])) << "colour " << i;
    EXPECT_NE(GetWindowLongA(editor, GWL_STYLE) & kEditStyleHighlightComments, 0);

    // Switched off again, the style bit goes and the active line is no longer asked for.
    options.HighlightActiveLine() = 0;
    options.HighlightComments() = 0;
    // Without this the messages of the first pass would still be in the list and the count of one
    // below would fail.
    SpiedMessages().clear();
    ApplyEditorSettings(editor);
    EXPECT_EQ(GetWindowLongA(editor, GWL_STYLE) & kEditStyleHighlightComments, 0);
    ASSERT_EQ(SpiedFor(editor, EDM_SETACTIVELINE).size(), 1u);
    EXPECT_EQ(SpiedFor(editor, EDM_SETACTIVELINE)[0].lp, 0);
}

TEST_F(EditorPushTest, AChangedTabSizeReachesEveryCodeAndHexEditorButNotTheResourceEditor) {
    HWND code = OpenFile("a.bas", "x = 1\r\n");
    HWND text = OpenFile("b.txt", "text\r\n");
    // The explicit length of 3 makes the string from exactly these bytes. The file is opened
    // through OpenDocument with 1 as its second argument, and the id check further down confirms
    // that a hex editor came of it.
    ASSERT_TRUE(WriteWholeFile(File("c.bin"), std::string("\x01\x02\x03", 3)));
    OpenDocument(File("c.bin").c_str(), 1);
    HWND hex = FindDocument(File("c.bin").c_str(), false);
    // The resource editor is entered both in the main window's record and in the document list.
    // Only then do the zero counts below mean something: it is among the open documents and is
    // still passed over.
    resourceHost = CreateResourceEditorHost(main, Program().ressize);
    ASSERT_NE(resourceHost, nullptr);
    MainWindow().resourceHost = resourceHost;
    ASSERT_TRUE(AddDocument(resourceHost, File("d.rc").c_str()));
    ASSERT_TRUE(code && text && hex);
    ASSERT_EQ(GetDlgCtrlID(hex), kHexEditorId);
    HWND resourceControl = GetDlgItem(resourceHost, kResourceEditorControl);
    for (HWND w : {code, text, hex, resourceHost, resourceControl}) Spy(w);

    ProgramEditorRecords().options.TabSize() = 7;
    ApplyEditorSettingsToAll();

    // The number in told is the exact count of tab messages expected, so an editor that is told
    // twice fails just like one that is missed.
    struct Case { const char* what; HWND editor; size_t told; };
    const Case cases[] = {
        {"code editor", code, 1}, {"text editor", text, 1}, {"hex editor", hex, 1},
        {"resource editor", resourceHost, 0}, {"resource editor control", resourceControl, 0},
    };
    for (const Case& c : cases) {
        const std::vector<Spied> got = SpiedFor(c.editor, EDM_SETTABS);
        ASSERT_EQ(got.size(), c.told) << c.what;
        if (c.told) {
            EXPECT_EQ(got[0].wp, 7u) << c.what;
        }
    }
    // Nothing of the resource editor's own range was sent either, and the hex editor got its colours.
    for (const Spied& s : SpiedMessages())
        EXPECT_TRUE(s.window != resourceHost && s.window != resourceControl) << "message " << s.msg;
    EXPECT_EQ(SpiedFor(hex, HXM_SETCOLORS).size(), 1u);
}

// The kind shows in three places: the control id, the number in the window's user data and a style
// bit for plain text. A .rc file opened this way shares the id and the 0 of a .txt file but lacks
// the plain text bit, so the id alone does not tell the two apart. The common style bits must be
// set for all three.
TEST_F(EditorPushTest, AnEditorsKindFollowsItsFile) {
    struct Case { const char* name; int id; LONG_PTR parseFlag; bool plainText; };
    const Case cases[] = {
        {"a.bas", kCodeEditorId, 2, false},
        {"b.txt", kTextEditorId, 0, true},
        {"c.rc", kTextEditorId, 0, false},  // a script taken as text
    };
    for (const Case& c : cases) {
        HWND editor = OpenFile(c.name, "x\r\n");
        ASSERT_NE(editor, nullptr) << c.name;
        EXPECT_EQ(GetDlgCtrlID(editor), c.id) << c.name;
        EXPECT_EQ(GetWindowLongPtrA(editor, GWLP_USERDATA), c.parseFlag) << c.name;
        EXPECT_EQ((GetWindowLongA(editor, GWL_STYLE) & kEditorStyleOtherText) != 0, c.plainText) << c.name;
        EXPECT_EQ(GetWindowLongA(editor, GWL_STYLE) & kEditorStyleBits, static_cast<LONG>(kEditorStyleBits)) << c.name;
    }
}

TEST_F(EditorPushTest, TheBlockTableComesFromTheSettingsFileOrTheBuiltInRows) {
    // The end line of the block each start line opens, -1 for none.
    struct Case { const char* what; const char* ini; LRESULT subEnd; LRESULT functionEnd; };
    const Case cases[] = {
        {"only a Sub row", "[Block]\r\n0=%private %public sub $,End Sub,,,6\r\n", 1, -1},
        {"no [Block] section", "[Edit]\r\nCodeFiles=.bas.bi.\r\n", 1, 3},
    };
    HWND editor = OpenShownCode("a.bas", "Sub A\r\nEnd Sub\r\nFunction F\r\nEnd Function\r\n");
    ASSERT_NE(editor, nullptr);
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a file of its own, blocks0.ini and then blocks1.ini, so the second cannot
        // see the rows of the first.
        const std::string ini = File("blocks" + std::to_string(n++) + ".ini");
        ASSERT_TRUE(WriteWholeFile(ini, c.ini));
        SetSettingsFilePath(ini.c_str());
        // The table is sent to the output pane, yet the checks question the editor: the library
        // holds one table for all its windows.
        SendLibraryEditorSettings(output);
        EXPECT_EQ(SendMessageA(editor, EDM_BLOCKEND, 0, 0), c.subEnd) << c.what;
        EXPECT_EQ(SendMessageA(editor, EDM_BLOCKEND, 2, 0), c.functionEnd) << c.what;
    }
    SetSettingsFilePath(File("Corvane.ini").c_str());
}

TEST_F(EditorPushTest, KeywordGroupsColourTheEditorsAndHighlightResetKeepsThem) {
    constexpr COLORREF kStatementColour = RGB(220, 0, 0);  // group 9 holds Dim
    constexpr COLORREF kTypeColour = RGB(0, 150, 0);       // group 12 holds Integer
    ProgramEditorRecords().groups[9] = kStatementColour;
    ProgramEditorRecords().groups[12] = kTypeColour;
    HWND editor = OpenShownCode("a.bas", "Dim foo As Integer\r\n");
    ASSERT_NE(editor, nullptr);
    HWND inner = InnerTextWindow(editor);
    ASSERT_NE(inner, nullptr);
    // Takes a fresh picture on each call and checks four boxes. In "Dim foo As Integer" Dim covers
    // characters 0 to 3, foo 4 to 7 and Integer 11 to 18. The two checks on foo make sure that a
    // keyword's colour does not spill onto an ordinary name.
    auto expectColoured = [&](const char* when) {
        Shot shot(inner);
        EXPECT_TRUE(shot.Holds(kStatementColour, Box(editor, inner, 0, 3))) << "Dim, " << when;
        EXPECT_TRUE(shot.Holds(kTypeColour, Box(editor, inner, 11, 18))) << "Integer, " << when;
        EXPECT_FALSE(shot.Holds(kStatementColour, Box(editor, inner, 4, 7))) << "foo, " << when;
        EXPECT_FALSE(shot.Holds(kTypeColour, Box(editor, inner, 4, 7))) << "foo, " << when;
    };
    {
        Shot before(inner);
        EXPECT_FALSE(before.Holds(kStatementColour, Box(editor, inner, 0, 3))) << "no lists were sent yet";
    }
    // The new colours were in the records before the editor was opened, but they show only once
    // the groups are applied. The repaint then makes the open editor draw its line again with the
    // lists it now has.
    ApplyKeywordGroups(main);
    SendMessageA(editor, EDM_REPAINT, 0, 1);
    expectColoured("after the groups were applied");
    ApplyKeywordGroups(main);  // again: the lists are emptied first, so nothing doubles or goes
    expectColoured("applied twice");

    // The commands arrive through the dispatch, where they registered themselves.
    DispatchCommand(main, MAKEWPARAM(CMD_HIGHLIGHT_UPDATE, 0), 0);
    DispatchCommand(main, MAKEWPARAM(CMD_HIGHLIGHT_RESET, 0), 0);
    PumpMessages();
    expectColoured("after Highlight Update and Reset");
}

// A property pane holding API and outline entries: each answered text is the name, a zero, the second
// text and a zero, stepped through by category letter as the real pane steps.
class PropertyPaneStandIn {
public:
    struct Entry { char letter; std::string text; };
    // The stub calls back into this object through the captured this, so a pane must stay where it
    // was built and must not be copied or moved.
    PropertyPaneStandIn(HWND main, std::vector<Entry> entries)
        : entries_(std::move(entries)), stub_(main, IDC_PROPERTY, [this](UINT msg, WPARAM wp, LPARAM) {
              return Answer(msg, wp);
          }) {}

private:
    // A first search starts at entry 0, a next search one past the last hit, and both walk on to
    // an entry whose letter is among those asked for. Asking for "T" with HWND, Rect and POINT
    // stored gives HWND, then Rect, then 0. Further next searches go on giving 0, because the
    // index is already past the end.
    LRESULT Answer(UINT msg, WPARAM wp) {
        if (msg != PRM_FINDFIRST && msg != PRM_FINDNEXT) return 0;
        // A null wp asks for no letters, so nothing matches and the answer is 0.
        const std::string letters = wp ? reinterpret_cast<const char*>(wp) : "";
        next_ = msg == PRM_FINDFIRST ? 0 : next_ + 1;
        for (; next_ < entries_.size(); ++next_)
            if (letters.find(entries_[next_].letter) != std::string::npos)
                return reinterpret_cast<LRESULT>(entries_[next_].text.c_str());
        return 0;
    }
    std::vector<Entry> entries_;
    size_t next_ = 0;
    // Declared last so that it is built after the entries and the index and destroyed before them,
    // since its callback uses both. The texts it hands out point into the entries and live as long
    // as the pane.
    StubWindow stub_;
};

// The zeros are added as one-character strings because a literal "\0" would count as empty and add
// nothing. Entry("HWND") is thus six characters long: the name, its zero, an empty second text and
// its zero.
std::string Entry(const std::string& name, const std::string& second = "") {
    return name + std::string(1, '\0') + second + std::string(1, '\0');
}

TEST_F(EditorPushTest, ApiEntriesBecomeKeywordsByTheirLetter) {
    const KeywordGroups& groups = ProgramEditorRecords().groups;
    PropertyPaneStandIn pane(main, {
        {'T', Entry("HWND")}, {'T', Entry("Rect")}, {'S', Entry("POINT")}, {'W', Entry("NULL")},
        {'A', Entry("SetWindowPos", "1,0,HWND_TOP,HWND_BOTTOM")}, {'A', Entry("ShowCursor", "4")},
        {'P', Entry("MessageBox")}, {'p', Entry("Main")},
    });
    Spy(output);
    ApplyApiWords(main);
    struct Want { int group; const char* words; };
    // The order matters, as the sent lists are compared one by one. Names wholly in capitals are
    // expected with a caret in front, mixed-case ones such as Rect without it. From the second
    // text of SetWindowPos only the two named constants are expected, and the function names
    // themselves are not sent.
    const Want wants[] = {
        {12, "^HWND"}, {12, "Rect"}, {13, "^POINT"}, {14, "^NULL"}, {14, "^HWND_TOP ^HWND_BOTTOM"},
        {15, "MessageBox"},
    };
    const std::vector<Spied> got = SpiedFor(output, EDM_SETKEYWORDS);
    ASSERT_EQ(got.size(), std::size(wants)) << "a constant list of just \"4\" and the outline's own names send nothing";
    for (size_t i = 0; i < got.size(); ++i) {
        // The message carries the group's value from the records, not the group's number.
        EXPECT_EQ(got[i].wp, static_cast<WPARAM>(groups[wants[i].group])) << wants[i].words;
        EXPECT_EQ(got[i].words, wants[i].words);
    }
}

// HWND stands for an API type and Sprite for a type of the project, told apart by the upper- and
// lower-case letters of their entries. In the opened line Sprite covers characters 9 to 15 and
// HWND 22 to 26.
TEST_F(EditorPushTest, HighlightUpdateAddsTheProjectsNamesAndResetTakesThemOutAgain) {
    constexpr COLORREF kApiTypeColour = RGB(0, 150, 0);   // group 12
    constexpr COLORREF kCustomColour = RGB(200, 0, 200);  // group 16, the project's types
    ProgramEditorRecords().groups[12] = kApiTypeColour;
    ProgramEditorRecords().groups[16] = kCustomColour;
    PropertyPaneStandIn pane(main, {{'T', Entry("HWND")}, {'s', Entry("Sprite")}});
    HWND editor = OpenShownCode("a.bas", "Dim s As Sprite, h As HWND\r\n");
    ASSERT_NE(editor, nullptr);
    HWND inner = InnerTextWindow(editor);
    ASSERT_NE(inner, nullptr);
    // The groups go before the API words because applying them empties the lists first, which
    // would take out words sent earlier.
    ApplyKeywordGroups(main);
    ApplyApiWords(main);
    struct Step { const char* what; int command; bool spriteColoured; };
    // The steps build on each other: Reset has something to take out only because Update has run
    // before it on the same editor.
    const Step steps[] = {
        {"Highlight Update", CMD_HIGHLIGHT_UPDATE, true},
        {"Highlight Reset", CMD_HIGHLIGHT_RESET, false},
    };
    for (const Step& step : steps) {
        DispatchCommand(main, MAKEWPARAM(step.command, 0), 0);
        PumpMessages();
        Shot shot(inner);
        EXPECT_EQ(shot.Holds(kCustomColour, Box(editor, inner, 9, 15)), step.spriteColoured) << "Sprite, " << step.what;
        EXPECT_TRUE(shot.Holds(kApiTypeColour, Box(editor, inner, 22, 26))) << "HWND stays an API word, " << step.what;
    }
}

TEST_F(EditorPushTest, SplitOfTheTabMenuTogglesCodeAndHexEditorsAndLeavesTheFocus) {
    HWND code = OpenFile("a.bas", "x = 1\r\n");
    ASSERT_TRUE(WriteWholeFile(File("c.bin"), std::string("\x01\x02", 2)));
    OpenDocument(File("c.bin").c_str(), 1);
    HWND hex = FindDocument(File("c.bin").c_str(), false);
    ASSERT_TRUE(code && hex);
    for (HWND editor : {code, hex}) {
        ActivateDocument(editor);
        // Activating a document may move the focus, so it is put on the main window only
        // afterwards. The checks below then show what the split command alone does to it.
        SetFocus(main);
        // The same command is sent twice: the first time it splits the editor and the split reads
        // 500, the second time it closes the split and it reads 0.
        for (LRESULT want : {500, 0}) {
            HandleDocumentCommand(main, CMD_SPLIT_TAB);
            EXPECT_EQ(SendMessageA(editor, EDM_GETSPLIT, 0, 0), want) << GetDlgCtrlID(editor);
            EXPECT_EQ(GetFocus(), main) << GetDlgCtrlID(editor);
        }
    }
}

}  // namespace
}  // namespace corvane::test
