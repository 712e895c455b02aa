// Documents through the running program: files from the command line, the real Open dialog and a drop
// become tabs, edits are saved to disk, Save As writes Unicode and back through the real dialog, closing
// asks about changes, a failed save keeps the file and says so, a file changed by another program is
// asked about once and reloaded, recent files reopen, the tab commands with one tab do nothing, Close All
// leaves a locked tab, and a binary file opened as hex is edited, bookmarked and saved byte for byte.
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>
#include <shlobj.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/app_driver.h"

namespace corvane {
namespace {

using test::AppDriver;

constexpr int kTabStrip = 1004;
constexpr int kCommandOpen = 10007;
constexpr int kCommandSave = 10009;
constexpr int kCommandSaveAs = 10011;
constexpr int kCommandClose = 10012;
constexpr int kCommandNextTab = 10204;
constexpr int kCommandPreviousTab = 10205;
constexpr int kCommandLastTab = 10207;
constexpr int kCommandCloseAll = 10013;
constexpr int kCommandToggleBookmark = 10051;
constexpr int kCommandNextBookmark = 10052;
constexpr int kCommandPreviousBookmark = 10053;
constexpr int kCommandDeleteAllBookmarks = 10054;
constexpr int kCommandOpenAsHex = 10060;
constexpr int kCommandLockTab = 10201;
constexpr int kCommandRecentFile1 = 15001;
constexpr int kToolbar = 1002;
constexpr UINT kHexHasBookmarks = 2031;
constexpr int kUnicodeBox = 1401;

std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

// The first window below `parent` (at any depth) that satisfies the condition.
template <typename Condition>
HWND FindDescendant(HWND parent, Condition condition) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (condition(child)) return child;
        if (HWND below = FindDescendant(child, condition)) return below;
    }
    return nullptr;
}

// A later last-write time than any the program stored, whatever the file system's resolution.
void WriteFromOutside(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(test::WriteFromOutside(path, bytes));
}

