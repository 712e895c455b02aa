// The Path Options dialog: shows the four folder settings as stored, lets the user browse for each
// folder, and on OK stores them and completes the folders the program works with.
#include "build/path_options.h"

#include <shlobj.h>

#include <string>

#include "app/core/path_macros.h"
#include "app/program.h"
#include "app/settings_file.h"
#include "build/build_settings.h"
#include "lang/translate_window.h"

namespace corvane {
namespace {

struct PathRow {
    int label;
    int edit;
    int browse;
    const char* section;
    const char* key;
    const char* programDefault;  // what the program assumes while the key is missing
    std::string ProgramFolders::*folder;
};

// In the order the folders are completed, so that "$C\inc" in the include folder expands with the
// compiler folder already known.
constexpr PathRow kRows[] = {
    {5410, IDC_PATH_PROJECT, IDC_PATH_PROJECT_BROWSE, "Project", "Path", "\\", &ProgramFolders::projects},
    {5411, IDC_PATH_COMPILER, IDC_PATH_COMPILER_BROWSE, "Make", "fbcPath", "", &ProgramFolders::compiler},
    {5412, IDC_PATH_HELP, IDC_PATH_HELP_BROWSE, "Help", "Path", "", &ProgramFolders::help},
    {5413, IDC_PATH_INCLUDE, IDC_PATH_INCLUDE_BROWSE, "Include", "Path", "", &ProgramFolders::include},
};

std::string ItemText(HWND dialog, int id) {
    char text[MAX_PATH] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// The folders as the edits name them now, completed in row order up to and including `upTo`.
std::string FolderNamedBy(HWND dialog, const PathRow& upTo) {
    ProgramFolders folders;
    folders.app = Folders().app;
    for (const PathRow& row : kRows) {
        folders.*row.folder = CompleteFolder(ItemText(dialog, row.edit), folders);
        if (&row == &upTo) return folders.*row.folder;
    }
    return {};
}

int CALLBACK BrowseCallback(HWND browser, UINT msg, LPARAM, LPARAM start) {
    const char* folder = reinterpret_cast<const char*>(start);
    if (msg == BFFM_INITIALIZED && folder && *folder) SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, start);
    return 0;
}

void Browse(HWND dialog, const PathRow& row) {
    const std::string start = FolderNamedBy(dialog, row);
    const std::string title = ItemText(dialog, row.label);
    char display[MAX_PATH] = {};
    BROWSEINFOA info{};
    info.hwndOwner = dialog;
    info.pszDisplayName = display;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = BrowseCallback;
    info.lParam = reinterpret_cast<LPARAM>(start.c_str());
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderA(&info);
    if (!chosen) return;
    char path[MAX_PATH] = {};
    if (SHGetPathFromIDListA(chosen, path) && path[0]) SetDlgItemTextA(dialog, row.edit, path);
    CoTaskMemFree(chosen);
}

void OnInit(HWND dialog) {
    TranslateDialog(dialog, kPathOptionsDialog);
    CenterDialog(dialog);
    for (const PathRow& row : kRows) {
        char value[MAX_PATH] = {};
        GetPrivateProfileStringA(row.section, row.key, row.programDefault, value, sizeof value, SettingsFilePath());
        SendDlgItemMessageA(dialog, row.edit, EM_LIMITTEXT, kPathMax, 0);
        SetDlgItemTextA(dialog, row.edit, value);
    }
}

void OnOk(HWND dialog) {
    for (const PathRow& row : kRows) {
        const std::string text = ItemText(dialog, row.edit);
        WritePrivateProfileStringA(row.section, row.key, text.c_str(), SettingsFilePath());
        Folders().*row.folder = CompleteFolder(text, Folders());
    }
    // The compiler folder is part of the build commands.
    LoadBuildSettings();
}

INT_PTR CALLBACK PathOptionsProc(HWND dialog, UINT msg, WPARAM wp, LPARAM) noexcept {
    try {
        switch (msg) {
            case WM_INITDIALOG:
                OnInit(dialog);
                return TRUE;
            case WM_COMMAND: {
                const int id = LOWORD(wp);
                if (id == IDOK) {
                    OnOk(dialog);
                    EndDialog(dialog, IDOK);
                    return TRUE;
                }
                if (id == IDCANCEL) {
                    EndDialog(dialog, IDCANCEL);
                    return TRUE;
                }
                for (const PathRow& row : kRows) {
                    if (id == row.browse && HIWORD(wp) == BN_CLICKED) {
                        Browse(dialog, row);
                        return TRUE;
                    }
                }
                return FALSE;
            }
            default:
                return FALSE;
        }
    } catch (...) {
        return FALSE;  // the dialog stays as it was
    }
}

}  // namespace

bool ShowPathOptions(HWND owner) {
    return DialogBoxParamA(Program().instance, MAKEINTRESOURCEA(kPathOptionsDialog), owner, PathOptionsProc, 0) ==
           IDOK;
}

}  // namespace corvane
