// Opening documents: the hand-over to other programs, an editor by kind with its tab and contents,
// the Open dialog and new untitled documents.
#include "documents/open_document.h"

#include <commdlg.h>
#include <shellapi.h>

#include <vector>

#include "addins/addin_manager.h"
#include "app/command_ui.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/settings_file.h"
#include "documents/core/file_kind.h"
#include "documents/document_files.h"
#include "documents/editor_windows.h"
#include "documents/file_io.h"
#include "documents/hex_loading.h"
#include "documents/message_box.h"
#include "documents/project_links.h"
#include "documents/tab_strip.h"
#include "options/editor_settings.h"

namespace corvane {
namespace {

constexpr size_t kOpenNamesBuffer = 32 * 1024;
constexpr size_t kOpenEntryMax = 1024;

// The [Open] values of keys 1, 2, ... up to the first empty one.
std::vector<std::string> OpenEntries() {
    std::vector<std::string> entries;
    for (int key = 1;; ++key) {
        char value[kOpenEntryMax] = {};
        GetPrivateProfileStringA("Open", std::to_string(key).c_str(), "", value, sizeof value, SettingsFilePath());
        if (!*value) break;
        entries.emplace_back(value);
    }
    return entries;
}

bool CtrlHeld() { return GetKeyState(VK_CONTROL) < 0; }

void ReportTooLong(const char* path) {
    ShowDocumentMessage(std::string(path) + "\r\nThe file name is too long.", MB_OK | MB_ICONERROR);
}

// Steps 5 and 6 of opening, after the file was read: an editor, its tab and its contents. A file that
// does not exist opens empty under its name, so that saving creates it.
HWND OpenIntoNewTab(HWND main, const std::string& path, const DocumentRead& read, bool asHex) {
    const bool asText = CtrlHeld() || (Links().remembersTextEditor && Links().remembersTextEditor(path.c_str()));
    HWND editor = asHex ? CreateHexEditor(main, path.c_str()) : CreateEditor(main, path.c_str(), asText);
    if (!editor) return nullptr;
    ProgramState& program = Program();
    lstrcpynA(program.currentFile, path.c_str(), MAX_PATH);
    // The active line is not highlighted while the new editor is filled, as the options would have it
    // repainted line by line.
    EditorOptions& options = ProgramEditorRecords().options;
    const int32_t highlight = options.HighlightActiveLine();
    options.HighlightActiveLine() = 0;
    const bool added = AddDocument(editor, path.c_str());
    if (added && read.status == ReadStatus::Ok) {
        LoadDocumentBytes(editor, path.c_str(), read.bytes);
        if (EditTab* tab = TabOf(editor)) tab->lastWrite = read.lastWrite;
    }
    options.HighlightActiveLine() = highlight;
    if (!added) {
        DestroyWindow(editor);
        return nullptr;
    }
    return editor;
}

// A hex document is streamed from its file by the editor itself, once its tab is current so that the
// caret it reports reaches the status bar. The file is opened first: one that cannot be read is
// reported before any tab is made, and a stream that breaks off takes its new tab away again, so no
// empty or partial document stands in for the file to be saved over it.
HWND OpenHexIntoNewTab(HWND main, const std::string& path) {
    HexSource source(IsUntitled(path) ? nullptr : path.c_str());
    const ReadStatus status = source.read().status;
    if (status != ReadStatus::Ok && status != ReadStatus::Missing) {
        ReportUnreadable(path.c_str(), source.read());
        return nullptr;
    }
    HWND editor = CreateHexEditor(main, path.c_str());
    if (!editor) return nullptr;
    lstrcpynA(Program().currentFile, path.c_str(), MAX_PATH);
    if (!AddDocument(editor, path.c_str())) {
        DestroyWindow(editor);
        return nullptr;
    }
    if (status == ReadStatus::Missing) return editor;
    if (!source.StreamInto(editor)) {
        ReportUnreadable(path.c_str(), source.read());
        CloseCurrentDocument();
        return nullptr;
    }
    if (EditTab* tab = TabOf(editor)) tab->lastWrite = source.read().lastWrite;
    return editor;
}

// Reads the file for opening; a file that exists but cannot be read is reported and not opened, so no
// empty document stands in for it to be saved over it later.
bool ReadForOpening(const std::string& path, DocumentRead& read) {
    if (IsUntitled(path)) {
        read.status = ReadStatus::Missing;
        return true;
    }
    read = ReadDocumentFile(path.c_str());
    if (read.status == ReadStatus::Ok || read.status == ReadStatus::Missing) return true;
    ReportUnreadable(path.c_str(), read);
    return false;
}

// The folder of a path as the Open dialog takes it back, keeping the backslash of a drive root.
std::string FolderOf(const std::string& path) {
    const size_t cut = path.find_last_of("\\/");
    if (cut == std::string::npos) return {};
    std::string folder = path.substr(0, cut);
    if (folder.empty() || folder.back() == ':') folder += '\\';
    return folder;
}

// One of several files chosen together: a new editor by its kind, its tab and contents, without the
// project, hook, recent-file and hand-over steps. A file already open is only activated: a second
// editor on it would write over the first one's changes when saved.
void OpenChosenFile(HWND main, const std::string& path) {
    if (path.size() >= MAX_PATH) {
        ReportTooLong(path.c_str());
        return;
    }
    if (FindDocument(path.c_str(), true)) return;
    DocumentRead read;
    if (!ReadForOpening(path, read)) return;
    OpenIntoNewTab(main, path, read, false);
}

}  // namespace

std::string DocumentPath(const char* path) {
    if (!path || !*path) return {};
    if (IsUntitled(path)) return path;
    char full[MAX_PATH] = {};
    const DWORD length = GetFullPathNameA(path, MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH) return {};
    return full;
}

void OpenDocument(const char* path, int asHex) {
    HWND main = Program().mainWindow;
    if (!main || !path || !*path) return;
    // A relative name would follow the current folder, which builds change: documents keep full paths.
    const std::string full = DocumentPath(path);
    if (full.empty()) {
        ReportTooLong(path);
        return;
    }
    const bool hex = (asHex & 0xFF) != 0;
    ProgramState& program = Program();

    if (FileKindOf(full, ProgramEditorRecords().codeFiles) == kFileProject) {
        if (!Links().openProject) return;
        if (!ProjectFileIsOpen() || (Links().closeProject && Links().closeProject())) {
            lstrcpynA(program.currentFile, full.c_str(), MAX_PATH);
            Links().openProject(full.c_str());
            RequestRefresh();
        }
        return;
    }
    if (FindDocument(full.c_str(), true)) return;
    if (CallAddins(main, HOOK_FILEOPEN, 0, reinterpret_cast<LPARAM>(full.c_str()), HookBit(HOOK_FILEOPEN))) return;
    if (FindProjectFileNumber(full.c_str()) == 0) AddRecentFile(main, full);

    const std::string handOver = HandOverProgram(OpenEntries(), full);
    if (!handOver.empty()) {
        const std::string quoted = "\"" + full + "\"";
        ShellExecuteA(main, nullptr, handOver.c_str(), quoted.c_str(), nullptr, SW_SHOWDEFAULT);
        return;
    }

    HWND editor = nullptr;
    if (hex) {
        editor = OpenHexIntoNewTab(main, full);
    } else {
        DocumentRead read;
        if (!ReadForOpening(full, read)) return;
        editor = OpenIntoNewTab(main, full, read, false);
    }
    if (!editor) return;
    if (ProjectFileIsOpen() && Links().restoreFileInfo && !IsHexEditor(editor)) Links().restoreFileInfo(editor, full.c_str());
    SetFocus(editor);
    CallAddins(main, HOOK_FILEOPENED, reinterpret_cast<WPARAM>(editor), reinterpret_cast<LPARAM>(full.c_str()),
               HookBit(HOOK_FILEOPENED));
}

void OpenWithDialog(HWND mainWindow, bool asHex) {
    HWND current = Program().currentEditor;
    if (!asHex && IsCodeEditor(current) && Links().includeFileAtCaret) {
        const std::string include = Links().includeFileAtCaret(current);
        if (!include.empty()) {
            OpenDocument(include.c_str(), 0);
            return;
        }
    }
    std::vector<char> names(kOpenNamesBuffer, '\0');
    std::string& lastFolder = MainWindow().lastFolder;
    OPENFILENAMEA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = GetDialogOwner();
    request.lpstrFilter = kDocumentFileFilter;
    request.nFilterIndex = 1;
    request.lpstrFile = names.data();
    request.nMaxFile = static_cast<DWORD>(names.size());
    request.lpstrInitialDir = lastFolder.empty() ? nullptr : lastFolder.c_str();
    request.Flags = OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (!RunOpenFileDialog(&request)) return;
    names.back() = names[names.size() - 2] = '\0';

    // One file: its full name. Several: the folder, then each name, then an empty text.
    const std::string first = names.data();
    const char* next = names.data() + first.size() + 1;
    if (!*next) {
        lastFolder = FolderOf(first);
        OpenDocument(first.c_str(), asHex ? 1 : 0);
    } else {
        lastFolder = first;
        const std::string prefix = first.empty() || first.back() == '\\' ? first : first + "\\";
        while (*next) {
            const std::string name = next;
            next += name.size() + 1;
            OpenChosenFile(mainWindow, prefix + name);
        }
    }
    TellPropertyPaneCurrentFile();
}

void NewCodeFile(HWND mainWindow) {
    HWND editor = CreateEditor(mainWindow, kUntitledCode);
    if (!editor) return;
    if (!AddDocument(editor, kUntitledCode)) DestroyWindow(editor);
}

void NewResourceFile(HWND mainWindow) {
    // Until the resource editor exists a new script is an empty text document.
    lstrcpynA(Program().currentFile, kUntitledResource, MAX_PATH);
    HWND editor = CreateEditor(mainWindow, kUntitledResource, true);
    if (!editor) return;
    if (!AddDocument(editor, kUntitledResource)) DestroyWindow(editor);
}

}  // namespace corvane