// Drops files on a window of the program as the shell would: a global handle of another process means
// nothing there, so the DROPFILES block is written into the program's own memory, where a fixed block's
// address serves as its handle (freeing it after the drop fails quietly; the block is freed here).
bool DropFiles(DWORD processId, HWND target, const std::vector<std::string>& paths) {
    std::string block(sizeof(DROPFILES), '\0');
    reinterpret_cast<DROPFILES*>(block.data())->pFiles = sizeof(DROPFILES);
    for (const auto& path : paths) block += path + '\0';
    block += '\0';
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    if (!process) return false;
    void* remote = VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const bool written = remote && WriteProcessMemory(process, remote, block.data(), block.size(), nullptr);
    if (written) SendMessageA(target, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return written;
}

class DocumentsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.Write("Corvane.ini", "[Win]\r\nVersion=1077\r\n")); }
    void TearDown() override {
        // Any question about unsaved changes is answered No, so the program always ends.
        if (!app.Running()) return;
        if (HWND w = app.WaitForMainWindow(2000)) PostMessageA(w, WM_CLOSE, 0, 0);
        const DWORD start = GetTickCount();
        while (app.Running() && GetTickCount() - start < 20000) {
            if (auto box = app.WaitForDialog(500, "Corvane")) AppDriver::Press(box->hwnd, IDNO);
        }
        EXPECT_EQ(app.WaitForExit(5000), 0);
    }

    void Start(const std::string& arguments) {
        ASSERT_TRUE(app.Start(arguments));
        main = app.WaitForMainWindow();
        ASSERT_NE(main, nullptr);
    }
    int Tabs() const { return static_cast<int>(SendMessageA(GetDlgItem(main, kTabStrip), TCM_GETITEMCOUNT, 0, 0)); }
    std::string Title() const { return test::WindowText(main); }
    bool TitleBecomes(const std::string& path) const {
        return test::PumpUntil([&] { return Title() == "Corvane+ - " + path; }, 10000);
    }
    // The shown editor of the current document and its text window, which takes the typing.
    HWND Editor() const {
        for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            const int id = GetDlgCtrlID(child);
            if ((id == 1001 || id == 1200 || id == 1300) && IsWindowVisible(child)) return child;
        }
        return nullptr;
    }
    HWND TextView() const {
        HWND editor = Editor();
        return editor ? FindDescendant(editor, [](HWND w) { return ClassOf(w) == "QzEditText"; }) : nullptr;
    }
    void TypeAndWait(const std::string& text) {
        HWND view = TextView();
        ASSERT_NE(view, nullptr);
        const std::string before = test::WindowText(Editor());
        AppDriver::Type(view, text);
        ASSERT_TRUE(test::PumpUntil([&] { return test::WindowText(Editor()).size() == before.size() + text.size(); }, 10000));
    }
    std::optional<AppDriver::Dialog> Question(int timeoutMs = 10000) const { return app.WaitForDialog(timeoutMs, "Corvane"); }

    static HWND FileNameBox(HWND dialog) {
        return FindDescendant(dialog, [](HWND w) {
            const int id = GetDlgCtrlID(w);
            return ClassOf(w) == "Edit" && (id == 0x480 || GetDlgCtrlID(GetParent(w)) == 0x47c);
        });
    }

    // Drives the real Open dialog of the command: the names typed into its file name box as a user would
    // (one path, or several quoted names of the dialog's folder), then Open.
    bool OpenThroughDialog(int command, const std::string& names) {
        app.Command(command);
        HWND dialog = app.WaitForWindow("#32770", "Open", 20000);
        EXPECT_NE(dialog, nullptr) << "no Open dialog";
        if (!dialog) return false;
        HWND nameBox = nullptr;
        test::PumpUntil([&] { return (nameBox = FileNameBox(dialog)) != nullptr; }, 10000);
        EXPECT_NE(nameBox, nullptr) << "no file name box";
        if (!nameBox) return false;
        SendMessageA(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(names.c_str()));
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        const bool closed = test::PumpUntil([&] { return !IsWindow(dialog); }, 10000);
        EXPECT_TRUE(closed) << "the dialog stayed";
        return closed;
    }

    HWND HexView() const {
        HWND editor = Editor();
        return editor ? FindDescendant(editor, [](HWND w) { return ClassOf(w) == "QzHexView"; }) : nullptr;
    }
    // The caret line as the editor answers it (EM_LINEFROMCHAR with -1 carries no pointer across).
    LRESULT CaretLine() const { return SendMessageA(Editor(), EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0); }
    // Editing commands act only while the keyboard focus is in the current editor. Another test's
    // program coming to the front in the shared desktop takes it away; bringing the main window back
    // returns it to the editor. Answers whether the focus is there (read through the program's thread).
    bool EditorHasFocus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        const DWORD thread = GetWindowThreadProcessId(main, nullptr);
        return GetGUIThreadInfo(thread, &info) && info.hwndFocus && GetParent(info.hwndFocus) == Editor();
    }
    void FocusedCommand(int command) {
        const bool focused = test::PumpUntil([&] {
            if (EditorHasFocus()) return true;
            SetForegroundWindow(main);
            Sleep(100);
            return false;
        }, 10000);
        EXPECT_TRUE(focused) << "the editor has no keyboard focus for command " << command;
        app.Command(command);
    }
    bool ButtonEnabled(int command) const {
        return SendMessageA(GetDlgItem(main, kToolbar), TB_ISBUTTONENABLED, static_cast<WPARAM>(command), 0) != 0;
    }

    // Drives the real Save As dialog: the name, the Unicode box as asked (answers whether it was ticked
    // when the dialog showed), OK.
    bool SaveAsThroughDialog(const std::string& name, bool unicode) {
        app.Command(kCommandSaveAs);
        HWND dialog = app.WaitForWindow("#32770", "Save", 20000);
        EXPECT_NE(dialog, nullptr) << "no Save As dialog";
        if (!dialog) return false;
        HWND box = nullptr;
        test::PumpUntil([&] { return (box = FindDescendant(dialog, [](HWND w) { return GetDlgCtrlID(w) == kUnicodeBox; })) != nullptr; }, 10000);
        EXPECT_NE(box, nullptr) << "no \"Save As Unicode\" box";
        if (!box) return false;
        EXPECT_EQ(test::WindowText(box), "Save As Unicode");
        const bool shownTicked = SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
        if (shownTicked != unicode) SendMessageA(box, BM_CLICK, 0, 0);
        HWND nameBox = FindDescendant(dialog, [](HWND w) {
            const int id = GetDlgCtrlID(w);
            return ClassOf(w) == "Edit" && (id == 0x480 || GetDlgCtrlID(GetParent(w)) == 0x47c);
        });
        EXPECT_NE(nameBox, nullptr) << "no file name box";
        if (!nameBox) return shownTicked;
        SendMessageA(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(dialog); }, 10000)) << "the dialog stayed";
        return shownTicked;
    }

    AppDriver app;
    HWND main = nullptr;
};

