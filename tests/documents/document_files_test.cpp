// Loading and saving documents through real files: save and Save As (Unicode and back), the save
// prompt, failed saves that keep the file and tell the user, rotating backups, exact round trips of
// scripts and binary files, unreadable files, outside changes, Save All, the Save Files dialog, the
// Open dialog's selections, the [Open] hand-over and a document's text for searches.
#include "documents/document_files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "documents/core/text_encoding.h"
#include "documents_fixture.h"

namespace corvane {
namespace {

using test::DocumentsTest;
using test::ReadWholeFile;
using test::WriteFromOutside;
using test::WriteWholeFile;

// ---- A stand-in for the system's file dialogs -------------------------------------------------------

struct DialogScript {
    bool answer = true;               // false: the user cancels
    std::string name;                 // what the user chooses (the raw name buffer for Open)
    // Three states are needed, because a plain bool could not say "leave the box as the program
    // set it", which is how a test sees the program's own choice being kept.
    int unicode = -1;                 // Save As: -1 leaves the box as shown, 0 or 1 sets it
    // What the program asked for.
    int calls = 0;
    std::string initialName;
    std::string initialFolder;
    // The tick as the program passed it in, recorded before the script changes it.
    bool shownTicked = false;
    DWORD flags = 0;
    bool templated = false;
};
// The dialog function has a fixed signature with no room for a test object, so script and record
// are global. SetUp resets them, otherwise calls and flags would carry over from one test to the
// next.
DialogScript g_dialog;

// Records the request first and answers afterwards, so a test can inspect what was asked even when
// the script cancels. It runs in place of both the open and the save dialog.
BOOL WINAPI ScriptedDialog(OPENFILENAMEA* request) {
    DialogScript& d = g_dialog;
    ++d.calls;
    // lpstrFile is used in both directions: here it still holds the suggested name, and further
    // down the chosen name overwrites it.
    d.initialName = request->lpstrFile;
    // The folder may be null, and a std::string must not be built from a null pointer.
    d.initialFolder = request->lpstrInitialDir ? request->lpstrInitialDir : "";
    d.flags = request->Flags;
    d.templated = (request->Flags & OFN_ENABLETEMPLATE) && request->lpTemplateName == MAKEINTRESOURCEA(kSaveAsTemplate) &&
                  request->lpfnHook != nullptr;
    // The Save As caller passes its Unicode box through lCustData. With no custom data there is no
    // box to read or set.
    if (auto* box = reinterpret_cast<SaveAsUnicode*>(request->lCustData)) {
        d.shownTicked = box->ticked;
        if (d.unicode >= 0) box->ticked = d.unicode != 0;
    }
    if (!d.answer) return FALSE;
    // Room is needed for two closing zeros, so a name of 10 characters needs a buffer of at least
    // 12. A name that does not fit is answered like a cancel.
    if (d.name.size() + 2 > request->nMaxFile) return FALSE;
    // Copied by length, not as a C string, since a selection of several files has zeros between
    // the folder and the names.
    std::memcpy(request->lpstrFile, d.name.data(), d.name.size());
    request->lpstrFile[d.name.size()] = '\0';
    // The second zero ends a list of several names; a single name simply has one zero more than it
    // needs.
    request->lpstrFile[d.name.size() + 1] = '\0';
    return TRUE;
}

class DocumentFilesTest : public DocumentsTest {
protected:
    // The base fixture is set up first, then the script is reset and both dialogs are replaced, so
    // no test can stop at a real dialog waiting for a user.
    void SetUp() override {
        DocumentsTest::SetUp();
        g_dialog = DialogScript{};
        SetSaveFileDialog(ScriptedDialog);
        SetOpenFileDialog(ScriptedDialog);
    }
    void ChooseName(const std::string& name, int unicode = -1) {
        // Choosing a name also takes back an earlier cancel, so a test can cancel first and accept
        // later. Leaving out unicode sets it back to -1 as well.
        g_dialog.answer = true;
        g_dialog.name = name;
        g_dialog.unicode = unicode;
    }
    // Asks the edit control itself, so it shows the real state even before that state has been
    // reported to the tab's flags.
    bool Modified(HWND editor) const { return SendMessageA(editor, EM_GETMODIFY, 0, 0) != 0; }
    static std::string Unicode(const std::string& ascii) {
        // Each char is widened to one unit, which is right for ASCII only; a byte above 7F would
        // need a real conversion.
        std::u16string units(ascii.begin(), ascii.end());
        return Utf16LeBytes(units, true);
    }
};

// ---- Save and Save As ------------------------------------------------------------------------------

TEST_F(DocumentFilesTest, AnEditedDocumentSavesToItsFile) {
    HWND editor = OpenFile("main.bas", "Print 1\r\n");
    ASSERT_TRUE(editor);
    Append(editor, "Print 2\r\n");
    EXPECT_TRUE(Modified(editor));
    const FileTime before = TabOf(editor)->lastWrite;
    // Gives the clock time to move on, so that the file time after the save differs from the one
    // taken before it.
    Sleep(20);
    // Sent to the main window as the menu would send it. SendMessageA returns after the command
    // has been handled, so the file can be read straight away.
    SendMessageA(main, WM_COMMAND, CMD_SAVE, 0);
    EXPECT_EQ(ReadWholeFile(File("main.bas")), "Print 1\r\nPrint 2\r\n");
    EXPECT_FALSE(Modified(editor));
    EXPECT_TRUE(Shown().empty());
    // The tab must hold the time the save gave the file, or the next outside check would take the
    // program's own write for a foreign one.
    EXPECT_EQ(TabOf(editor)->lastWrite, ProbeFile(File("main.bas").c_str()).lastWrite);
    EXPECT_NE(TabOf(editor)->lastWrite, before);
    EXPECT_EQ(g_dialog.calls, 0) << "a named document saves without a dialog";
}

TEST_F(DocumentFilesTest, SaveAsUnicodeAndBack) {
    HWND editor = OpenFile("notes.txt", "one\r\ntwo\r\n");
    ASSERT_TRUE(editor);
    ChooseName(File("wide.txt"), 1);
    SendMessageA(main, WM_COMMAND, CMD_SAVE_AS, 0);
    EXPECT_TRUE(g_dialog.templated) << "template 1400 with its hook";
    EXPECT_EQ(g_dialog.initialName, File("notes.txt"));
    EXPECT_FALSE(g_dialog.shownTicked);
    EXPECT_TRUE(g_dialog.flags & OFN_OVERWRITEPROMPT);
    EXPECT_EQ(ReadWholeFile(File("wide.txt")), Unicode("one\r\ntwo\r\n"));
    EXPECT_EQ(ReadWholeFile(File("notes.txt")), "one\r\ntwo\r\n") << "the old file stays as it was";
    EXPECT_STREQ(Program().currentFile, File("wide.txt").c_str());
    // The same tab is renamed; Save As does not open a second one.
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"wide.txt"});
    EXPECT_STREQ(TabAt(0)->path, File("wide.txt").c_str());

