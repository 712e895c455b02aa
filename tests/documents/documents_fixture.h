// A stand-in main window for the documents' in-process tests: the tab strip 1004 with the documents'
// mouse handling, the empty panel, real editors of Corvane.dll, the program's resources for the
// dialogs, answered message boxes and files in a folder of their own.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/core/commands.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/settings_file.h"
#include "corvane_controls.h"
#include "documents/document_commands.h"
#include "documents/document_files.h"
#include "documents/editor_windows.h"
#include "documents/message_box.h"
#include "documents/open_document.h"
#include "documents/tab_strip.h"
#include "options/editor_settings.h"
#include "support/test_windows.h"

namespace corvane::test {

// The message boxes the documents showed, answered from a queue (IDNO when it runs dry, so a test that
// forgot an answer loses nothing on disk and fails on its check of the messages instead).
struct ShownMessage {
    std::string text;
    std::string caption;
    UINT type;
};

class MessageRecorder {
public:
    static MessageRecorder& Instance();
    std::vector<ShownMessage> shown;
    std::deque<int> answers;
    void Clear() {
        shown.clear();
        answers.clear();
    }
    static int Handler(HWND owner, const char* text, const char* caption, UINT type);
};

class DocumentsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a file written with the given bytes (through OpenDocument) and answers its editor.
    HWND OpenFile(const std::string& name, const std::string& bytes);
    std::string File(const std::string& name) const { return folder.File(name); }

    HWND Strip() const { return GetDlgItem(main, IDC_TABSTRIP); }
    HWND EmptyPanel() const { return GetDlgItem(main, IDC_EMPTYPANEL); }
    HWND Current() const { return Program().currentEditor; }
    std::vector<std::string> TabTexts() const;
    std::string EditorText(HWND editor) const { return WindowText(editor); }
    // Types text at the end of an editor's text (one undoable step), which marks it modified.
    static void Append(HWND editor, const std::string& text);

    // The editors answer the tab lock as the code editor's lock button does; a stand-in keeps the flag.
    static void AddLockStandIn(HWND editor);
    void AddLockStandInToAll();

    std::vector<ShownMessage>& Shown() { return MessageRecorder::Instance().shown; }
    void Answer(int button) { MessageRecorder::Instance().answers.push_back(button); }

    TempFolder folder;
    HWND main = nullptr;
    HMODULE resources = nullptr;
    MessageHandler previousHandler = nullptr;
    EditorOptions savedOptions{};
};

// ---- The stand-in ---------------------------------------------------------------------------------

inline MessageRecorder& MessageRecorder::Instance() {
    static MessageRecorder recorder;
    return recorder;
}

inline int MessageRecorder::Handler(HWND, const char* text, const char* caption, UINT type) {
    MessageRecorder& r = Instance();
    r.shown.push_back({text ? text : "", caption ? caption : "", type});
    if (r.answers.empty()) return IDNO;
    const int answer = r.answers.front();
    r.answers.pop_front();
    return answer;
}

inline constexpr char kStandInMainClass[] = "CorvaneDocumentsTestMain";
inline constexpr int kStripHeight = 24;

// Commands go to the documents as the main window's dispatch would send them; the layout puts the
// current editor (and the empty panel) below the tab strip.
inline LRESULT CALLBACK StandInMainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND:
            HandleDocumentCommand(hwnd, LOWORD(wp));
            return 0;
        case WM_CONTEXTMENU:
            SetPropA(hwnd, "ContextMenuFrom", reinterpret_cast<HANDLE>(wp));
            return 0;
        case WM_SIZE: {
            RECT rc;
            GetClientRect(hwnd, &rc);
            if (HWND strip = GetDlgItem(hwnd, IDC_TABSTRIP)) MoveWindow(strip, 0, 0, rc.right, kStripHeight, TRUE);
            const int height = rc.bottom - kStripHeight;
            if (HWND editor = Program().currentEditor) MoveWindow(editor, 0, kStripHeight, rc.right, height, TRUE);
            if (HWND panel = GetDlgItem(hwnd, IDC_EMPTYPANEL)) MoveWindow(panel, 0, kStripHeight, rc.right, height, TRUE);
            return 0;
        }
        default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