TEST_F(DocumentsEndToEnd, FilesOfTheCommandLineBecomeTabsAndTheSameFileInOtherLettersOnlyOne) {
    ASSERT_TRUE(app.Write("a.bas", "' a\r\n"));
    ASSERT_TRUE(app.Write("b.bas", "' b\r\n"));
    Start("a.bas b.bas A.BAS");
    EXPECT_TRUE(test::PumpUntil([&] { return Tabs() == 2; }, 10000)) << Tabs();
    EXPECT_TRUE(TitleBecomes(app.Path("a.bas"))) << "the third name activated the first tab: " << Title();
    EXPECT_EQ(test::WindowText(Editor()), "' a\r\n");
}

TEST_F(DocumentsEndToEnd, AnEditIsSavedToDiskAndTheOwnSaveIsNotAskedAbout) {
    ASSERT_TRUE(app.Write("edit.bas", "Print 1\r\n"));
    Start("edit.bas");
    ASSERT_TRUE(TitleBecomes(app.Path("edit.bas")));
    TypeAndWait("' x");
    app.Command(kCommandSave);
    EXPECT_TRUE(test::PumpUntil([&] { return app.Read("edit.bas") == "' xPrint 1\r\n"; }, 10000)) << app.Read("edit.bas");
    EXPECT_FALSE(Question(3500).has_value()) << "the program's own save was taken for an outside change";
}

TEST_F(DocumentsEndToEnd, AFileChangedOutsideIsAskedAboutOnceAndReloaded) {
    ASSERT_TRUE(app.Write("out.bas", "before\r\n"));
    Start("out.bas");
    ASSERT_TRUE(TitleBecomes(app.Path("out.bas")));
    WriteFromOutside(app.Path("out.bas"), "after\r\n");
    auto question = Question(15000);
    ASSERT_TRUE(question.has_value()) << "no question";
    EXPECT_NE(question->text.find(app.Path("out.bas")), std::string::npos) << question->text;
    EXPECT_NE(question->text.find("File changed outside editor!"), std::string::npos) << question->text;
    EXPECT_NE(question->text.find("Reopen the file?"), std::string::npos) << question->text;
    AppDriver::Press(question->hwnd, IDYES);
    EXPECT_TRUE(test::PumpUntil([&] { return test::WindowText(Editor()) == "after\r\n"; }, 10000));
    EXPECT_FALSE(Question(3500).has_value()) << "asked a second time";
}

TEST_F(DocumentsEndToEnd, ClosingWithAnUnsavedChangeAsksToSave) {
    ASSERT_TRUE(app.Write("ask.bas", "keep\r\n"));
    Start("ask.bas");
    ASSERT_TRUE(TitleBecomes(app.Path("ask.bas")));
    TypeAndWait("x");
    app.Command(kCommandClose);
    auto question = Question();
    ASSERT_TRUE(question.has_value());
    EXPECT_EQ(question->text, "Want to save changes?");
    AppDriver::Press(question->hwnd, IDCANCEL);
    EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(question->hwnd); }, 10000));
    EXPECT_EQ(Tabs(), 1) << "Cancel keeps the document";

    app.Command(kCommandClose);
    question = Question();
    ASSERT_TRUE(question.has_value());
    AppDriver::Press(question->hwnd, IDNO);
    EXPECT_TRUE(test::PumpUntil([&] { return Tabs() == 0; }, 10000));
    EXPECT_EQ(app.Read("ask.bas"), "keep\r\n");
    EXPECT_TRUE(test::PumpUntil([&] { return Title() == "Corvane+"; }, 10000)) << Title();
}

