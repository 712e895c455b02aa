// The program-wide state that start-up establishes and the main window, dialogs and add-ins share.
#pragma once

#include <windows.h>

#include <cstdint>

#include "app/core/main_timer.h"
#include "app/core/window_title.h"
#include "app/core/winpos.h"

namespace corvane {

// Published to add-ins through their shared data record.
inline constexpr char kProgramName[] = "Corvane 1.0.7.7";
// The main window's class and the class of the full-screen frame; its title kMainWindowTitle comes
// with the title's composition.
inline constexpr char kMainWindowClass[] = "MAINCORVANE";
inline constexpr char kFullScreenClass[] = "FULLSCREENCLASS";

struct ProgramState {
    HINSTANCE instance = nullptr;
    HMODULE richEdit = nullptr;
    HMODULE controls = nullptr;          // Corvane.dll, loaded until the very end
    const uint8_t* charTable = nullptr;  // the library's 256 character classes (GetCharTabPtr)
    HACCEL accelerators = nullptr;       // accelerator table 1, used by the message loop
    HWND mainWindow = nullptr;
    Winpos winpos = kDefaultWinpos;      // [Win] Winpos, loaded at start-up
    Ressize ressize = kDefaultRessize;   // [Win] ressize, loaded at start-up

    // The document shown and acted on by every command (none when no document is open) and its full
    // file name; kept by the tab list, read by every subsystem and by add-ins.
    HWND currentEditor = nullptr;
    char currentFile[MAX_PATH] = {};
    // Dual Pane: the editor pinned in the upper half (none while off) and the one in the lower half.
    HWND pinnedEditor = nullptr;
    HWND lowerEditor = nullptr;
    HWND fullScreenFrame = nullptr;      // the FULLSCREENCLASS window while full screen is on
    // The 200 ms timer's countdowns and tab history; other parts set the deferred refresh (refresh = 1)
    // and postpone or hold the outside-change check.
    MainTimerState timer;
    // Set while the program itself changes an editor's text or selection (undo, redo, case conversion,
    // line formatting, block commands, the find selecting a match), so that the editor's selection-change
    // notifications do no more than track the caret. A 32-bit value: add-ins read it in their data record.
    int32_t busy = 0;
    // Set while Enter or the Indent command is processed: the line the caret leaves then is formatted by
    // them, not by the selection-change handling.
    bool formatting = false;
};

ProgramState& Program();

// The modeless tool dialogs (find, hex find, go to line) take the keyboard navigation of the message
// loop in turn: each one records itself when it is activated and forgets itself when it is destroyed.
void SetActiveModelessDialog(HWND dialog);
void ForgetModelessDialog(HWND dialog);
// The dialog that was activated last, or null when it no longer exists.
HWND ActiveModelessDialog();

// The modeless window the resource editor reports as its companion (null when none); it gets the
// message loop's keyboard navigation after the tool dialog.
void SetResourceCompanion(HWND window);
HWND ResourceCompanion();

}  // namespace corvane
