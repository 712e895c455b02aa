// Loading and saving documents, the save prompts and dialogs, and the outside-change check.
#include "documents/document_files.h"

#include <richedit.h>

#include <string>
#include <vector>

#include "addins/addin_manager.h"
#include "app/command_ui.h"
#include "app/main_window.h"
#include "app/program.h"
#include "corvane_controls.h"
#include "documents/core/backup_plan.h"
#include "documents/core/file_kind.h"
#include "documents/editor_windows.h"
#include "documents/hex_loading.h"
#include "documents/message_box.h"
#include "documents/project_links.h"
#include "documents/tab_strip.h"
#include "lang/core/language.h"
#include "options/editor_settings.h"

namespace corvane {
namespace {

using namespace controls;

// Moves document text between files and editor controls, and asks the user where a save, a close
// or an outside change needs an answer. The different save commands all end in SaveDocument, which
// streams the control to disk, records the file time, clears the modified flag and then calls the
// add-ins. The tab's lastWrite links the parts: loading and saving store it, and
// CheckOutsideChanges compares it with the disk. Dialogs run messages, so code that continues
// after one looks its tab up again by editor handle.
constexpr int kTextWantToSave = 3006;
constexpr int kTextChangedOutside = 3007;
constexpr int kTextReopen = 3008;
constexpr int kOutsideCheckTicks = 10;
// Negative, so that PostponeOutsideCheck leaves a held countdown alone.
constexpr int kOutsideCheckHeld = -1;
// The editor style bit the controls library gives the project's resource-name export file.
constexpr LONG_PTR kExportFileStyle = 0x100;

// The dialogs are called through these pointers so that they can be replaced; the setters at the
// end never store null, so the calls need no test.
FileDialogFunction g_saveDialog = GetSaveFileNameA;
FileDialogFunction g_openDialog = GetOpenFileNameA;

bool IsCodePath(const char* path) { return FileKindOf(path, ProgramEditorRecords().codeFiles) == kFileCode; }

// Puts the countdown back to 10 ticks, unless it is negative, as it is while CheckOutsideChanges
// holds it during a question.
void PostponeOutsideCheck() {
    int& countdown = Program().timer.outsideCheck;
    if (countdown >= 0) countdown = kOutsideCheckTicks;
}

// Asks for the length first and then for the text. The control may copy fewer characters than it
// announced, so the string is cut to the count that came back, which also drops the extra place
// for the terminating zero.
std::string EditorText(HWND editor) {
    const LRESULT length = SendMessageA(editor, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT got = SendMessageA(editor, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(got < 0 ? 0 : (got > length ? length : got)));
    return text;
}

// Sets the export style bit when path names the open project's resource export file, letter case
// ignored. Without an open project, or a link that supplies the name, the style stays as it is.
void MarkExportFile(HWND editor, const char* path) {
    if (!ProjectFileIsOpen() || !Links().resourceExportFile) return;
    const std::string exportFile = Links().resourceExportFile();
    if (exportFile.empty() || lstrcmpiA(exportFile.c_str(), path) != 0) return;
    SetWindowLongPtrA(editor, GWL_STYLE, GetWindowLongPtrA(editor, GWL_STYLE) | kExportFileStyle);
}

// Every value other than Yes and No counts as Cancel, including 0, which a Windows message box
// returns when it fails, so an unanswered question never discards changes.
PromptAnswer AnswerOf(int button) {
    if (button == IDYES) return PromptAnswer::Yes;
    if (button == IDNO) return PromptAnswer::No;
    return PromptAnswer::Cancel;
}

// A document made current (shown, its tab selected, the title refreshed) before its Save As dialog, so the
// user sees which document the dialog names.
SaveOutcome SaveAsAt(HWND editor) {
    ActivateDocument(editor);
    return SaveCurrentDocumentAs();
}

// Saves one tab from its record. An untitled one is made current first, because the Save As path
// works on the current document; a named one is saved without being activated.
SaveOutcome SaveTab(const EditTab& tab) {
    HWND editor = EditorOf(&tab);
    if (IsUntitled(tab.path)) return SaveAsAt(editor);
    const std::string path = tab.path;  // the record may be renamed while it saves
    return SaveDocument(editor, path.c_str());
}

// ---- Save As template 1400 --------------------------------------------------------------------------

UINT_PTR CALLBACK SaveAsHook(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    switch (msg) {
        case WM_INITDIALOG: {
            // With WM_INITDIALOG, lp points to the request built in AskSaveAsName, and lCustData
            // carries the address of its SaveAsUnicode record. The address is kept in DWLP_USER
            // for later clicks and stays valid because the caller waits until the dialog ends.
            const auto* request = reinterpret_cast<const OPENFILENAMEA*>(lp);
            auto* unicode = request ? reinterpret_cast<SaveAsUnicode*>(request->lCustData) : nullptr;
            SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(unicode));
            CheckDlgButton(dialog, kSaveAsUnicodeBox, unicode && unicode->ticked ? BST_CHECKED : BST_UNCHECKED);
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wp) == kSaveAsUnicodeBox && HIWORD(wp) == BN_CLICKED) {
                // Each click is stored at once, so the record is current when the dialog closes.
                // After a cancel the caller gets an empty name and does not use it.
                if (auto* unicode = reinterpret_cast<SaveAsUnicode*>(GetWindowLongPtrA(dialog, DWLP_USER)))
                    unicode->ticked = IsDlgButtonChecked(dialog, kSaveAsUnicodeBox) == BST_CHECKED;
            }
            return 0;
        default: return 0;
    }
}

// Answers the chosen name, or "" when the dialog was cancelled.
std::string AskSaveAsName(HWND owner, const char* initial, SaveAsUnicode& unicode) {
    char name[MAX_PATH] = {};
    lstrcpynA(name, initial ? initial : "", MAX_PATH);
    OPENFILENAMEA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.hInstance = Program().instance;
    request.lpstrFilter = kDocumentFileFilter;
    request.nFilterIndex = 1;
    request.lpstrFile = name;
    request.nMaxFile = MAX_PATH;
    request.lpstrDefExt = "bas";
    request.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLETEMPLATE |
                    OFN_ENABLEHOOK;
    request.lpTemplateName = MAKEINTRESOURCEA(kSaveAsTemplate);
    request.lpfnHook = SaveAsHook;
    request.lCustData = reinterpret_cast<LPARAM>(&unicode);
    // The dialog also answers false on an error, such as a chosen name that does not fit the
    // buffer, so that counts as cancelled too.
    if (!g_saveDialog(&request)) return {};
    name[MAX_PATH - 1] = '\0';
    return name;
}

// ---- Save Files dialog 5000 -------------------------------------------------------------------------

bool AnyDocumentModified() {
    const int count = TabCount();
    for (int k = 0; k < count; ++k)
        if (DocumentModified(EditorOf(TabAt(k)))) return true;
    return false;
}

void FillSaveFilesList(HWND list) {
    const int count = TabCount();
    for (int k = 0; k < count; ++k) {
        const EditTab* tab = TabAt(k);
        if (!tab || !DocumentModified(EditorOf(tab))) continue;
        const std::string name(FileNameOf(tab->path));
        // LB_ADDSTRING answers the position where the item landed. In a sorted list that differs
        // from the order of adding, so the tab index is attached as item data at that position.
        const LRESULT item = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        if (item >= 0) SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(item), k);
    }
    // An index of -1 applies to every item, so the dialog opens with all modified documents
    // selected.
    SendMessageA(list, LB_SETSEL, TRUE, -1);
}