TEST_F(DocumentsEndToEnd, ASaveOntoAReadOnlyFileKeepsItAndSaysSo) {
    ASSERT_TRUE(app.Write("ro.bas", "original\r\n"));
    ASSERT_TRUE(SetFileAttributesA(app.Path("ro.bas").c_str(), FILE_ATTRIBUTE_READONLY));
    Start("ro.bas");
    ASSERT_TRUE(TitleBecomes(app.Path("ro.bas")));
    TypeAndWait("x");
    app.Command(kCommandSave);
    auto message = Question();
    ASSERT_TRUE(message.has_value()) << "the failure passed silently";
    EXPECT_NE(message->text.find(app.Path("ro.bas")), std::string::npos) << message->text;
    EXPECT_NE(message->text.find("read-only"), std::string::npos) << message->text;
    AppDriver::Press(message->hwnd, IDOK);
    EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(message->hwnd); }, 10000));
    EXPECT_EQ(app.Read("ro.bas"), "original\r\n");
    SetFileAttributesA(app.Path("ro.bas").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(DocumentsEndToEnd, SaveAsUnicodeAndBackThroughTheDialog) {
    ASSERT_TRUE(app.Write("text.txt", "one\r\n"));
    Start("text.txt");
    ASSERT_TRUE(TitleBecomes(app.Path("text.txt")));
    EXPECT_FALSE(SaveAsThroughDialog(app.Path("wide.txt"), true)) << "the box showed ticked for an ANSI text";
    const std::string wide("\xFF\xFEo\0n\0e\0\r\0\n\0", 12);
    EXPECT_TRUE(test::PumpUntil([&] { return app.Read("wide.txt") == wide; }, 10000)) << app.Read("wide.txt").size();
    EXPECT_TRUE(TitleBecomes(app.Path("wide.txt"))) << Title();

    EXPECT_TRUE(SaveAsThroughDialog(app.Path("narrow.txt"), false)) << "the box did not show the Unicode form";
    EXPECT_TRUE(test::PumpUntil([&] { return app.Read("narrow.txt") == "one\r\n"; }, 10000)) << app.Read("narrow.txt");
}

TEST_F(DocumentsEndToEnd, ClosingTheRightmostAndAMiddleTab) {
    for (const char* name : {"a.bas", "b.bas", "c.bas", "d.bas"}) ASSERT_TRUE(app.Write(name, ""));
    Start("a.bas b.bas c.bas d.bas");
    ASSERT_TRUE(test::PumpUntil([&] { return Tabs() == 4; }, 10000));
    ASSERT_TRUE(TitleBecomes(app.Path("d.bas")));
    app.Command(kCommandClose);
    EXPECT_TRUE(TitleBecomes(app.Path("c.bas"))) << "the left neighbour of the rightmost: " << Title();
    app.Command(kCommandPreviousTab);
    ASSERT_TRUE(TitleBecomes(app.Path("b.bas")));
    app.Command(kCommandClose);
    EXPECT_TRUE(TitleBecomes(app.Path("c.bas"))) << "the tab that slid in: " << Title();
    EXPECT_EQ(Tabs(), 2);
}

TEST_F(DocumentsEndToEnd, WithOneTabCtrlTabAndF12DoNothingAndARecentFileReopens) {
    ASSERT_TRUE(app.Write("one.bas", "1\r\n"));
    Start("one.bas");
    ASSERT_TRUE(TitleBecomes(app.Path("one.bas")));
    app.Command(kCommandNextTab);
    app.Command(kCommandPreviousTab);
    app.Command(kCommandLastTab);
    Sleep(500);
    EXPECT_EQ(Tabs(), 1);
    EXPECT_EQ(Title(), "Corvane+ - " + app.Path("one.bas"));

    app.Command(kCommandClose);
    ASSERT_TRUE(test::PumpUntil([&] { return Tabs() == 0; }, 10000));
    app.Command(kCommandRecentFile1);
    EXPECT_TRUE(test::PumpUntil([&] { return Tabs() == 1; }, 10000)) << "the recent file did not open";
    EXPECT_TRUE(TitleBecomes(app.Path("one.bas")));
}

TEST_F(DocumentsEndToEnd, SeveralFilesChosenInTheOpenDialogBecomeTabs) {
    ASSERT_TRUE(app.Write("one.bas", "' one\r\n"));
    ASSERT_TRUE(app.Write("two.txt", "two\r\n"));
    Start("");
    // The dialog starts in the program's current folder, the application folder.
    ASSERT_TRUE(OpenThroughDialog(kCommandOpen, "\"one.bas\" \"two.txt\""));
    EXPECT_TRUE(test::PumpUntil([&] { return Tabs() == 2; }, 10000)) << Tabs();
    EXPECT_TRUE(TitleBecomes(app.Path("two.txt"))) << Title();
    EXPECT_EQ(test::WindowText(Editor()), "two\r\n");
    ASSERT_TRUE(OpenThroughDialog(kCommandOpen, app.Path("ONE.BAS")));
    EXPECT_TRUE(TitleBecomes(app.Path("one.bas"))) << "the open tab was not activated: " << Title();
    EXPECT_EQ(Tabs(), 2);
}

TEST_F(DocumentsEndToEnd, DroppedFilesBecomeTabs) {
    ASSERT_TRUE(app.Write("first.bas", "' first\r\n"));
    ASSERT_TRUE(app.Write("second.txt", "second\r\n"));
    Start("");
    ASSERT_TRUE(DropFiles(app.processId(), main, {app.Path("first.bas"), app.Path("second.txt")}));
    EXPECT_TRUE(test::PumpUntil([&] { return Tabs() == 2; }, 10000)) << Tabs();
    EXPECT_TRUE(TitleBecomes(app.Path("second.txt"))) << Title();
    EXPECT_EQ(test::WindowText(Editor()), "second\r\n");
}

TEST_F(DocumentsEndToEnd, CloseAllLeavesTheLockedTabOpenAndActive) {
    for (const char* name : {"a.bas", "b.bas", "c.bas"}) ASSERT_TRUE(app.Write(name, ""));
    Start("a.bas b.bas c.bas");
    ASSERT_TRUE(test::PumpUntil([&] { return Tabs() == 3; }, 10000));
    app.Command(kCommandPreviousTab);
    ASSERT_TRUE(TitleBecomes(app.Path("b.bas")));
    app.Command(kCommandLockTab);
    app.Command(kCommandCloseAll);
    EXPECT_TRUE(test::PumpUntil([&] { return Tabs() == 1; }, 10000)) << Tabs();
    EXPECT_TRUE(TitleBecomes(app.Path("b.bas"))) << Title();
    EXPECT_EQ(SendMessageA(Editor(), 2092, 0, 0), 1) << "the kept tab lost its lock";
}

TEST_F(DocumentsEndToEnd, ASaveOntoAFileThatCannotBeReplacedKeepsItAndSaysSo) {
    ASSERT_TRUE(app.Write("held.bas", "original\r\n"));
    Start("held.bas");
    ASSERT_TRUE(TitleBecomes(app.Path("held.bas")));
    TypeAndWait("x");
    // Another program holds the file open for reading only, as a full disk or a locked share would
    // refuse the replacement.
    HANDLE held = CreateFileA(app.Path("held.bas").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    app.Command(kCommandSave);
    auto message = Question();
    CloseHandle(held);
    ASSERT_TRUE(message.has_value()) << "the failure passed silently";
    EXPECT_NE(message->text.find(app.Path("held.bas")), std::string::npos) << message->text;
    AppDriver::Press(message->hwnd, IDOK);
    EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(message->hwnd); }, 10000));
    EXPECT_EQ(app.Read("held.bas"), "original\r\n");
    EXPECT_NE(test::WindowText(Editor()).find('x'), std::string::npos) << "the edit was lost";
}

