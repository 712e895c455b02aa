// The Path Options dialog: the projects, compiler, help and compiler include folders.
#pragma once

#include <windows.h>

namespace corvane {

inline constexpr int kPathOptionsDialog = 5400;

// Control ids of dialog 5400: an edit and a browse button for each folder.
enum PathOptionsControl : int {
    IDC_PATH_PROJECT = 1005,
    IDC_PATH_PROJECT_BROWSE = 1007,
    IDC_PATH_COMPILER = 1003,
    IDC_PATH_COMPILER_BROWSE = 1008,
    IDC_PATH_HELP = 5402,
    IDC_PATH_HELP_BROWSE = 5401,
    IDC_PATH_INCLUDE = 5405,
    IDC_PATH_INCLUDE_BROWSE = 5406,
};

// Shows the dialog modally over `owner` (null at the first run, before the main window exists). OK
// writes the four keys as typed and completes the in-memory folders; answers whether OK was pressed.
bool ShowPathOptions(HWND owner);

}  // namespace corvane