// Saves the selected documents; false ends the dialog with cancelled (a cancelled Save As or a failed
// save keeps every document open).
bool SaveSelectedFiles(HWND list) {
    const LRESULT items = SendMessageA(list, LB_GETCOUNT, 0, 0);
    std::vector<HWND> editors;
    for (LRESULT k = 0; k < items; ++k) {
        // LB_GETSEL gives a positive number for a selected item, 0 for an unselected one and -1 on
        // an error; the last two are skipped.
        if (SendMessageA(list, LB_GETSEL, static_cast<WPARAM>(k), 0) <= 0) continue;
        const int index = static_cast<int>(SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(k), 0));
        if (HWND editor = EditorOf(TabAt(index))) editors.push_back(editor);
    }
    // By editor, since a Save As renames a tab and the list is sorted by name, not by tab.
    for (HWND editor : editors) {
        const EditTab* tab = TabOf(editor);
        // A Save As for an earlier document runs messages, so a document closed in the meantime is
        // passed over.
        if (!tab) continue;
        if (!SaveFilesContinues(SaveTab(*tab))) return false;
    }
    return true;
}

// Remembers where the dialog stood, so that WM_INITDIALOG can put it there the next time, and then
// ends it with the given result.
void EndSaveFiles(HWND dialog, INT_PTR result) {
    RECT r{};
    if (GetWindowRect(dialog, &r)) {
        Program().winpos.SaveFilesLeft() = r.left;
        Program().winpos.SaveFilesTop() = r.top;
    }
    EndDialog(dialog, result);
}