// The bytes of a binary file: zeros, high bytes and line ends, which a text editor would not keep.
std::string BinaryBytes(int count) {
    std::string bytes;
    for (int k = 0; k < count; ++k) bytes += static_cast<char>(k % 5 == 0 ? 0 : (k * 53 + 7) & 0xFF);
    bytes[10] = '\r';
    bytes[11] = '\n';
    return bytes;
}

TEST_F(DocumentsEndToEnd, OpenAsHexChangesOneByteOnDiskAndKeepsEveryOther) {
    const std::string bytes = BinaryBytes(150);
    ASSERT_TRUE(app.Write("data.bin", bytes));
    Start("");
    ASSERT_TRUE(OpenThroughDialog(kCommandOpenAsHex, app.Path("data.bin")));
    ASSERT_TRUE(TitleBecomes(app.Path("data.bin")));
    ASSERT_EQ(GetDlgCtrlID(Editor()), 1300) << "not a hex editor";
    HWND view = HexView();
    ASSERT_NE(view, nullptr);
    // Byte 35: one line down (32 bytes), three to the right; two digits overwrite it.
    AppDriver::Key(view, VK_DOWN);
    for (int k = 0; k < 3; ++k) AppDriver::Key(view, VK_RIGHT);
    AppDriver::Type(view, "a5");
    app.Command(kCommandSave);
    std::string want = bytes;
    want[35] = static_cast<char>(0xA5);
    EXPECT_TRUE(test::PumpUntil([&] { return app.Read("data.bin") == want; }, 10000));
    const std::string saved = app.Read("data.bin");
    ASSERT_EQ(saved.size(), bytes.size()) << "the length changed";
    for (size_t k = 0; k < bytes.size(); ++k)
        EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(saved[k])), static_cast<int>(static_cast<unsigned char>(want[k])))
            << "byte " << k;
    EXPECT_FALSE(Question(3500).has_value()) << "the program's own save was taken for an outside change";
}

