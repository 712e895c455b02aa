// The tab strip as the list of open documents, and what happens to the editors as tabs come and go.
#include "documents/tab_strip.h"

#include <commctrl.h>

#include <new>
#include <string>

#include "addins/addin_manager.h"
#include "app/command_ui.h"
#include "app/core/commands.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/settings_file.h"
#include "corvane_controls.h"
#include "documents/core/file_kind.h"
#include "documents/core/tab_image.h"
#include "documents/document_files.h"
#include "documents/editor_windows.h"
#include "documents/file_io.h"
#include "documents/project_links.h"
#include "options/editor_settings.h"

namespace corvane {
namespace {

using namespace controls;

// Each item of the tab strip carries a heap-allocated EditTab, and the functions here find a
// document by walking those items, so no second list has to be kept in step. AddDocument makes the
// record, appends the item and activates it; ActivateDocument makes an editor current and swaps
// the visible panes; CloseTabAt runs the hooks, retires the editor and frees the record. The
// public closing functions decide which tabs go and what becomes current afterwards. Mouse
// messages reach the same functions through a subclass procedure, and the current editor and path
// live in the shared ProgramState.
WNDPROC g_tabStripProc = nullptr;
// Index of the tab last pressed with the left button, -1 before the first press; it follows the
// tab as a drag moves it.
int g_dragSource = -1;

HWND MainWindowHandle() { return Program().mainWindow; }

HWND ChildOfMain(int id) {
    HWND main = MainWindowHandle();
    return main ? GetDlgItem(main, id) : nullptr;
}

bool TabStripShown() { return Program().winpos.Shows(kViewTabStrip); }

// The history holds tab indexes, and a deleted item shifts the indexes behind it, so both go back
// to -1 instead of naming a different document.
void ResetTabHistory() {
    Program().timer.currentTab = -1;
    Program().timer.previousTab = -1;
}

// The outline owner of a document: its project file number while a project is open, else its editor.
WPARAM OutlineOwner(HWND editor) {
    if (!editor) return 0;
    if (ProjectFileIsOpen()) return static_cast<WPARAM>(OwnerNumberOf(editor));
    return reinterpret_cast<WPARAM>(editor);
}

void RefreshOutlineList() {
    if (HWND pane = ChildOfMain(IDC_PROPERTY)) SendMessageA(pane, PRM_REFRESH, 0, 0);
}

void RefreshTitleAndMenus() {
    if (HWND main = MainWindowHandle()) UpdateWindowTitle(main);
    RequestRefresh();
}

int HitTab(HWND strip, LPARAM lp) {
    TCHITTESTINFO hit{};
    // The cast to short keeps the sign: a pointer one pixel left of the strip arrives as 0xFFFF
    // and must become -1, not 65535.
    hit.pt.x = static_cast<short>(LOWORD(lp));
    hit.pt.y = static_cast<short>(HIWORD(lp));
    return static_cast<int>(SendMessageA(strip, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

TabSpan SpanOf(HWND strip, int index) {
    RECT r{};
    SendMessageA(strip, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return {r.left, r.right};
}

// The item moves as a whole: text, image and its EditTab, deleted and inserted at the new index.
void MoveTab(HWND strip, int from, int to) {
    char text[kPathCapacity] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    if (!SendMessageA(strip, TCM_GETITEMA, static_cast<WPARAM>(from), reinterpret_cast<LPARAM>(&item))) return;
    const bool wasSelected = SelectedTab() == from;
    // The deletion removes only the strip's item; the EditTab pointer survives in item and goes
    // back in. Since later items slide down first, the target is the final index: moving 0 to 2 in
    // A B C leaves B C, then gives B C A.
    SendMessageA(strip, TCM_DELETEITEM, static_cast<WPARAM>(from), 0);
    item.pszText = text;
    SendMessageA(strip, TCM_INSERTITEMA, static_cast<WPARAM>(to), reinterpret_cast<LPARAM>(&item));
    if (wasSelected) SendMessageA(strip, TCM_SETCURSEL, static_cast<WPARAM>(to), 0);
}

void ActivateAndFocus(int index) {
    if (EditTab* tab = TabAt(index)) {
        ActivateDocument(EditorOf(tab));
        FocusCurrentEditor();
    }
}

void ForgetEditorEverywhere(HWND editor) {
    ProgramState& program = Program();
    if (program.currentEditor == editor) program.currentEditor = nullptr;
    if (program.lowerEditor == editor) program.lowerEditor = nullptr;
    // A pinned editor that is gone ends Dual Pane; a handle left behind could name a later window.
    if (program.pinnedEditor == editor) program.pinnedEditor = nullptr;
}

// Steps 3 to 5 of a close: hooks and project state, the editor destroyed (its return-stack entries
// forgotten first), the record freed and the item deleted.
void CloseTabAt(int index, int openFlag) {
    EditTab* tab = TabAt(index);
    if (!tab) return;
    HWND editor = EditorOf(tab);
    HWND main = MainWindowHandle();
    ResetTabHistory();
    // The hooks and the project's saveFileInfo run first, while tab->path is still allocated and
    // the editor still holds its state.
    CallAddins(main, HOOK_FILECLOSE, 0, reinterpret_cast<LPARAM>(tab->path), HookBit(HOOK_FILECLOSE));
    if (tab->projectFileNumber != 0 && !IsHexEditor(editor) && Links().saveFileInfo)
        Links().saveFileInfo(editor, tab->projectFileNumber, openFlag);
    // OutlineOwner may look the number up through the tab, so the pane must be told before the
    // item and its record go.
    if (HWND pane = ChildOfMain(IDC_PROPERTY)) SendMessageA(pane, PRM_DROPOWNER, OutlineOwner(editor), 0);
    if (EditorKindId(editor) == kResourceEditorId) {
        SendMessageA(editor, RSM_CLEAR, 0, 0);
        ShowWindow(editor, SW_HIDE);
    } else {
        DocumentReturnStack().ForgetEditor(reinterpret_cast<EditorHandle>(editor));
        if (editor && IsWindow(editor)) DestroyWindow(editor);
    }
    ForgetEditorEverywhere(editor);
    // The item goes before the record is freed, so the strip holds no pointer to a deleted
    // EditTab. Callers must not use their own tab pointer afterwards.
    SendMessageA(TabStrip(), TCM_DELETEITEM, static_cast<WPARAM>(index), 0);
    delete tab;
}

// The state with no document: the strip hidden, the empty panel shown, nothing current.
void EnterNoDocumentState() {
    ProgramState& program = Program();
    if (TabStripShown()) ShowWindow(TabStrip(), SW_HIDE);
    ResetTabHistory();
    program.currentEditor = nullptr;
    program.currentFile[0] = '\0';
    program.lowerEditor = nullptr;
    if (HWND panel = ChildOfMain(IDC_EMPTYPANEL)) ShowWindow(panel, SW_SHOWNA);
    EndFullScreen();
}

LRESULT PassOn(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return g_tabStripProc ? CallWindowProcA(g_tabStripProc, hwnd, msg, wp, lp) : DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT OnTabStripMouse(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_LBUTTONDOWN: {
            const int hit = HitTab(hwnd, lp);
            if (hit < 0) break;
            // The press is handled here and not passed on, so the strip does not select the tab
            // itself; ActivateDocument sets the selection together with the editor.
            ActivateAndFocus(hit);
            g_dragSource = hit;
            RequestRefresh();
            return 0;
        }
        case WM_MOUSEMOVE: {
            if (!(wp & MK_LBUTTON)) break;
            const int hit = HitTab(hwnd, lp);
            const int count = TabCount();
            if (hit >= 0 && g_dragSource >= 0 && hit != g_dragSource && g_dragSource < count) {
                const int x = static_cast<short>(LOWORD(lp));
                const int to = TabDragTarget(g_dragSource, hit, count, SpanOf(hwnd, g_dragSource), SpanOf(hwnd, hit), x);
                // A negative answer means no move. After a move the dragged tab sits at the new
                // index, so the source follows it and the same drag can go on from there.
                if (to >= 0) {
                    MoveTab(hwnd, g_dragSource, to);
                    g_dragSource = to;
                }
            }
            return 0;
        }
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            const int hit = HitTab(hwnd, lp);
            if (hit < 0) break;
            // Activating on the middle press matters for the release, which sends CMD_CLOSE
            // without naming a tab.
            ActivateAndFocus(hit);
            return 0;
        }
        case WM_MBUTTONUP:
            if (HWND main = MainWindowHandle()) SendMessageA(main, WM_COMMAND, MAKEWPARAM(CMD_CLOSE, 0), 0);
            return 0;
        case WM_LBUTTONDBLCLK: {
            const int hit = HitTab(hwnd, lp);
            if (hit < 0) break;
            ActivateAndFocus(hit);
            ToggleTabLock(EditorOf(TabAt(hit)));
            return 0;
        }
        default: break;
    }
    return PassOn(hwnd, msg, wp, lp);
}

LRESULT CALLBACK TabStripSubclass(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    try {
        // An exception must not unwind through the system's window-procedure call, so it ends here
        // and the message counts as handled.
        return OnTabStripMouse(hwnd, msg, wp, lp);
    } catch (...) {
        return 0;
    }
}

}  // namespace

// ---- The list ------------------------------------------------------------------------------------

HWND TabStrip() { return ChildOfMain(IDC_TABSTRIP); }

int TabCount() {
    HWND strip = TabStrip();
    return strip ? static_cast<int>(SendMessageA(strip, TCM_GETITEMCOUNT, 0, 0)) : 0;
}

int SelectedTab() {
    HWND strip = TabStrip();
    return strip ? static_cast<int>(SendMessageA(strip, TCM_GETCURSEL, 0, 0)) : -1;
}

// Gives null without a strip, for a negative index and for an index the strip refuses, so the -1
// of TabIndexOf can be passed straight in. Callers only borrow the record, which CloseTabAt frees.
EditTab* TabAt(int index) {
    HWND strip = TabStrip();
    if (!strip || index < 0) return nullptr;
    TCITEMA item{};
    item.mask = TCIF_PARAM;
    if (!SendMessageA(strip, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item))) return nullptr;
    return reinterpret_cast<EditTab*>(item.lParam);
}

int TabIndexOf(HWND editor) {
    if (!editor) return -1;
    const int count = TabCount();
    for (int k = 0; k < count; ++k)
        if (EditorOf(TabAt(k)) == editor) return k;
    return -1;
}

EditTab* TabOf(HWND editor) { return TabAt(TabIndexOf(editor)); }

// On false the editor window is left to the caller and no record remains; on success the strip's
// item holds the record until CloseTabAt.
bool AddDocument(HWND editor, const char* path) {
    HWND strip = TabStrip();
    if (!strip || !editor || !path) return false;
    auto* tab = new (std::nothrow) EditTab{};
    if (!tab) return false;
    if (!SetEditTabPath(*tab, path)) {
        delete tab;
        return false;
    }
    tab->editor = reinterpret_cast<EditorHandle>(editor);
    tab->projectFileNumber = FindProjectFileNumber(path);
    // An untitled document has no file on disk, so its lastWrite keeps the initial value, as does
    // that of a file the probe does not find.
    if (!IsUntitled(path)) {
        const FileProbe probe = ProbeFile(path);
        if (probe.present) tab->lastWrite = probe.lastWrite;
    }
    // TCITEMA wants a writable pointer, so the name goes into a local string; the strip copies the
    // text during the insertion.
    std::string text(FileNameOf(path));
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
    item.pszText = text.data();
    item.iImage = TabImageFor(path, tab->projectFileNumber);
    item.lParam = reinterpret_cast<LPARAM>(tab);
    const int count = TabCount();
    if (SendMessageA(strip, TCM_INSERTITEMA, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&item)) < 0) {
        delete tab;
        return false;
    }
    if (TabStripShown()) ShowWindow(strip, SW_SHOWNA);
    ActivateDocument(editor);
    RequestRefresh();
    if (!Program().pinnedEditor) {
        if (HWND panel = ChildOfMain(IDC_EMPTYPANEL)) ShowWindow(panel, SW_HIDE);
    }
    return true;
}

HWND FindDocument(const char* path, bool activate) {
    if (!path || !*path) return nullptr;
    const int count = TabCount();
    for (int k = 0; k < count; ++k) {
        EditTab* tab = TabAt(k);
        // Case is ignored, but the spelling must otherwise match: a relative and a full path to
        // one file count as different, so callers need the form the tab was given.
        if (!tab || lstrcmpiA(tab->path, path) != 0) continue;
        HWND editor = EditorOf(tab);
        if (activate) {
            ActivateDocument(editor);
            FocusCurrentEditor();
        }
        return editor;
    }
    return nullptr;
}

void ActivateDocument(HWND editor, int projectFileNumber) {
    int index = -1;
    const int count = TabCount();
    for (int k = 0; k < count && index < 0; ++k) {
        EditTab* tab = TabAt(k);
        if (!tab) continue;
        // Either key may match, and the first tab wins. The tests for a null editor and for number
        // 0 keep an unused argument from matching: documents outside the project carry number 0 as
        // well.
        if ((editor && EditorOf(tab) == editor) || (projectFileNumber != 0 && tab->projectFileNumber == projectFileNumber))
            index = k;
    }
    if (index < 0) {
        if (projectFileNumber != 0 && Links().openProjectFile) Links().openProjectFile(projectFileNumber);
        return;
    }
    EditTab* tab = TabAt(index);
    ProgramState& program = Program();
    HWND next = EditorOf(tab);
    // Kept before currentEditor is overwritten, because PanesOnActivate needs both the old and the
    // new editor to decide what to hide.
    HWND previous = program.currentEditor;
    SendMessageA(TabStrip(), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    program.currentEditor = next;
    lstrcpynA(program.currentFile, tab->path, MAX_PATH);
    RequestLayout();
    ShowWindow(next, SW_SHOWNA);
    RefreshTitleAndMenus();

    const PaneChange panes =
        PanesOnActivate(reinterpret_cast<EditorHandle>(previous), reinterpret_cast<EditorHandle>(next),
                        program.pinnedEditor != nullptr, reinterpret_cast<EditorHandle>(program.pinnedEditor),
                        reinterpret_cast<EditorHandle>(program.lowerEditor));
    if (panes.hidePrevious && previous && IsWindow(previous)) ShowWindow(previous, SW_HIDE);
    HideCodePopups();
    if (panes.newLower) {
        if (panes.hideLower && program.lowerEditor && IsWindow(program.lowerEditor))
            ShowWindow(program.lowerEditor, SW_HIDE);
        program.lowerEditor = next;
        RequestLayout();
    }
    TellPropertyPaneCurrentFile();
    if (ProjectFileIsOpen() && Links().selectProjectTreeFile) Links().selectProjectTreeFile(tab->path);
}

void FocusCurrentEditor() {
    HWND editor = Program().currentEditor;
    if (editor && IsWindow(editor)) SetFocus(editor);
}

// The new path must already be in currentFile; it is copied to the record and its name to the
// item. The mask leaves out TCIF_PARAM, so the item keeps its EditTab pointer.
void RenameCurrentTab() {
    ProgramState& program = Program();
    const int index = TabIndexOf(program.currentEditor);
    EditTab* tab = TabAt(index);
    if (!tab || !SetEditTabPath(*tab, program.currentFile)) return;
    std::string text(FileNameOf(tab->path));
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = text.data();
    item.iImage = TabImageFor(tab->path, tab->projectFileNumber);
    SendMessageA(TabStrip(), TCM_SETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

int OwnerNumberOf(HWND editor) {
    const EditTab* tab = TabOf(editor);
    return tab ? tab->projectFileNumber : 0;
}

void TellPropertyPaneCurrentFile() {
    HWND pane = ChildOfMain(IDC_PROPERTY);
    if (!pane || SendMessageA(pane, PRM_GETVIEWMODE, 0, 0) != 1) return;
    SendMessageA(pane, PRM_SHOWOWNER, OutlineOwner(Program().currentEditor), 0);
}

// ---- Closing -------------------------------------------------------------------------------------

bool CloseCurrentDocument() {
    ProgramState& program = Program();
    HWND editor = program.currentEditor;
    const int index = TabIndexOf(editor);
    // A locked tab refuses the close before any question is asked.
    if (index < 0 || EditorTabLocked(editor)) return false;
    if (!AskToSaveCurrent()) return false;
    // The count is taken before the deletion because IndexAfterClose works from the old index and
    // the old count; its answer is then checked against the new count.
    const int countBefore = TabCount();
    CloseTabAt(index, 0);
    program.lowerEditor = nullptr;

    const int next = IndexAfterClose(index, countBefore);
    if (next >= 0 && next < TabCount()) {
        ActivateAndFocus(next);
    } else {
        EnterNoDocumentState();
        RefreshTitleAndMenus();
    }
    RequestLayout();
    RefreshOutlineList();
    HideCodePopups();
    TellPropertyPaneCurrentFile();
    RequestRefresh();
    return true;
}

CloseResult CloseSeveralDocuments(const CloseSeveralFlags& flags, HWND keep) {
    // Closing for a project asks once, in a dialog, before any tab goes; otherwise each document
    // is asked about in the loop.
    if (flags.project && !ShowSaveFilesDialog()) return CloseResult::Cancelled;
    TabOrderText order;
    bool cancelled = false;
    int index = 0;
    // The index moves on only past tabs that stay, since a closed one is replaced by its right
    // neighbour. With A, B, C and B to be kept: A goes at 0, B is skipped at 0, C goes at 1.
    while (index < TabCount()) {
        EditTab* tab = TabAt(index);
        HWND editor = EditorOf(tab);
        const bool isKept = keep && editor == keep;
        if (!tab || !ClosesTab(flags, isKept, EditorTabLocked(editor))) {
            ++index;
            continue;
        }
        ActivateDocument(editor);
        if (flags.project) {
            // The number must be read before CloseTabAt frees the record.
            order.Append(tab->projectFileNumber);
        } else if (!AskToSaveCurrent()) {
            cancelled = true;
            break;
        }
        CloseTabAt(index, flags.project ? 1 : 0);
    }

    CloseResult result = CloseResult::AllClosed;
    // After a cancel the document whose question was refused stays active, and the tabs closed
    // before it stay closed.
    if (cancelled) {
        result = CloseResult::Cancelled;
    } else if (keep && TabIndexOf(keep) >= 0) {
        ActivateDocument(keep);
        FocusCurrentEditor();
        result = CloseResult::NotAllClosed;
    } else if (TabCount() > 0) {
        ActivateAndFocus(0);
        result = CloseResult::NotAllClosed;
    } else {
        // The order is stored only when no tab is left; a cancel or a remaining tab leaves the
        // stored one alone.
        if (flags.project && ProjectFileIsOpen())
            WritePrivateProfileStringA("TabOrder", "TabOrder", order.Text().c_str(), ProjectFilePath());
        EnterNoDocumentState();
    }
    RefreshOutlineList();
    RefreshTitleAndMenus();
    HideCodePopups();
    return result;
}

CloseResult CloseDocumentsFor(CloseCaller caller) {
    const bool closeOnLocks = ProgramEditorRecords().options.CloseOnLocks() != 0;
    const CloseSeveralFlags flags = CloseFlagsFor(caller, ProjectFileIsOpen(), closeOnLocks);
    HWND keep = flags.keepCurrent ? Program().currentEditor : nullptr;
    const CloseResult result = CloseSeveralDocuments(flags, keep);
    if (caller == CloseCaller::CloseAll || caller == CloseCaller::CloseAllButCurrent) {
        TellPropertyPaneCurrentFile();
        RequestRefresh();
    }
    return result;
}

// ---- Moving between tabs -------------------------------------------------------------------------

void ShowNextTab() {
    // A negative index means there is nowhere to go, and the current tab stays.
    const int next = NextTabIndex(SelectedTab(), TabCount());
    if (next >= 0) ActivateAndFocus(next);
}

void ShowPreviousTab() {
    const int previous = PreviousTabIndex(SelectedTab(), TabCount());
    if (previous >= 0) ActivateAndFocus(previous);
}

void ShowLastUsedTab() {
    const int last = LastUsedTabIndex(Program().timer.previousTab, TabCount());
    if (last >= 0) ActivateAndFocus(last);
}

void ToggleTabLock(HWND editor) {
    if (TabIndexOf(editor) < 0) return;
    SetEditorTabLock(editor, !EditorTabLocked(editor));
}

void UnlockAllTabs() {
    const int count = TabCount();
    for (int k = 0; k < count; ++k) SetEditorTabLock(EditorOf(TabAt(k)), false);
}

// ---- The strip's mouse -----------------------------------------------------------------------------

void SubclassTabStrip(HWND tabStrip) {
    if (!tabStrip) return;
    // A second call would save TabStripSubclass as the procedure to pass on to, and PassOn would
    // then call itself without end.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(tabStrip, GWLP_WNDPROC)) == TabStripSubclass) return;
    g_tabStripProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(tabStrip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TabStripSubclass)));
    g_dragSource = -1;
}

WNDPROC TabStripProcedure() { return g_tabStripProc; }

ReturnStack& DocumentReturnStack() {
    // Created on first use and shared by all callers; CloseTabAt takes an editor's entries out
    // before destroying its window.
    static ReturnStack stack;
    return stack;
}

}  // namespace corvane