    // The box opens ticked for a Unicode document; unticked, the text goes back to the code page.
    ChooseName(File("narrow.txt"), 0);
    SendMessageA(main, WM_COMMAND, CMD_SAVE_AS, 0);
    EXPECT_TRUE(g_dialog.shownTicked);
    EXPECT_EQ(ReadWholeFile(File("narrow.txt")), "one\r\ntwo\r\n");

    // A Unicode file opens as Unicode and saves so.
    HWND wide = OpenFile("in.txt", Unicode("x\r\n"));
    ASSERT_TRUE(wide);
    // The editor holds plain text without the mark. That the file was Unicode is remembered apart
    // from the text, and the save below uses it to write the same form again.
    EXPECT_EQ(EditorText(wide), "x\r\n");
    Append(wide, "y\r\n");
    SendMessageA(main, WM_COMMAND, CMD_SAVE, 0);
    EXPECT_EQ(ReadWholeFile(File("in.txt")), Unicode("x\r\ny\r\n"));
}

TEST_F(DocumentFilesTest, SavedUnderACodeFileNameATextDocumentBecomesCode) {
    HWND editor = OpenFile("plain.txt", "Sub Main\r\nEnd Sub\r\n");
    // The control id tells the kind of editor: 1001 for this text document, 1200 once it is a code
    // editor.
    ASSERT_EQ(GetDlgCtrlID(editor), 1001);
    ChooseName(File("plain.bas"));
    SendMessageA(main, WM_COMMAND, CMD_SAVE_AS, 0);
    // The window handle is the same as before, so the document changes its kind in place and keeps
    // its text.
    EXPECT_EQ(GetDlgCtrlID(editor), 1200);
    EXPECT_EQ(GetWindowLongPtrA(editor, GWLP_USERDATA), 2) << "its outline is due";
}

TEST_F(DocumentFilesTest, SaveAsOntoAFileOpenInAnotherTabIsRefused) {
    HWND other = OpenFile("other.bas", "other\r\n");
    // The other tab has unsaved text, so writing over its file would leave two documents claiming
    // one path with different content.
    Append(other, "unsaved\r\n");
    HWND editor = OpenFile("mine.bas", "mine\r\n");
    ChooseName(File("other.bas"));
    // Called directly rather than by command, because the test needs the outcome.
    EXPECT_EQ(SaveCurrentDocumentAs(), SaveOutcome::Failed);
    // Neither the new text nor the other tab's unsaved line may reach the disk.
    EXPECT_EQ(ReadWholeFile(File("other.bas")), "other\r\n");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].text.find("open in another tab"), std::string::npos) << Shown()[0].text;
    EXPECT_STREQ(TabOf(editor)->path, File("mine.bas").c_str());
    EXPECT_EQ(TabCount(), 2);
}

TEST_F(DocumentFilesTest, ACancelledSaveAsChangesNothing) {
    HWND editor = OpenFile("keep.bas", "a\r\n");
    Append(editor, "b\r\n");
    g_dialog.answer = false;
    SendMessageA(main, WM_COMMAND, CMD_SAVE_AS, 0);
    // Shows that the dialog really was asked; without this the checks below would also pass if the
    // command did nothing.
    EXPECT_EQ(g_dialog.calls, 1);
    EXPECT_STREQ(Program().currentFile, File("keep.bas").c_str());
    EXPECT_TRUE(Modified(editor));
    EXPECT_EQ(ReadWholeFile(File("keep.bas")), "a\r\n");
}