// The dialog ends with 0 when OK has worked through the selection, and with 1 for Cancel, for
// closing the window or for a save that stopped the run. The catch is needed because Windows calls
// this function and it is noexcept: an exception that left it would end the program.
INT_PTR CALLBACK SaveFilesProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    try {
        switch (msg) {
            case WM_INITDIALOG: {
                const Winpos& pos = Program().winpos;
                SetWindowPos(dialog, nullptr, pos.SaveFilesLeft(), pos.SaveFilesTop(), 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                FillSaveFilesList(GetDlgItem(dialog, kSaveFilesList));
                return TRUE;
            }
            case WM_COMMAND:
                switch (LOWORD(wp)) {
                    case kSaveFilesSelectAll:
                        SendDlgItemMessageA(dialog, kSaveFilesList, LB_SETSEL, TRUE, -1);
                        return TRUE;
                    case kSaveFilesDeselectAll:
                        SendDlgItemMessageA(dialog, kSaveFilesList, LB_SETSEL, FALSE, -1);
                        return TRUE;
                    case IDOK:
                        // With nothing selected there is nothing to stop the run, so OK ends with
                        // 0 and the close goes on without saving.
                        EndSaveFiles(dialog, SaveSelectedFiles(GetDlgItem(dialog, kSaveFilesList)) ? 0 : 1);
                        return TRUE;
                    case IDCANCEL:
                        EndSaveFiles(dialog, 1);
                        return TRUE;
                    default: return FALSE;
                }
            case WM_CLOSE:
                EndSaveFiles(dialog, 1);
                return TRUE;
            default: return FALSE;
        }
    } catch (...) {
        return FALSE;
    }
}

}  // namespace

// ---- Loading ---------------------------------------------------------------------------------------

bool DocumentModified(HWND editor) {
    if (!editor || !IsWindow(editor)) return false;
    // The resource editor has a message of its own for the modified flag; the other editor kinds
    // answer the rich edit message.
    if (EditorKindId(editor) == kResourceEditorId) return SendMessageA(editor, RSM_GETMODIFY, 0, 0) != 0;
    return SendMessageA(editor, EM_GETMODIFY, 0, 0) != 0;
}

