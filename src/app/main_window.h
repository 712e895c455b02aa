// The main window (template 1000, class MAINCORVANE) and the full-screen frame (FULLSCREENCLASS).
#pragma once

#include <windows.h>

namespace corvane {

inline constexpr int kMainWindowTemplate = 1000;
inline constexpr int kMainMenu = 10000;
inline constexpr int kMainIcon = 100;
inline constexpr int kAcceleratorTable = 1;

// The class procedures; the dialog manager sends the main window WM_INITDIALOG, and everything the
// procedure does not handle goes to DefDlgProcA.
LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept;
LRESULT CALLBACK FullScreenProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept;

}  // namespace corvane