TEST_F(DocumentFilesTest, NewDocumentsAreUntitledAndSaveThroughSaveAs) {
    SendMessageA(main, WM_COMMAND, CMD_NEW_CODE_FILE, 0);
    ASSERT_EQ(TabCount(), 1);
    HWND code = Current();
    EXPECT_EQ(GetDlgCtrlID(code), 1200);
    EXPECT_STREQ(Program().currentFile, "(Untitled).bas");
    SendMessageA(main, WM_COMMAND, CMD_NEW_RESOURCE_FILE, 0);
    ASSERT_EQ(TabCount(), 2);
    EXPECT_STREQ(Program().currentFile, "(Untitled).rc");
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"(Untitled).bas", "(Untitled).rc"}));

    // Saving works on the current document, and the resource file created last is current now.
    ActivateDocument(code);
    Append(code, "Print\r\n");
    ChooseName(File("first.bas"));
    SendMessageA(main, WM_COMMAND, CMD_SAVE, 0);
    EXPECT_EQ(g_dialog.calls, 1) << "an untitled document asks for a name";
    EXPECT_EQ(g_dialog.initialName, "(Untitled).bas");
    EXPECT_EQ(ReadWholeFile(File("first.bas")), "Print\r\n");
    // Only the tab that was saved gets a new name; its place in the row stays.
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"first.bas", "(Untitled).rc"}));
}

// ---- Failed saves ------------------------------------------------------------------------------------

TEST_F(DocumentFilesTest, ASaveOntoAReadOnlyFileKeepsItAndTellsTheUser) {
    HWND editor = OpenFile("locked.bas", "original\r\n");
    // Set after opening, so the load is ordinary and the save is the first step to meet the
    // attribute.
    ASSERT_TRUE(SetFileAttributesA(File("locked.bas").c_str(), FILE_ATTRIBUTE_READONLY));
    Append(editor, "change\r\n");
    SendMessageA(main, WM_COMMAND, CMD_SAVE, 0);
    EXPECT_EQ(ReadWholeFile(File("locked.bas")), "original\r\n");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].text.find(File("locked.bas")), std::string::npos) << Shown()[0].text;
    EXPECT_NE(Shown()[0].text.find("read-only"), std::string::npos) << Shown()[0].text;
    EXPECT_EQ(Shown()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(Shown()[0].caption, "Corvane");
    EXPECT_TRUE(Modified(editor)) << "the changes are still unsaved";

    // Closing with the change: Yes tries the save, which fails again, so the document stays open.
    Shown().clear();
    // Answers are laid down before the call that shows the message, because the call does not come
    // back until the message is answered.
    Answer(IDYES);
    EXPECT_FALSE(CloseCurrentDocument());
    EXPECT_EQ(TabCount(), 1);
    // Two messages in order: the question first, then the error from the save that Yes started.
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0].text, "Want to save changes?");
    EXPECT_EQ(ReadWholeFile(File("locked.bas")), "original\r\n");
    // Windows does not delete a read-only file, so the attribute is taken off again before the
    // test ends.
    SetFileAttributesA(File("locked.bas").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(DocumentFilesTest, AFileThatCannotBeReplacedKeepsItsContent) {
    HWND editor = OpenFile("busy.bas", "original\r\n");
    Append(editor, "change\r\n");
    // Another program holds the file open without letting it be deleted or renamed.
    HANDLE holder = CreateFileA(File("busy.bas").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const SaveOutcome outcome = SaveCurrentDocument();
    // Closed before any check, so that a failed ASSERT cannot leave the file held, and the content
    // can be read back.
    CloseHandle(holder);
    EXPECT_EQ(outcome, SaveOutcome::Failed);
    EXPECT_EQ(ReadWholeFile(File("busy.bas")), "original\r\n");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].text.find(File("busy.bas")), std::string::npos);
    EXPECT_TRUE(Modified(editor));
    WIN32_FIND_DATAA found;
    // A save that goes through a temporary file must remove it when the last step fails. The
    // search covers the folder of the document.
    HANDLE search = FindFirstFileA(File("*.tmp").c_str(), &found);
    // found is filled only when the search succeeds, which is the failing case here, and the
    // message text is built only then.
    EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "a temporary file was left: " << found.cFileName;
    if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

// ---- The save prompt -----------------------------------------------------------------------------------

TEST_F(DocumentFilesTest, ClosingAChangedDocumentAsksToSave) {
    struct Case { int answer; bool closes; const char* onDisk; };
    const Case cases[] = {
        {IDCANCEL, false, "v1\r\n"},
        {IDNO, true, "v1\r\n"},
        {IDYES, true, "v1\r\nmore\r\n"},
    };
    for (const Case& c : cases) {
        HWND editor = OpenFile("ask.bas", "v1\r\n");
        Append(editor, "more\r\n");
        Shown().clear();
        Answer(c.answer);
        // Closing is refused for Cancel alone; No lets the document go and leaves the disk as it
        // was.
        EXPECT_EQ(CloseCurrentDocument(), c.closes) << c.answer;
        ASSERT_EQ(Shown().size(), 1u) << c.answer;
        EXPECT_EQ(Shown()[0].text, "Want to save changes?");
        EXPECT_EQ(Shown()[0].type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
        EXPECT_EQ(ReadWholeFile(File("ask.bas")), c.onDisk) << c.answer;
        EXPECT_EQ(TabCount(), c.closes ? 0 : 1) << c.answer;
        CloseSeveralDocuments(CloseSeveralFlags{false, false, true}, nullptr);  // the cancelled one goes unsaved
    }
    // An unchanged document closes without a question.
    OpenFile("quiet.bas", "x\r\n");
    Shown().clear();
    EXPECT_TRUE(CloseCurrentDocument());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DocumentFilesTest, CancelDuringExitKeepsEveryDocument) {
    HWND first = OpenFile("one.bas", "1\r\n");
    HWND second = OpenFile("two.bas", "2\r\n");
    Append(first, "x\r\n");
    Append(second, "y\r\n");
    // Answers are used in the order they were given: No goes to one.bas, Cancel to two.bas.
    Answer(IDNO);
    Answer(IDCANCEL);
    EXPECT_EQ(CloseDocumentsFor(CloseCaller::Exit), CloseResult::Cancelled);
    // A cancel stops the walk but does not undo it. A document already closed stays closed, and
    // its change is lost because the answer was No.
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"two.bas"}) << "the first was let go unsaved, the second kept";
    EXPECT_EQ(ReadWholeFile(File("one.bas")), "1\r\n");
}

