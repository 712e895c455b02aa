// Decisions over the list of open tabs: which tab follows a close, next/previous/last-used, which tabs a
// close of several documents takes, the tab order a project close remembers, and the dual-pane rules.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "documents/core/edit_tab.h"

namespace corvane {

// ---- Single steps ------------------------------------------------------------------------------------

// The tab selected after the tab at `closedIndex` of `countBefore` tabs is closed: the one that slides
// into its index, or its left neighbour when it was the rightmost; -1 when none remain.
int IndexAfterClose(int closedIndex, int countBefore);

// Ctrl+Tab and Ctrl+Shift+Tab, wrapping; -1 (do nothing) with fewer than two tabs.
int NextTabIndex(int selected, int count);
int PreviousTabIndex(int selected, int count);

// F12: the tab at the previous-tab index of the timer's history (MainTimerState::previousTab, which is
// left alone while Ctrl is down); -1 with fewer than two tabs or when that index names no tab.
int LastUsedTabIndex(int previousTab, int count);

// ---- Closing several documents -----------------------------------------------------------------------

enum class CloseCaller { CloseAll, CloseAllButCurrent, CloseProject, Exit };

struct CloseSeveralFlags {
    bool project = false;      // Save Files dialog first, SaveFileInfo with open flag 1, tab order kept
    bool keepCurrent = false;  // the current document stays open
    bool closeLocked = false;  // locked tabs close too
};

// The callers' table: Close All and Close All But Current never close locked tabs; a project close and
// exit close them only with the "Close on Locks" option; exit counts as a project close only while a
// project is open.
CloseSeveralFlags CloseFlagsFor(CloseCaller caller, bool projectOpen, bool closeOnLocks);

// Whether the walk closes a tab.
bool ClosesTab(const CloseSeveralFlags& flags, bool isKept, bool locked);

// What a tab looks like to the walk.
struct TabState {
    EditorHandle editor = 0;
    bool locked = false;
    int32_t projectFileNumber = 0;
    bool hexEditor = false;
};

// One close of the walk, in walk order. `liveIndex` is the tab's index at the moment it closes (the
// walk stays at an index after closing there), `originalIndex` its index before the walk.
struct CloseStep {
    int liveIndex;
    int originalIndex;
    bool saveFileInfo;  // a project file not in a hex editor
    int openFlag;       // the open flag SaveFileInfo gets
};

enum class CloseEnd {
    ActivateKept,            // the kept document is activated and focused
    NotAllClosed,            // locked tabs remain; the first is activated
    AllClosed,               // no tab remains
};

struct ClosePlan {
    std::vector<CloseStep> steps;
    std::vector<int> remaining;  // original indices of the tabs left open
    CloseEnd end = CloseEnd::AllClosed;
    std::string tabOrder;        // with the project flag: written to [TabOrder] TabOrder when all closed
};

// The walk when no save prompt is cancelled. `keep` is the document to keep (0 for none).
ClosePlan PlanCloseSeveral(std::span<const TabState> tabs, const CloseSeveralFlags& flags, EditorHandle keep);

// How the walk ends, given what is left.
CloseEnd CloseSeveralEnd(int remainingTabs, bool keptStillOpen);

// The tab-order text: the project file numbers of the closed tabs in tab order, separated by commas.
// It is read back into a 1024-character buffer, so a number that would not fit whole is left out
// rather than cut into another file's number, and so is every later one, to keep the order.
class TabOrderText {
public:
    void Append(int32_t projectFileNumber);
    const std::string& Text() const { return text_; }  // without a leading comma
private:
    std::string text_;
    bool full_ = false;
};
inline constexpr size_t kTabOrderMax = 1023;

// ---- Dual pane -------------------------------------------------------------------------------------

struct PaneChange {
    bool hidePrevious = false;   // hide the editor that was current
    bool hideLower = false;      // hide the former lower editor
    bool newLower = false;       // the activated editor becomes the lower editor
};

// Activation of `next` while `previous` was current: the previous editor is hidden unless one of the
// two is the pinned editor or they are the same; with Dual Pane on the new editor (unless pinned) takes
// the lower pane from the former lower editor.
PaneChange PanesOnActivate(EditorHandle previous, EditorHandle next, bool dualPane, EditorHandle pinned,
                           EditorHandle lower);

// ---- Tab dragging ----------------------------------------------------------------------------------

struct TabSpan {
    int left;
    int right;
};

// The index the dragged tab moves to, or -1. The pointer has to pass the middle of the hit tab (its
// left edge plus half its width, rounded to the nearest pixel, a half upwards), coming from the side
// the dragged tab lies on; so a drag by less than half of the neighbour's width changes nothing.
int TabDragTarget(int source, int hit, int count, TabSpan sourceSpan, TabSpan hitSpan, int pointerX);

// Moving an item as the tab control does it: delete at `from`, insert at `to`.
template <typename T>
void MoveTabItem(std::vector<T>& items, int from, int to) {
    if (from < 0 || to < 0 || from >= static_cast<int>(items.size()) || to >= static_cast<int>(items.size())) return;
    T item = std::move(items[static_cast<size_t>(from)]);
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, std::move(item));
}

}  // namespace corvane