inline void DocumentsTest::SetUp() {
    ASSERT_FALSE(folder.path().empty());
    ASSERT_NE(ControlsLibrary(), nullptr) << "Corvane.dll not found beside the tests";
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = StandInMainProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kStandInMainClass;
        registered = RegisterClassA(&wc) != 0;
    }
    resources = LoadLibraryExA("Corvane.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(resources, nullptr) << "Corvane.exe not found beside the tests";

    SetSettingsFilePath(File("Corvane.ini").c_str());
    SetProjectFilePath("");
    ProgramState& program = Program();
    program.instance = resources;
    program.winpos = kDefaultWinpos;
    program.currentEditor = nullptr;
    program.currentFile[0] = '\0';
    program.pinnedEditor = program.lowerEditor = program.fullScreenFrame = nullptr;
    program.timer = MainTimerState{};
    program.timer.splash = 0;
    savedOptions = ProgramEditorRecords().options;
    MainWindow().lastFolder.clear();

    // One window serves every test: a top-level window that goes away waits for a window manager that
    // the test display does not have.
    static HWND standIn = nullptr;
    if (!standIn || !IsWindow(standIn)) {
        standIn = CreateWindowExA(0, kStandInMainClass, "Corvane documents test",
                                  WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 800, 500, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(standIn, nullptr);
        HWND strip = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_CLIPSIBLINGS | TCS_FOCUSNEVER, 0, 0, 800,
                                     kStripHeight, standIn, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_TABSTRIP)),
                                     GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(strip, nullptr);
        CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, kStripHeight, 800, 400, standIn,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_EMPTYPANEL)), GetModuleHandleA(nullptr), nullptr);
        SubclassTabStrip(strip);
    }
    main = standIn;
    program.mainWindow = main;
    ASSERT_EQ(TabCount(), 0) << "a test before left documents open";
    ShowWindow(Strip(), SW_HIDE);
    ShowWindow(EmptyPanel(), SW_SHOWNA);
    RemovePropA(main, "ContextMenuFrom");
    MessageRecorder::Instance().Clear();
    previousHandler = SetDocumentMessageHandler(MessageRecorder::Handler);
    PumpMessages();
}

inline void DocumentsTest::TearDown() {
    // Whatever is left closes without questions and without saving.
    MessageRecorder::Instance().answers.clear();
    CloseSeveralDocuments(CloseSeveralFlags{false, false, true}, nullptr);
    SetDocumentMessageHandler(previousHandler);
    SetSaveFileDialog(nullptr);
    SetOpenFileDialog(nullptr);
    ProgramEditorRecords().options = savedOptions;
    SetProjectFilePath("");
    ProgramState& program = Program();
    program.mainWindow = nullptr;
    program.currentEditor = nullptr;
    program.currentFile[0] = '\0';
    program.pinnedEditor = program.lowerEditor = nullptr;
    program.instance = nullptr;
    if (resources) FreeLibrary(resources);
    PumpMessages();
}

inline HWND DocumentsTest::OpenFile(const std::string& name, const std::string& bytes) {
    const std::string path = File(name);
    EXPECT_TRUE(WriteWholeFile(path, bytes)) << path;
    OpenDocument(path.c_str(), 0);
    PumpMessages();
    return FindDocument(path.c_str(), false);
}

inline std::vector<std::string> DocumentsTest::TabTexts() const {
    std::vector<std::string> texts;
    const int count = TabCount();
    for (int k = 0; k < count; ++k) {
        char text[MAX_PATH] = {};
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(Strip(), TCM_GETITEMA, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(&item));
        texts.emplace_back(text);
    }
    return texts;
}

inline void DocumentsTest::Append(HWND editor, const std::string& text) {
    const LRESULT length = SendMessageA(editor, WM_GETTEXTLENGTH, 0, 0);
    SendMessageA(editor, EM_SETSEL, static_cast<WPARAM>(length), length);
    SendMessageA(editor, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

inline LRESULT CALLBACK LockStandInProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto original = reinterpret_cast<WNDPROC>(GetPropA(hwnd, "LockStandInProc"));
    if (msg == controls::EDM_SETTABLOCK) {
        SetPropA(hwnd, "LockStandInLocked", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(wp ? 1 : 0)));
        return 0;
    }
    if (msg == controls::EDM_GETTABLOCK) return GetPropA(hwnd, "LockStandInLocked") ? 1 : 0;
    if (msg == WM_NCDESTROY) {
        RemovePropA(hwnd, "LockStandInLocked");
        RemovePropA(hwnd, "LockStandInProc");
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    }
    return CallWindowProcA(original, hwnd, msg, wp, lp);
}

inline void DocumentsTest::AddLockStandIn(HWND editor) {
    if (!editor || GetPropA(editor, "LockStandInProc")) return;
    const LONG_PTR original = SetWindowLongPtrA(editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LockStandInProc));
    SetPropA(editor, "LockStandInProc", reinterpret_cast<HANDLE>(original));
}

inline void DocumentsTest::AddLockStandInToAll() {
    for (int k = 0; k < TabCount(); ++k) AddLockStandIn(EditorOf(TabAt(k)));
}

}  // namespace corvane::test