TEST_F(DocumentFilesTest, TheModifiedStateIsReportedWhenItChanges) {
    HWND editor = OpenFile("state.bas", "a\r\n");
    // The flags in the tab follow the editor only when a report is made, so the test calls it
    // after opening and again after the edit.
    ReportModifiedStates();
    EXPECT_EQ(TabAt(0)->flags, 0u);
    Append(editor, "b\r\n");
    ReportModifiedStates();
    EXPECT_EQ(TabAt(0)->flags, kEditTabModified);
    ASSERT_EQ(SaveCurrentDocument(), SaveOutcome::Saved);
    // No report is called here in between: the save itself has to bring the flag back to 0.
    EXPECT_EQ(TabAt(0)->flags, 0u) << "the save reports the document unmodified";
}

// ---- Save All and the Save Files dialog ------------------------------------------------------------

TEST_F(DocumentFilesTest, SaveAllSavesEveryChangedDocumentAndCountsCancelledDialogs) {
    HWND one = OpenFile("one.bas", "1\r\n");
    OpenFile("same.bas", "s\r\n");
    SendMessageA(main, WM_COMMAND, CMD_NEW_CODE_FILE, 0);
    HWND untitled = Current();
    Append(one, "x\r\n");
    Append(untitled, "new\r\n");
    g_dialog.answer = false;
    // The result counts cancelled dialogs, not failures or saves. One cancel does not stop the
    // rest, as one.bas is written in the same run.
    EXPECT_EQ(SaveAllDocuments(), 1);
    EXPECT_EQ(ReadWholeFile(File("one.bas")), "1\r\nx\r\n");
    EXPECT_EQ(Current(), untitled) << "an untitled document is shown for its dialog";
    EXPECT_TRUE(Modified(untitled));

    ChooseName(File("named.bas"));
    // one.bas is unmodified by now, so the untitled document is the one left to save.
    EXPECT_EQ(SaveAllDocuments(), 0);
    EXPECT_EQ(ReadWholeFile(File("named.bas")), "new\r\n");
    // One call from each run: the cancelled one and the accepted one.
    EXPECT_EQ(g_dialog.calls, 2) << "only the untitled document asked for a name";
}