// The program's peak memory in bytes (its largest working set so far).
SIZE_T PeakMemory(DWORD processId) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    if (!process) return 0;
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    const BOOL ok = GetProcessMemoryInfo(process, &counters, sizeof counters);
    CloseHandle(process);
    return ok ? counters.PeakWorkingSetSize : 0;
}

TEST_F(DocumentsEndToEnd, ATwoHundredMegabyteFileOpensAsHexWithoutBeingHeldTwice) {
    constexpr SIZE_T kSize = SIZE_T(200) << 20;
    {
        HANDLE file = CreateFileA(app.Path("big.bin").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        std::string block(SIZE_T(1) << 20, '\x5A');
        for (SIZE_T k = 0; k < kSize / block.size(); ++k) {
            block[0] = static_cast<char>(k);
            DWORD written = 0;
            ASSERT_TRUE(WriteFile(file, block.data(), static_cast<DWORD>(block.size()), &written, nullptr));
        }
        CloseHandle(file);
    }
    Start("");
    const SIZE_T before = PeakMemory(app.processId());
    ASSERT_GT(before, 0u) << "the program's memory cannot be read";
    ASSERT_TRUE(OpenThroughDialog(kCommandOpenAsHex, app.Path("big.bin")));
    ASSERT_TRUE(test::PumpUntil([&] { return Title() == "Corvane+ - " + app.Path("big.bin"); }, 60000)) << Title();
    const SIZE_T grown = PeakMemory(app.processId()) - before;
    EXPECT_LT(grown, kSize + kSize / 2) << "the open took " << (grown >> 20) << " MB at its peak";
    EXPECT_GE(grown, kSize / 2) << "the file was not read: " << (grown >> 20) << " MB";
    EXPECT_EQ(SendMessageA(Editor(), EM_GETLINECOUNT, 0, 0), static_cast<LRESULT>(kSize / 32 + 1))
        << "all the lines, and the line after the last full one where bytes are added";
}

// Commands that act on the focused editor: run alone, since another test's program coming to the front
// in the shared desktop takes the focus away between the check and the command.
class FocusedDocumentsEndToEnd : public DocumentsEndToEnd {};

TEST_F(FocusedDocumentsEndToEnd, BookmarksInAHexDocument) {
    ASSERT_TRUE(app.Write("marks.bin", BinaryBytes(200)));
    Start("");
    ASSERT_TRUE(OpenThroughDialog(kCommandOpenAsHex, app.Path("marks.bin")));
    ASSERT_TRUE(TitleBecomes(app.Path("marks.bin")));
    HWND view = HexView();
    ASSERT_NE(view, nullptr);
    FocusedCommand(kCommandToggleBookmark);
    for (int k = 0; k < 4; ++k) AppDriver::Key(view, VK_DOWN);
    ASSERT_TRUE(test::PumpUntil([&] { return CaretLine() == 4; }, 10000)) << CaretLine();
    FocusedCommand(kCommandToggleBookmark);
    EXPECT_TRUE(test::PumpUntil([&] { return SendMessageA(Editor(), kHexHasBookmarks, 0, 0) == 2; }, 10000))
        << SendMessageA(Editor(), kHexHasBookmarks, 0, 0);
    EXPECT_TRUE(test::PumpUntil([&] { return ButtonEnabled(kCommandNextBookmark); }, 10000)) << "Next stayed off";

    AppDriver::Key(view, VK_UP);
    FocusedCommand(kCommandNextBookmark);
    EXPECT_TRUE(test::PumpUntil([&] { return CaretLine() == 4; }, 10000)) << "next from line 3: " << CaretLine();
    FocusedCommand(kCommandPreviousBookmark);
    EXPECT_TRUE(test::PumpUntil([&] { return CaretLine() == 0; }, 10000)) << "previous from line 4: " << CaretLine();

    FocusedCommand(kCommandDeleteAllBookmarks);
    EXPECT_TRUE(test::PumpUntil([&] { return SendMessageA(Editor(), kHexHasBookmarks, 0, 0) == 0; }, 10000));
    EXPECT_TRUE(test::PumpUntil([&] { return !ButtonEnabled(kCommandDeleteAllBookmarks); }, 10000)) << "Delete All stayed on";
    EXPECT_EQ(app.Read("marks.bin"), BinaryBytes(200)) << "bookmarks changed the file";
}

}  // namespace
}  // namespace corvane
