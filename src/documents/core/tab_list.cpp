// Tab list arithmetic: selection after a close, cycling, closing several, tab order, panes and dragging.
#include "documents/core/tab_list.h"

namespace corvane {

// Works out tab indices and closing plans from plain numbers and records, without touching a
// window. Closing several tabs runs as a chain: CloseFlagsFor sets the flags for a caller,
// PlanCloseSeveral puts each tab to ClosesTab, and CloseSeveralEnd judges what is left. The
// remaining functions cover stepping between tabs, pane changes and drag targets.
int IndexAfterClose(int closedIndex, int countBefore) {
    if (countBefore <= 1 || closedIndex < 0 || closedIndex >= countBefore) return countBefore > 1 ? 0 : -1;
    return closedIndex < countBefore - 1 ? closedIndex : closedIndex - 1;
}

int NextTabIndex(int selected, int count) {
    if (count < 2) return -1;
    if (selected < 0 || selected >= count - 1) return 0;
    return selected + 1;
}

int PreviousTabIndex(int selected, int count) {
    if (count < 2) return -1;
    // A selection outside the list, such as -1, wraps to the last tab just as index 0 does.
    if (selected <= 0 || selected >= count) return count - 1;
    return selected - 1;
}

int LastUsedTabIndex(int previousTab, int count) {
    if (count < 2 || previousTab < 0 || previousTab >= count) return -1;
    return previousTab;
}

CloseSeveralFlags CloseFlagsFor(CloseCaller caller, bool projectOpen, bool closeOnLocks) {
    switch (caller) {
        case CloseCaller::CloseAll: return {false, false, false};
        case CloseCaller::CloseAllButCurrent: return {false, true, false};
        case CloseCaller::CloseProject: return {true, false, closeOnLocks};
        case CloseCaller::Exit: return {projectOpen, false, closeOnLocks};
    }
    return {};
}

bool ClosesTab(const CloseSeveralFlags& flags, bool isKept, bool locked) {
    return !isKept && (!locked || flags.closeLocked);
}

CloseEnd CloseSeveralEnd(int remainingTabs, bool keptStillOpen) {
    // The kept document decides the end even when locked tabs remain beside it.
    if (keptStillOpen) return CloseEnd::ActivateKept;
    return remainingTabs > 0 ? CloseEnd::NotAllClosed : CloseEnd::AllClosed;
}

ClosePlan PlanCloseSeveral(std::span<const TabState> tabs, const CloseSeveralFlags& flags, EditorHandle keep) {
    ClosePlan plan;
    TabOrderText order;
    int live = 0;
    bool keptOpen = false;
    for (int k = 0; k < static_cast<int>(tabs.size()); ++k) {
        const TabState& tab = tabs[static_cast<size_t>(k)];
        const bool isKept = keep != 0 && tab.editor == keep;
        if (!ClosesTab(flags, isKept, tab.locked)) {
            plan.remaining.push_back(k);
            keptOpen = keptOpen || isKept;
            ++live;
            continue;
        }
        // live counts the tabs kept so far, which is this tab's index once the earlier ones have
        // closed. With tabs A, B and C and only B locked, A closes at live index 0 and C,
        // originally 2, at live index 1.
        CloseStep step{live, k, false, flags.project ? 1 : 0};
        step.saveFileInfo = tab.projectFileNumber != 0 && !tab.hexEditor;
        plan.steps.push_back(step);
        if (flags.project) order.Append(tab.projectFileNumber);
    }
    plan.end = CloseSeveralEnd(static_cast<int>(plan.remaining.size()), keptOpen);
    // A project close that leaves a tab open has no tab order to hand on, so the text stays empty.
    if (flags.project && plan.end == CloseEnd::AllClosed) plan.tabOrder = order.Text();
    return plan;
}

void TabOrderText::Append(int32_t projectFileNumber) {
    const std::string number = std::to_string(projectFileNumber);
    // The extra one is the comma before every number but the first. After "12", appending 345
    // needs 4 characters.
    const size_t needed = number.size() + (text_.empty() ? 0 : 1);
    if (full_ || text_.size() + needed > kTabOrderMax) {
        full_ = true;
        return;
    }
    if (!text_.empty()) text_ += ',';
    text_ += number;
}

PaneChange PanesOnActivate(EditorHandle previous, EditorHandle next, bool dualPane, EditorHandle pinned,
                           EditorHandle lower) {
    PaneChange change;
    change.hidePrevious = previous != 0 && previous != next && previous != pinned && next != pinned;
    if (dualPane && next != pinned) {
        // A lower editor that is being activated again must stay visible, so it is not hidden.
        change.hideLower = lower != 0 && lower != next;
        change.newLower = true;
    }
    return change;
}

int TabDragTarget(int source, int hit, int count, TabSpan sourceSpan, TabSpan hitSpan, int pointerX) {
    if (source < 0 || hit < 0 || source >= count || hit >= count || source == hit) return -1;
    const int width = hitSpan.right > hitSpan.left ? hitSpan.right - hitSpan.left : 0;
    // Adding 1 before halving rounds upwards: a hit tab from 100 to 181 is 81 wide, so the
    // threshold is 100 + 41 = 141, and a tab dragged from the left moves once the pointer reaches
    // 142.
    const int threshold = hitSpan.left + (width + 1) / 2;
    const bool hitLiesRight = hitSpan.left >= sourceSpan.left;
    const bool moves = hitLiesRight ? threshold < pointerX : pointerX < threshold;
    return moves ? hit : -1;
}

}  // namespace corvane