// The Save Files dialog is modal: a helper thread answers it once it shows.
class SaveFilesDialogTest : public DocumentFilesTest {
protected:
    // Filled by the helper thread and read by the test after join. Before that the two threads
    // would race on it.
    struct Seen {
        std::vector<std::string> names;
        int selected = 0;
    };
    // Waits for the dialog, reads its list, presses the buttons, and answers what it saw.
    // Only this thread's dialog counts: other test programs may show theirs on the same display.
    static BOOL CALLBACK MatchSaveFiles(HWND w, LPARAM lp) {
        char caption[64] = {};
        char name[16] = {};
        GetClassNameA(w, name, sizeof name);
        GetWindowTextA(w, caption, sizeof caption);
        // "#32770" is the window class of system dialogs. A dialog becomes visible after its
        // WM_INITDIALOG, so requiring visibility keeps the helper from reading a list that is not
        // filled yet. Returning TRUE goes on to the next window.
        if (std::string(name) != "#32770" || std::string(caption) != "Save Files" || !IsWindowVisible(w)) return TRUE;
        *reinterpret_cast<HWND*>(lp) = w;
        // FALSE ends the enumeration, so the first match is kept.
        return FALSE;
    }
    static HWND DialogOfThread(DWORD thread) {
        HWND found = nullptr;
        EnumThreadWindows(thread, MatchSaveFiles, reinterpret_cast<LPARAM>(&found));
        return found;
    }
    std::thread Answerer(std::vector<int> buttons, Seen& seen) {
        // Taken here, on the test's thread, which is the one that will show the dialog. Inside the
        // lambda the call would give the helper's own id and the search would find nothing.
        const DWORD thread = GetCurrentThreadId();
        // The buttons are copied, but seen is captured by reference, so it must outlive the
        // thread; callers declare it first and join before leaving.
        return std::thread([buttons, &seen, thread, this] {
            HWND dialog = nullptr;
            for (int k = 0; k < 3000 && !dialog; ++k) {  // up to a minute
                dialog = DialogOfThread(thread);
                if (!dialog) Sleep(20);
            }
            // Without a dialog the helper gives up and answered stays false.
            if (!dialog) return;
            HWND list = GetDlgItem(dialog, kSaveFilesList);
            // Messages to a window of another thread return once that thread has handled them, so
            // the list is read in step with the modal loop and needs no lock.
            const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
            for (int k = 0; k < count; ++k) {
                char text[MAX_PATH] = {};
                SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(text));
                seen.names.emplace_back(text);
            }
            // Read before the buttons are pressed, so it gives the selection the dialog opened
            // with.
            seen.selected = static_cast<int>(SendMessageA(list, LB_GETSELCOUNT, 0, 0));
            for (int button : buttons) {
                // The id of the list stands in the script as a mark for "change the selection",
                // since it is not a button that could be pressed.
                if (button == kSaveFilesList) {  // unselect the first entry
                    SendMessageA(list, LB_SETSEL, FALSE, 0);
                    continue;
                }
                // Carries the id, the click code and the button's handle, as a real click does, so
                // the dialog procedure takes its normal path.
                SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
            }
            // Set last, so true means that the whole script was played.
            answered = true;
        });
    }
    // Written by the helper and read by the test, hence atomic. A test that starts a second helper
    // must set it back to false first.
    std::atomic<bool> answered{false};
};

TEST_F(SaveFilesDialogTest, SavesTheSelectedDocumentsBeforeAProjectClose) {
    HWND b = OpenFile("b.bas", "b\r\n");
    OpenFile("quiet.bi", "q\r\n");
    HWND a = OpenFile("a.bas", "a\r\n");
    Append(a, "1\r\n");
    Append(b, "2\r\n");
    Seen seen;
    // The helper must be started before the dialog is shown, because ShowSaveFilesDialog blocks
    // until someone answers it.
    std::thread t = Answerer({kSaveFilesList, IDOK}, seen);  // "a.bas" unselected, OK
    const bool proceed = ShowSaveFilesDialog();
    // Join comes before the checks: only then are names and selected complete.
    t.join();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(proceed);
    // The files were opened as b, quiet, a, so the order of the list is not the order of the tabs.
    EXPECT_EQ(seen.names, (std::vector<std::string>{"a.bas", "b.bas"})) << "sorted, changed documents only";
    EXPECT_EQ(seen.selected, 2) << "all selected";
    EXPECT_EQ(ReadWholeFile(File("b.bas")), "b\r\n2\r\n");
    EXPECT_EQ(ReadWholeFile(File("a.bas")), "a\r\n") << "an unselected document is not saved";
}

TEST_F(SaveFilesDialogTest, CancelStopsTheProjectCloseAndDeselectAllSavesNothing) {
    HWND a = OpenFile("a.bas", "a\r\n");
    Append(a, "1\r\n");
    Seen seen;
    std::thread t = Answerer({IDCANCEL}, seen);
    // False tells the caller to stop the project close, and nothing has been written.
    EXPECT_FALSE(ShowSaveFilesDialog());
    t.join();
    EXPECT_EQ(ReadWholeFile(File("a.bas")), "a\r\n");

    // The first helper left this true; it is cleared so that the value belongs to the second one.
    answered = false;
    Seen again;
    std::thread u = Answerer({kSaveFilesDeselectAll, IDOK}, again);
    // OK with nothing selected still means go on: the user has chosen to drop the changes, which
    // is different from Cancel.
    EXPECT_TRUE(ShowSaveFilesDialog());
    u.join();
    EXPECT_EQ(ReadWholeFile(File("a.bas")), "a\r\n");

    // Nothing changed: no dialog, proceed.
    SendMessageA(a, EM_SETMODIFY, 0, 0);
    // No helper is running here, so a dialog that did show would wait for an answer that does not
    // come.
    EXPECT_TRUE(ShowSaveFilesDialog());
}

// ---- Backups -----------------------------------------------------------------------------------------

