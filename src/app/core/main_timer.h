// The countdowns of the main window's 200 ms timer and what each tick has to do.
#pragma once

namespace corvane {

struct MainTimerState {
    int splash = 10;          // ticks the splash picture still stays
    int refresh = 0;          // deferred refresh: a Part sets 1 to have the next tick refresh
    int outputHide = 0;       // set by a successful build to hide the output pane later
    int outsideCheck = 10;    // ticks until open files are checked for outside changes
    int currentTab = -1;      // tab history for the last-used-tab command
    int previousTab = -1;
};

struct MainTimerActions {
    bool destroySplash = false;
    bool refresh = false;              // menus, toolbar, HOOK_REFRESHED, status bar, outline
    bool hideOutput = false;
    bool checkOutsideChanges = false;
};

// One tick. selectedTab is the tab strip's selected index; while Ctrl is down (the user is paging
// through tabs) the history is left alone. While the splash is up nothing else runs.
MainTimerActions MainTimerTick(MainTimerState& state, int selectedTab, bool ctrlDown);

}  // namespace corvane
