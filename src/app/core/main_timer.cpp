// Countdown logic of the main window's timer.
#include "app/core/main_timer.h"

namespace corvane {
namespace {

// Counts down; true on the tick the count leaves 1.
bool Expires(int& count) {
    if (count <= 0) return false;
    return --count == 0;
}

}  // namespace

MainTimerActions MainTimerTick(MainTimerState& state, int selectedTab, bool ctrlDown) {
    MainTimerActions act;
    if (state.splash > 0) {
        act.destroySplash = Expires(state.splash);
        return act;
    }
    act.refresh = Expires(state.refresh);
    act.hideOutput = Expires(state.outputHide);
    if (!ctrlDown && selectedTab != state.currentTab) {
        state.previousTab = state.currentTab;
        state.currentTab = selectedTab;
    }
    // 0 is a tick of its own, so the check runs every eleventh tick. A negative count is held: the
    // check's own question is on screen, and the timer keeps ticking inside that message box.
    if (state.outsideCheck == 0) {
        act.checkOutsideChanges = true;
        state.outsideCheck = 10;
    } else if (state.outsideCheck > 0) {
        --state.outsideCheck;
    }
    return act;
}

}  // namespace corvane