TEST_F(DocumentFilesTest, ThreeBackupGenerationsRotateInTheProjectsBakFolder) {
    ASSERT_TRUE(WriteWholeFile(File("demo.fbp"), "[Project]\r\n"));
    // The folder is created by the test because a save does not create it; without it no
    // generation would be written.
    ASSERT_TRUE(CreateDirectoryA(File("Bak").c_str(), nullptr));
    // Backups go beside the project file, so a project has to be set before the saves.
    SetProjectFilePath(File("demo.fbp").c_str());
    ProgramEditorRecords().options.Backups() = 3;
    HWND editor = OpenFile("a.bas", "v0\r\n");
    // Each save moves the text that was on disk into a(1). The first puts v0 there; by the fourth
    // a(1) to a(3) hold v3, v2 and v1, and v0 has been overwritten.
    for (int v = 1; v <= 4; ++v) {
        SendMessageA(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(("v" + std::to_string(v) + "\r\n").c_str()));
        // Marked by hand, so that the save does not depend on WM_SETTEXT setting the flag.
        SendMessageA(editor, EM_SETMODIFY, 1, 0);
        ASSERT_EQ(SaveCurrentDocument(), SaveOutcome::Saved) << v;
    }
    struct Case { const char* name; const char* want; };
    const Case cases[] = {
        {"a.bas", "v4\r\n"}, {"Bak\\a(1).bas", "v3\r\n"}, {"Bak\\a(2).bas", "v2\r\n"}, {"Bak\\a(3).bas", "v1\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadWholeFile(File(c.name)), c.want) << c.name;
    // Four saves with a count of 3 must not start a fourth generation.
    EXPECT_FALSE(test::FileExists(File("Bak\\a(4).bas")));
}

TEST_F(DocumentFilesTest, WithoutBakFolderOrBackupsOrProjectTheSaveStillHappens) {
    struct Case { bool project; bool bakFolder; int backups; const char* name; };
    const Case cases[] = {
        {true, false, 3, "nobak.bas"},  // the Bak folder is not created for the backup
        {true, true, 0, "none.bas"},
        {false, true, 3, "free.bas"},
    };
    for (const Case& c : cases) {
        // A new project folder for each row, apart from the folder of the document, so a backup
        // left by one row cannot be counted in the next.
        test::TempFolder project;
        if (c.bakFolder) CreateDirectoryA((project.path() + "\\Bak").c_str(), nullptr);
        // An empty path means that no project is open, even though a Bak folder exists in that
        // row.
        SetProjectFilePath(c.project ? (project.path() + "\\p.fbp").c_str() : "");
        ProgramEditorRecords().options.Backups() = c.backups;
        HWND editor = OpenFile(c.name, "old\r\n");
        Append(editor, "new\r\n");
        EXPECT_EQ(SaveCurrentDocument(), SaveOutcome::Saved) << c.name;
        EXPECT_EQ(ReadWholeFile(File(c.name)), "old\r\nnew\r\n") << c.name;
        // A missing backup is not reported either: the save goes through without any message.
        EXPECT_TRUE(Shown().empty()) << c.name << ": " << (Shown().empty() ? "" : Shown()[0].text);
        WIN32_FIND_DATAA found;
        // The search fails both when Bak is empty and when it does not exist, so one check covers
        // all three rows.
        HANDLE search = FindFirstFileA((project.path() + "\\Bak\\*.bas").c_str(), &found);
        EXPECT_EQ(search, INVALID_HANDLE_VALUE) << c.name << ": a backup was written";
        if (search != INVALID_HANDLE_VALUE) FindClose(search);
        CloseCurrentDocument();
    }
}

// ---- Exact round trips and unreadable files -------------------------------------------------------------

TEST_F(DocumentFilesTest, ScriptsAndBinaryFilesComeBackByteForByte) {
    // The script mixes CR LF, a lone LF and a lone CR, has bytes above 7F and no line end at the
    // close. Tidying up any of these on load or save would change the file.
    const std::string script =
        "#include \"res.h\"\r\n1000 DIALOGEX 0,0,100,50\nCAPTION \"\xC4\xD6\xDC caf\xE9\"\rBEGIN\r\n\tLTEXT \"x\",1,1,1,1,1\r\nEND";
    HWND rc = OpenFile("res.rc", script);
    ASSERT_TRUE(rc);
    // Marked as changed without an edit, so that the save has to write and any difference comes
    // from the round trip itself.
    SendMessageA(rc, EM_SETMODIFY, 1, 0);
    ASSERT_EQ(SaveCurrentDocument(), SaveOutcome::Saved);
    EXPECT_EQ(ReadWholeFile(File("res.rc")), script);

    std::string binary;
    // 37 is odd, so k * 37 takes each of the 256 byte values once in every 256 steps. The 600
    // bytes thus hold zeros, CR and LF, which a text path would cut or convert.
    for (int k = 0; k < 600; ++k) binary += static_cast<char>((k * 37) & 0xFF);
    WriteWholeFile(File("data.bin"), binary);
    // The second argument 1 asks for the hex editor; 0 is used elsewhere for a normal open.
    OpenDocument(File("data.bin").c_str(), 1);
    HWND hex = Current();
    ASSERT_EQ(GetDlgCtrlID(hex), 1300) << "Open as Hex makes a hex editor";
    SendMessageA(hex, EM_SETMODIFY, 1, 0);
    ASSERT_EQ(SaveCurrentDocument(), SaveOutcome::Saved);
    EXPECT_EQ(ReadWholeFile(File("data.bin")), binary);
}

TEST_F(DocumentFilesTest, AFileThatCannotBeReadIsReportedAndNotOpened) {
    ASSERT_TRUE(WriteWholeFile(File("held.bas"), "precious\r\n"));
    // A share mode of 0 makes any other attempt to open the file fail while the handle is held,
    // although the file exists and has content.
    HANDLE holder = CreateFileA(File("held.bas").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    OpenDocument(File("held.bas").c_str(), 0);
    CloseHandle(holder);
    // An empty tab under this name would be dangerous, because saving it would wipe the real
    // content.
    EXPECT_EQ(TabCount(), 0) << "no empty document stands in for the file";
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].text.find(File("held.bas")), std::string::npos);
    EXPECT_EQ(Shown()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));

    // A folder given as a file is no file either.
    Shown().clear();
    CreateDirectoryA(File("dir.bas").c_str(), nullptr);
    OpenDocument(File("dir.bas").c_str(), 0);
    EXPECT_EQ(TabCount(), 0);
    // The list was cleared above, so this one message belongs to the folder.
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(DocumentFilesTest, AMissingFileOpensEmptyUnderItsNameAndSavingCreatesIt) {
    const std::string path = File("fresh.bas");
    OpenDocument(path.c_str(), 0);
    ASSERT_EQ(TabCount(), 1);
    // A missing file is no error, unlike one that exists and cannot be read.
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(EditorText(Current()), "");
    Append(Current(), "Print\r\n");
    // The document has a name from the start, so the save needs no dialog.
    EXPECT_EQ(SaveCurrentDocument(), SaveOutcome::Saved);
    EXPECT_EQ(ReadWholeFile(path), "Print\r\n");
}

// ---- Outside changes ---------------------------------------------------------------------------------

void TouchLater(const std::string& path, const std::string& bytes) { ASSERT_TRUE(WriteFromOutside(path, bytes)); }

TEST_F(DocumentFilesTest, AFileChangedOutsideAsksOnceAndReloads) {
    HWND editor = OpenFile("out.bas", "before\r\n");
    // The time stored on opening still matches the disk, so this first check must stay quiet.
    CheckOutsideChanges(main);
    EXPECT_TRUE(Shown().empty()) << "nothing changed";

    TouchLater(File("out.bas"), "after\r\n");
    // Laid down before the check, which shows its question and waits inside the call.
    Answer(IDYES);
    CheckOutsideChanges(main);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, File("out.bas") + "\rFile changed outside editor!\rReopen the file?");
    EXPECT_EQ(Shown()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
    EXPECT_EQ(EditorText(editor), "after\r\n");
    // After the reload the text equals the file, so the document must not count as changed.
    EXPECT_FALSE(Modified(editor));
    EXPECT_EQ(Program().timer.outsideCheck, 10) << "the countdown restarts";
    CheckOutsideChanges(main);
    EXPECT_EQ(Shown().size(), 1u) << "each change is asked once";

    // No keeps the editor's text, and is not asked again either.
    TouchLater(File("out.bas"), "third\r\n");
    Shown().clear();
    Answer(IDNO);
    // Checked twice on purpose: the first call asks and stores the new time despite the No, and
    // the second finds nothing new.
    CheckOutsideChanges(main);
    CheckOutsideChanges(main);
    EXPECT_EQ(Shown().size(), 1u);
    // The disk now holds "third" while the editor still shows the text of the first reload.
    EXPECT_EQ(EditorText(editor), "after\r\n");
}

TEST_F(DocumentFilesTest, TheProgramsOwnSaveAsksNothing) {
    HWND editor = OpenFile("own.bas", "a\r\n");
    Append(editor, "b\r\n");
    // Set to a value other than 10, so that the check after the save proves the countdown was
    // started afresh.
    Program().timer.outsideCheck = 3;
    ASSERT_EQ(SaveCurrentDocument(), SaveOutcome::Saved);
    EXPECT_EQ(Program().timer.outsideCheck, 10) << "the check is postponed";
    // The save also stored the new file time, so even a check right after it finds no difference.
    CheckOutsideChanges(main);
    EXPECT_TRUE(Shown().empty());

    // A deleted file is not asked about.
    DeleteFileA(File("own.bas").c_str());
    // With the file gone the probe has no time to compare, so there is no question and the
    // document stays open.
    CheckOutsideChanges(main);
    EXPECT_TRUE(Shown().empty());
}

// ---- The Open dialog ---------------------------------------------------------------------------------

TEST_F(DocumentFilesTest, OpenTakesOneOrSeveralFilesAndRemembersTheirFolder) {
    WriteWholeFile(File("x.bas"), "x\r\n");
    WriteWholeFile(File("y.txt"), "y\r\n");
    WriteWholeFile(File("z.rc"), "z\r\n");
    // Set to a known folder first, so that both its use as the starting folder and its replacement
    // afterwards can be seen.
    MainWindow().lastFolder = "C:\\";
    ChooseName(File("x.bas"));
    SendMessageA(main, WM_COMMAND, CMD_OPEN, 0);
    EXPECT_EQ(g_dialog.initialFolder, "C:\\");
    EXPECT_TRUE(g_dialog.flags & OFN_ALLOWMULTISELECT);
    EXPECT_TRUE(g_dialog.flags & OFN_FILEMUSTEXIST);
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"x.bas"});
    // Stored without a closing backslash, as the path of the test folder is.
    EXPECT_EQ(MainWindow().lastFolder, folder.path());

    // Several: the folder, then the names; x.bas is open already and is not opened twice.
    ChooseName(folder.path() + std::string("\0x.bas\0y.txt\0z.rc", 18));
    // The buffer holds the folder, then the names, each behind a zero. The length 18 is 17
    // characters plus the zero that closes the literal; without an explicit length the string
    // would end at its first zero.
    SendMessageA(main, WM_COMMAND, CMD_OPEN, 0);
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"x.bas", "y.txt", "z.rc"}));
    // The files are opened in the order of the selection, so the last one is current.
    EXPECT_EQ(EditorText(Current()), "z\r\n");
    EXPECT_EQ(MainWindow().lastFolder, folder.path());

    // Open as Hex.
    ChooseName(File("y.txt"));
    // y.txt is still open as text, and a file already open is not opened again, so its tab is
    // closed before the hex editor is asked for.
    CloseSeveralDocuments(CloseSeveralFlags{false, false, true}, nullptr);
    SendMessageA(main, WM_COMMAND, CMD_OPEN_AS_HEX, 0);
    EXPECT_EQ(GetDlgCtrlID(Current()), 1300);

    // A drive root keeps its backslash.
    ChooseName("C:\\nothing-here.bas");
    g_dialog.answer = true;
    SendMessageA(main, WM_COMMAND, CMD_OPEN, 0);
    // "C:" without the backslash means the current folder of that drive, not its root, so the
    // usual trimming must stop short here.
    EXPECT_EQ(MainWindow().lastFolder, "C:\\");
}