// Replaces the editor's text with bytes already in memory. The MemoryStream can live on the stack
// because EM_STREAMIN returns only after the last callback. The modified flag and the change
// record are reset after the stream, so that loading does not leave the document marked as
// changed.
void LoadDocumentBytes(HWND editor, const char* path, std::string_view bytes) {
    if (!editor || !path) return;
    SendMessageA(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    MemoryStream stream{bytes, 0};
    EDITSTREAM es{};
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&stream);
    es.pfnCallback = StreamFromMemory;
    SendMessageA(editor, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    SendMessageA(editor, EM_SETMODIFY, 0, 0);
    SendMessageA(editor, EDM_RESETCHANGES, 0, 0);
    if (!IsHexEditor(editor) && IsCodePath(path)) {
        // The comment markers are set before the rescan so that it already works with them.
        SendMessageA(editor, EDM_SETCOMMENTBLOCK, reinterpret_cast<WPARAM>("/'"), reinterpret_cast<LPARAM>("'/"));
        SendMessageA(editor, EDM_RESCAN, 0, 0);
        RefreshChangedOutlines();
    }
    MarkExportFile(editor, path);
}

void ReportUnreadable(const char* path, const DocumentRead& read) {
    ShowDocumentMessage(std::string(path ? path : "") + "\r\n" + DescribeReadFailure(read), MB_OK | MB_ICONERROR);
}

// Answers true only when the file's content reached the editor. A missing file gives false without
// a message, while other read failures are reported here. The tab's lastWrite is stored only after
// success, so it belongs to the text that was loaded.
bool LoadDocument(HWND editor, const char* path) {
    if (!editor || !path) return false;
    if (IsHexEditor(editor)) {
        // Read by the editor itself, so a big binary is not held twice while it opens; on failure the
        // editor keeps what it has, as a text editor does.
        const DocumentRead read = StreamFileIntoHexEditor(editor, path);
        if (read.status == ReadStatus::Missing) return false;
        if (read.status != ReadStatus::Ok) {
            ReportUnreadable(path, read);
            return false;
        }
        if (EditTab* tab = TabOf(editor)) tab->lastWrite = read.lastWrite;
        return true;
    }
    const DocumentRead read = ReadDocumentFile(path);
    if (read.status == ReadStatus::Missing) return false;
    if (read.status != ReadStatus::Ok) {
        ReportUnreadable(path, read);
        return false;
    }
    LoadDocumentBytes(editor, path, read.bytes);
    if (EditTab* tab = TabOf(editor)) tab->lastWrite = read.lastWrite;
    return true;
}

// ---- Saving ----------------------------------------------------------------------------------------

SaveOutcome SaveDocument(HWND editor, const char* path) {
    if (!editor || !IsWindow(editor) || !path) return SaveOutcome::Failed;
    const bool hex = IsHexEditor(editor);
    const std::string projectFolder = ProjectFolder();
    const int backups = ClampBackupCount(ProgramEditorRecords().options.Backups());
    // Postponed before and after the write, so the outside check does not come due while the file
    // already has a new time and the tab still holds the old one.
    PostponeOutsideCheck();
    // The callback receives the open file and streams the control's text into it; a nonzero
    // dwError makes it answer false. When there is no project folder, the backup count passed is 0
    // whatever the options say.
    const DocumentSave saved =
        SaveDocumentWithBackups(path, projectFolder.c_str(), projectFolder.empty() ? 0 : backups, [editor](HANDLE file) {
            EDITSTREAM es{};
            es.dwCookie = reinterpret_cast<DWORD_PTR>(file);
            es.pfnCallback = StreamToFile;
            SendMessageA(editor, EM_STREAMOUT, SF_TEXT, reinterpret_cast<LPARAM>(&es));
            return es.dwError == 0;
        });
    PostponeOutsideCheck();
    if (!saved.ok) {
        ShowDocumentMessage(std::string(path) + "\r\n" + DescribeSaveFailure(saved), MB_OK | MB_ICONERROR);
        return SaveOutcome::Failed;
    }
    // Without the new time, CheckOutsideChanges would take this program's own write for a change
    // made outside.
    if (EditTab* tab = TabOf(editor)) tab->lastWrite = saved.lastWrite;
    // The path being saved to decides, so a document that gets a code file name through Save As
    // becomes a code editor here.
    if (!hex && IsCodePath(path)) {
        MakeCodeEditor(editor);
        RefreshChangedOutlines();
    }
    // Reached only after a successful write; a failed save returns earlier and leaves the document
    // marked as modified.
    SendMessageA(editor, EM_SETMODIFY, 0, 0);
    if (!hex) SendMessageA(editor, EDM_RESETCHANGES, 1, 0);
    // The hook comes last, when the file time and the modified flag already describe the saved
    // document.
    CallAddins(Program().mainWindow, HOOK_FILESAVED, reinterpret_cast<WPARAM>(editor), reinterpret_cast<LPARAM>(path),
               HookBit(HOOK_FILESAVED));
    return SaveOutcome::Saved;
}

SaveOutcome SaveCurrentDocumentAs(HWND owner) {
    ProgramState& program = Program();
    HWND editor = program.currentEditor;
    // Having no current document is answered like a cancelled dialog, so a close that asked for
    // the save does not proceed.
    if (!editor || TabIndexOf(editor) < 0) return SaveOutcome::SaveAsCancelled;
    const bool wasUnicode = SendMessageA(editor, EDM_GETUNICODE, 0, 0) == 1;
    SaveAsUnicode unicode{wasUnicode};
    const std::string name = AskSaveAsName(owner ? owner : GetDialogOwner(), program.currentFile, unicode);
    if (name.empty()) return SaveOutcome::SaveAsCancelled;
    // Another tab's file would be written over behind that tab's back, and its next save would undo
    // this one.
    if (HWND holder = FindDocument(name.c_str(), false); holder && holder != editor) {
        ShowDocumentMessage(name + "\r\nThe file is open in another tab.", MB_OK | MB_ICONERROR);
        return SaveOutcome::Failed;
    }
    // The chosen form has to be set before the save, since SaveDocument streams the text out of
    // the control.
    SendMessageA(editor, EDM_SETUNICODE, unicode.ticked ? 1 : 0, 0);
    const SaveOutcome outcome = SaveDocument(editor, name.c_str());
    if (outcome != SaveOutcome::Saved) {
        // The document keeps its old name and form: nothing was written under the new one.
        SendMessageA(editor, EDM_SETUNICODE, wasUnicode ? 1 : 0, 0);
        return outcome;
    }
    // currentFile and RenameCurrentTab belong to whichever document is current. If another one
    // became current during the save, changing them would put this name on the wrong tab.
    if (program.currentEditor == editor) {
        lstrcpynA(program.currentFile, name.c_str(), MAX_PATH);
        RenameCurrentTab();
    }
    if (program.mainWindow) UpdateWindowTitle(program.mainWindow);
    RequestRefresh();
    return outcome;
}

SaveOutcome SaveCurrentDocument() {
    ProgramState& program = Program();
    HWND editor = program.currentEditor;
    if (!editor || TabIndexOf(editor) < 0) return SaveOutcome::SaveAsCancelled;
    SetFocus(editor);
    const std::string path = program.currentFile;
    const SaveOutcome outcome = IsUntitled(path) ? SaveCurrentDocumentAs() : SaveDocument(editor, path.c_str());
    ReportModifiedStates();
    return outcome;
}

// Collects the modified editors first and looks up each tab again before saving it, because a Save
// As dialog runs messages and tabs may change meanwhile. Neither a failure nor a cancel ends the
// loop, and only the cancels are returned: one failure and one cancelled Save As among three
// documents give 1.
int SaveAllDocuments() {
    SaveAllTally tally;
    std::vector<HWND> editors;
    const int count = TabCount();
    for (int k = 0; k < count; ++k)
        if (HWND editor = EditorOf(TabAt(k)); DocumentModified(editor)) editors.push_back(editor);
    for (HWND editor : editors)
        if (const EditTab* tab = TabOf(editor)) tally.Add(SaveTab(*tab));
    ReportModifiedStates();
    return tally.saveAsCancelled;
}

// Answers whether the close may go on. No document, or an unmodified one, passes without a
// question; No passes without saving; Yes passes only if the save succeeded; Cancel stops the
// close.
bool AskToSaveCurrent() {
    ProgramState& program = Program();
    HWND editor = program.currentEditor;
    if (!editor || !NeedsSavePrompt(DocumentModified(editor))) return true;
    const int button = ShowDocumentMessage(GetInternalString(kTextWantToSave), MB_YESNOCANCEL | MB_ICONQUESTION);
    const std::string path = program.currentFile;
    const SaveStep step = StepForAnswer(AnswerOf(button), IsUntitled(path));
    // The initial value does not matter for the steps Nothing and Cancel, since CloseMayProceed
    // looks at the outcome only for the two saving steps.
    SaveOutcome outcome = SaveOutcome::Saved;
    if (step == SaveStep::Save) outcome = SaveDocument(editor, path.c_str());
    if (step == SaveStep::SaveAs) outcome = SaveCurrentDocumentAs();
    return CloseMayProceed(step, outcome);
}

bool ShowSaveFilesDialog() {
    // With nothing modified the close goes on at once, without showing an empty list.
    if (!AnyDocumentModified()) return true;
    const INT_PTR result =
        DialogBoxParamA(Program().instance, MAKEINTRESOURCEA(kSaveFilesDialog), GetDialogOwner(), SaveFilesProc, 0);
    // A dialog that could not be shown saved nothing: closing now would lose the changes.
    return result == 0;
}

// Tells the add-ins about tabs whose modified state differs from the one last reported, which is
// remembered in the tab's flags.
void ReportModifiedStates() {
    HWND main = Program().mainWindow;
    const int count = TabCount();
    for (int k = 0; k < count; ++k) {
        EditTab* tab = TabAt(k);
        if (!tab) continue;
        const ModifiedReport report = ReportModifiedState(tab->flags, DocumentModified(EditorOf(tab)));
        if (!report.raiseHook) continue;
        // Stored before the hook is called, so if an add-in's reaction leads back here, the same
        // change is not reported twice.
        tab->flags = report.flags;
        CallAddins(main, HOOK_MODIFIED, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(tab), HookBit(HOOK_MODIFIED));
    }
}

// ---- Outside changes -------------------------------------------------------------------------------

void CheckOutsideChanges(HWND mainWindow) {
    // The question's message box runs the timer on; a second pass must not start inside the first.
    static bool running = false;
    if (running) return;
    running = true;
    // The destructor clears the flag on every way out, exceptions included; otherwise one failed
    // pass would end the checks for the rest of the run.
    struct Done {
        ~Done() { running = false; }
    } done;
    (void)mainWindow;
    ProgramState& program = Program();
    // The count is read again on each round, since tabs can be closed while a question is showing.
    for (int k = 0; k < TabCount(); ++k) {
        EditTab* tab = TabAt(k);
        if (!tab) continue;
        const std::string path = tab->path;
        const OutsideChange change = CheckOutsideChange(path, tab->lastWrite, ProbeFile(path.c_str()));
        if (!change.ask) continue;
        HWND editor = EditorOf(tab);
        // Holding the countdown at a negative value also keeps a save made during the question
        // from restarting it.
        program.timer.outsideCheck = kOutsideCheckHeld;
        const std::string text =
            path + "\r" + GetInternalString(kTextChangedOutside) + "\r" + GetInternalString(kTextReopen);
        const int button = ShowDocumentMessage(text, MB_YESNO | MB_ICONWARNING);
        // Messages ran while the question was up: the document may have been closed or renamed.
        tab = TabOf(editor);
        if (!tab || lstrcmpiA(tab->path, path.c_str()) != 0) continue;
        // Stored for both answers, so a No is not followed by the same question again. After a
        // Yes, a successful load replaces it with the time that belongs to the bytes it read.
        tab->lastWrite = change.newTime;
        if (button == IDYES && LoadDocument(editor, path.c_str())) {
            if (ProjectFileIsOpen() && Links().restoreFileInfo && !IsHexEditor(editor))
                Links().restoreFileInfo(editor, path.c_str());
        }
    }
    // Restarted only if it is still held, so a different value set in the meantime stays.
    if (program.timer.outsideCheck == kOutsideCheckHeld) program.timer.outsideCheck = kOutsideCheckTicks;
}

// An open document answers with the text in its editor, unsaved edits included; the disk is read
// only when no tab has this path. Paths are compared as written apart from letter case, so another
// spelling of the same file goes to the disk.
std::optional<std::string> DocumentText(const char* path) {
    if (!path || !*path) return std::nullopt;
    const int count = TabCount();
    for (int k = 0; k < count; ++k) {
        const EditTab* tab = TabAt(k);
        if (tab && lstrcmpiA(tab->path, path) == 0) return EditorText(EditorOf(tab));
    }
    return ReadDocumentText(path);
}

// Returns the function that was in place, so that a caller can put it back later; null selects the
// Windows dialog again.
FileDialogFunction SetSaveFileDialog(FileDialogFunction dialog) {
    FileDialogFunction previous = g_saveDialog;
    g_saveDialog = dialog ? dialog : GetSaveFileNameA;
    return previous;
}

FileDialogFunction SetOpenFileDialog(FileDialogFunction dialog) {
    FileDialogFunction previous = g_openDialog;
    g_openDialog = dialog ? dialog : GetOpenFileNameA;
    return previous;
}

// g_openDialog is visible only in this source file, so code elsewhere reaches the current open
// dialog through this call.
BOOL RunOpenFileDialog(OPENFILENAMEA* request) { return g_openDialog(request); }

}  // namespace corvane
