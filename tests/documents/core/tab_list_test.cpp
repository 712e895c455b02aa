// Open document records and tab list decisions.
#include "documents/core/tab_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/main_timer.h"
#include "documents/core/edit_tab.h"

namespace corvane {
namespace {

TEST(EditTab, PathIsStoredWholeOrNotAtAll) {
    EditTab tab{};
    ASSERT_TRUE(SetEditTabPath(tab, "C:\\p\\main.bas"));
    EXPECT_STREQ(tab.path, "C:\\p\\main.bas");
    const std::string fits(259, 'a'), tooLong(260, 'b');
    EXPECT_TRUE(SetEditTabPath(tab, fits));
    EXPECT_EQ(std::string(tab.path), fits);
    EXPECT_FALSE(SetEditTabPath(tab, tooLong));
    EXPECT_EQ(std::string(tab.path), fits) << "a refused path leaves the old one";
    EXPECT_FALSE(SetEditTabPath(tab, std::string("a\0b", 3)));
}

TEST(EditTab, ModifiedReportRaisesTheHookOnlyOnAChange) {
    struct Case { uint32_t flags; bool modified; bool raise; uint32_t after; };
    const Case cases[] = {
        {0, false, false, 0}, {0, true, true, 1}, {1, true, false, 1}, {1, false, true, 0},
    };
    for (const auto& c : cases) {
        const ModifiedReport r = ReportModifiedState(c.flags, c.modified);
        EXPECT_EQ(r.raiseHook, c.raise) << c.flags << " " << c.modified;
        EXPECT_EQ(r.flags, c.after) << c.flags << " " << c.modified;
    }
}

TEST(TabList, IndexAfterClose) {
    struct Case { int closed, count, want; };
    const Case cases[] = {
        {2, 3, 1},  // rightmost: its left neighbour
        {1, 3, 1},  // middle: the tab that slid into its index
        {0, 3, 0},
        {0, 1, -1}, // the last tab: none remain
    };
    for (const auto& c : cases) EXPECT_EQ(IndexAfterClose(c.closed, c.count), c.want) << c.closed << "/" << c.count;
}

TEST(TabList, NextPreviousAndLastUsed) {
    struct Case { int selected, count, next, previous; };
    const Case cases[] = {
        {0, 3, 1, 2}, {2, 3, 0, 1}, {1, 3, 2, 0}, {0, 1, -1, -1}, {0, 0, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextTabIndex(c.selected, c.count), c.next) << c.selected << "/" << c.count;
        EXPECT_EQ(PreviousTabIndex(c.selected, c.count), c.previous) << c.selected << "/" << c.count;
    }
    EXPECT_EQ(LastUsedTabIndex(0, 1), -1) << "F12 with one tab does nothing";
    EXPECT_EQ(LastUsedTabIndex(-1, 3), -1);
    EXPECT_EQ(LastUsedTabIndex(3, 3), -1) << "the remembered tab was closed";
    EXPECT_EQ(LastUsedTabIndex(1, 3), 1);
}

TEST(TabList, CyclingWithCtrlHeldKeepsTheLastUsedTab) {
    MainTimerState timer;
    timer.splash = 0;
    MainTimerTick(timer, 0, false);
    MainTimerTick(timer, 2, false);  // the user was on tab 0, now on 2
    EXPECT_EQ(LastUsedTabIndex(timer.previousTab, 4), 0);
    // Ctrl+Tab twice with Ctrl held: 3, then 0 - the history stays.
    MainTimerTick(timer, 3, true);
    MainTimerTick(timer, 0, true);
    EXPECT_EQ(LastUsedTabIndex(timer.previousTab, 4), 0);
    MainTimerTick(timer, 0, false);  // Ctrl released on tab 0: tab 2 is the last used
    EXPECT_EQ(LastUsedTabIndex(timer.previousTab, 4), 2);
}

TEST(CloseSeveral, CallersTable) {
    struct Case { CloseCaller caller; bool projectOpen, closeOnLocks; bool project, keep, locked; };
    const Case cases[] = {
        {CloseCaller::CloseAll, true, true, false, false, false},
        {CloseCaller::CloseAllButCurrent, true, true, false, true, false},
        {CloseCaller::CloseProject, true, false, true, false, false},
        {CloseCaller::CloseProject, true, true, true, false, true},
        {CloseCaller::Exit, false, true, false, false, true},
        {CloseCaller::Exit, true, false, true, false, false},
    };
    for (const auto& c : cases) {
        const CloseSeveralFlags f = CloseFlagsFor(c.caller, c.projectOpen, c.closeOnLocks);
        const int row = static_cast<int>(&c - cases);
        EXPECT_EQ(f.project, c.project) << "row " << row;
        EXPECT_EQ(f.keepCurrent, c.keep) << "row " << row;
        EXPECT_EQ(f.closeLocked, c.locked) << "row " << row;
    }
}

// Tabs a..e as editors 1..5; b is locked, d is a hex editor; project numbers 3, 0, 7, 12, 1001.
std::vector<TabState> FiveTabs() {
    return {{1, false, 3, false}, {2, true, 0, false}, {3, false, 7, false}, {4, false, 12, true},
            {5, false, 1001, false}};
}

std::vector<int> Originals(const ClosePlan& plan) {
    std::vector<int> out;
    for (const auto& s : plan.steps) out.push_back(s.originalIndex);
    return out;
}

TEST(CloseSeveral, CloseAllLeavesTheLockedTabAndReportsNotAllClosed) {
    const auto tabs = FiveTabs();
    const ClosePlan plan = PlanCloseSeveral(tabs, CloseFlagsFor(CloseCaller::CloseAll, false, false), 0);
    EXPECT_EQ(Originals(plan), (std::vector<int>{0, 2, 3, 4}));
    // The walk stays on the index it closed at: a closes at 0, b is skipped at 0, c..e close at 1.
    std::vector<int> live;
    for (const auto& s : plan.steps) live.push_back(s.liveIndex);
    EXPECT_EQ(live, (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(plan.remaining, std::vector<int>{1});
    EXPECT_EQ(plan.end, CloseEnd::NotAllClosed);
    EXPECT_EQ(plan.tabOrder, "");
    for (const auto& s : plan.steps) EXPECT_EQ(s.openFlag, 0);
    EXPECT_TRUE(plan.steps[0].saveFileInfo);
    EXPECT_FALSE(plan.steps[2].saveFileInfo) << "a hex editor's tab has no state to keep";
}

TEST(CloseSeveral, CloseAllButCurrentKeepsCurrentAndLockedTabs) {
    const auto tabs = FiveTabs();
    const ClosePlan plan = PlanCloseSeveral(tabs, CloseFlagsFor(CloseCaller::CloseAllButCurrent, false, false), 3);
    EXPECT_EQ(Originals(plan), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(plan.remaining, (std::vector<int>{1, 2}));
    EXPECT_EQ(plan.end, CloseEnd::ActivateKept);
}

TEST(CloseSeveral, ProjectCloseWithCloseOnLocksClosesEverythingAndKeepsTheTabOrder) {
    const auto tabs = FiveTabs();
    const ClosePlan plan = PlanCloseSeveral(tabs, CloseFlagsFor(CloseCaller::CloseProject, true, true), 0);
    EXPECT_EQ(Originals(plan), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(plan.end, CloseEnd::AllClosed);
    EXPECT_EQ(plan.tabOrder, "3,0,7,12,1001");
    const bool saveInfo[] = {true, false, true, false, true};  // no number; hex editor
    for (size_t k = 0; k < plan.steps.size(); ++k) {
        EXPECT_EQ(plan.steps[k].saveFileInfo, saveInfo[k]) << k;
        EXPECT_EQ(plan.steps[k].openFlag, 1) << k;
    }
    const ClosePlan refused = PlanCloseSeveral(tabs, CloseFlagsFor(CloseCaller::CloseProject, true, false), 0);
    EXPECT_EQ(refused.end, CloseEnd::NotAllClosed);
    EXPECT_EQ(refused.tabOrder, "") << "the tab order is written only when every tab closed";
}

TEST(CloseSeveral, TabOrderNeverCutsANumber) {
    TabOrderText order;
    for (int k = 0; k < 300; ++k) order.Append(1000 + k);  // "1000,1001,..." is far above 1023 characters
    const std::string& text = order.Text();
    EXPECT_LE(text.size(), kTabOrderMax);
    EXPECT_EQ(text.size() % 5, 4u) << "only whole four-digit numbers";
    EXPECT_EQ(text.substr(text.size() - 4), "1203");
    order.Append(1);  // once full, a short number does not jump the queue
    EXPECT_EQ(order.Text().substr(order.Text().size() - 4), "1203");
}

TEST(DualPane, PanesOnActivate) {
    struct Case { EditorHandle previous, next; bool dual; EditorHandle pinned, lower; bool hidePrev, hideLower, newLower; };
    const Case cases[] = {
        {1, 2, false, 0, 0, true, false, false},
        {1, 1, false, 0, 0, false, false, false},  // the same editor again
        {0, 2, false, 0, 0, false, false, false},  // nothing was current
        {1, 2, true, 1, 3, false, true, true},     // previous is pinned: it stays; 2 replaces lower 3
        {3, 1, true, 1, 3, false, false, false},   // the pinned editor itself: the lower one stays
        {3, 2, true, 1, 3, true, true, true},
        {2, 2, true, 1, 2, false, false, true},    // already the lower editor: not hidden
    };
    for (const auto& c : cases) {
        const PaneChange p = PanesOnActivate(c.previous, c.next, c.dual, c.pinned, c.lower);
        const int row = static_cast<int>(&c - cases);
        EXPECT_EQ(p.hidePrevious, c.hidePrev) << "row " << row;
        EXPECT_EQ(p.hideLower, c.hideLower) << "row " << row;
        EXPECT_EQ(p.newLower, c.newLower) << "row " << row;
    }
}

TEST(TabDrag, MovesOnlyPastTheMiddleOfTheHitTab) {
    // Tabs of 80 pixels: 0 [0,80) 1 [80,160) 2 [160,240); tab 2 is 81 wide for the rounding row.
    const TabSpan t0{0, 80}, t1{80, 160}, t2odd{160, 241};
    struct Case { int source, hit; TabSpan s, h; int x; int want; };
    const Case cases[] = {
        {0, 1, t0, t1, 120, -1},  // exactly at the middle: not past it
        {0, 1, t0, t1, 121, 1},
        {0, 1, t0, t1, 100, -1},  // less than half of the neighbour
        {1, 0, t1, t0, 40, -1},   // dragging left: the pointer must be left of the middle
        {1, 0, t1, t0, 39, 0},
        {1, 2, t1, t2odd, 201, -1},  // 160 + 40.5 rounds to 201
        {1, 2, t1, t2odd, 202, 2},
        {1, 1, t1, t1, 500, -1},  // over itself
        {0, 5, t0, t1, 500, -1},  // no such tab
        {-1, 1, t0, t1, 500, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TabDragTarget(c.source, c.hit, 3, c.s, c.h, c.x), c.want)
            << c.source << "->" << c.hit << " at " << c.x;
    }
}

TEST(TabDrag, MoveTabItemReordersAsTheControlDoes) {
    std::vector<std::string> tabs = {"a", "b", "c", "d"};
    MoveTabItem(tabs, 0, 2);
    EXPECT_EQ(tabs, (std::vector<std::string>{"b", "c", "a", "d"}));
    MoveTabItem(tabs, 3, 0);
    EXPECT_EQ(tabs, (std::vector<std::string>{"d", "b", "c", "a"}));
    MoveTabItem(tabs, 1, 4);
    EXPECT_EQ(tabs, (std::vector<std::string>{"d", "b", "c", "a"}));
}

}  // namespace
}  // namespace corvane