// ---- The [Open] hand-over ----------------------------------------------------------------------------

TEST_F(DocumentFilesTest, AFileNamedInOpenGoesToItsProgram) {
    const std::string marker = File("handed.txt");
    const std::string batch = File("viewer.bat");
    // The batch file stands in for a viewer: it writes its first argument to the marker file, so
    // the test can see both that it ran and what it was given.
    ASSERT_TRUE(WriteWholeFile(batch, "@echo %1>\"" + marker + "\"\r\n"));
    // The first entry does not list .xyz, so the lookup has to go on to the second.
    WritePrivateProfileStringA("Open", "1", ".bmp.,mspaint.exe", SettingsFilePath());
    WritePrivateProfileStringA("Open", "2", (".xyz.pic.," + batch).c_str(), SettingsFilePath());
    WriteWholeFile(File("archive.tar.xyz"), "data");
    // The last extension decides, so "archive.tar.xyz" is looked up as .xyz and not as .tar.
    OpenDocument(File("archive.tar.xyz").c_str(), 0);
    EXPECT_EQ(TabCount(), 0) << "the file is not opened in an editor";
    // The program runs in a process of its own and OpenDocument does not wait for its output, so
    // the test polls for up to 20 seconds while messages keep flowing.
    EXPECT_TRUE(test::PumpUntil([&] { return test::FileExists(marker); }, 20000)) << "the program was not started";
    // The redirection creates the marker before echo has written to it, so existence alone is not
    // enough. The result is not checked here, as the next line fails anyway if the text did not
    // arrive.
    test::PumpUntil([&] { return ReadWholeFile(marker).find("xyz") != std::string::npos; }, 5000);
    // The path must arrive in quotes, otherwise one with spaces would be split into several
    // arguments.
    EXPECT_NE(ReadWholeFile(marker).find("\"" + File("archive.tar.xyz") + "\""), std::string::npos) << ReadWholeFile(marker);
}

// ---- Text for searches --------------------------------------------------------------------------------

TEST_F(DocumentFilesTest, TheTextOfADocumentComesFromItsEditorOrItsFile) {
    HWND editor = OpenFile("open.bas", "on disk\r\n");
    Append(editor, "typed\r\n");
    std::string upper = File("open.bas");
    // Converts the string in place. The upper-case path must still find the open tab, as Windows
    // paths ignore case.
    CharUpperA(upper.data());
    // The unsaved line proves that the editor's text is used and not the file. The "?" makes a
    // missing result show up as a plain mismatch.
    EXPECT_EQ(DocumentText(upper.c_str()).value_or("?"), "on disk\r\ntyped\r\n");
    WriteWholeFile(File("wide.bi"), Unicode("wide\nline"));
    // Not open in a tab, so it is read from disk, with the mark removed and the lone LF turned
    // into CR LF as when opening it.
    EXPECT_EQ(DocumentText(File("wide.bi").c_str()).value_or("?"), "wide\r\nline");
    // No value rather than empty text, so that a search can tell a missing file from an empty one.
    EXPECT_FALSE(DocumentText(File("missing.bi").c_str()).has_value());
}

}  // namespace
}  // namespace corvane
