// Main window layout, splitters, the position record and the timer countdowns.
#include "app/core/layout.h"
#include "app/core/main_timer.h"
#include "app/core/settings_record.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace corvane {
namespace {

using Box = std::array<int, 4>;  // x, y, width, height, as MoveWindow takes them

// Rect stores edges, while the expected boxes are written as position and size. An edge of 579
// with a left of 581 would show here as a width of -2.
Box XYWH(const Rect& r) { return {r.left, r.top, r.Width(), r.Height()}; }

// Used in failure messages. The names are indexed by the enum value, so their order must follow
// LayoutWindow. A surplus name fails to compile, but a missing one leaves a null pointer at the
// end of the array.
const char* NameOf(LayoutWindow w) {
    static const char* names[kLayoutWindowCount] = {
        "ToolbarLine",     "Toolbar",         "BuildOptions",    "TabLine",       "TabStrip",     "CloseButton",
        "StatusBar",       "ProjectSwitch",   "FileBrowser",     "ProjectPane",   "PropertyPane", "RegistersTab",
        "RegisterEditor0", "RegisterEditor1", "RegisterEditor2", "CurrentEditor", "PinnedEditor", "LowerEditor",
        "EmptyPanel",      "OutputPane",      "ImmediatePane",   "SplashPanel"};
    return names[static_cast<int>(w)];
}

// 800 x 600 with every pane shown: toolbar 26 high and 605 wide, tab strip 22, status bar 20.
LayoutInput Standard() {
    // winpos keeps its defaults: all view flags on, 221 for the right-hand column and 162 for the
    // bottom area. From these come the numbers that recur below: the editing area ends at 800 -
    // 221 = 579 across and at 600 - 20 - 162 = 418 down.
    LayoutInput in;
    in.width = 800;
    in.height = 600;
    in.toolbarHeight = 26;
    // The toolbar ends 5 pixels past its last button, which gives the width of 605.
    in.lastButtonRight = 600;
    in.tabStripHeight = 22;
    in.statusBarHeight = 20;
    in.outputVisible = in.immediateVisible = true;
    in.hasCurrentEditor = true;
    return in;
}

using W = LayoutWindow;

TEST(MainLayout, PlacesEveryWindowByTheTable) {
    struct Want { W window; Box box; };
    // Windows in placed must be moved to exactly that box, and those in untouched must not be
    // moved at all. A window in neither list is not checked by the row, so a row names the windows
    // its change affects.
    struct Case {
        const char* name;
        std::function<void(LayoutInput&)> setup;
        std::vector<Want> placed;
        std::vector<W> untouched;
    };
    // In the first row the splitters take 2 pixels each: the right panes start at 579 + 2 = 581
    // and the bottom panes at 418 + 2 = 420. The right-hand height is 580 - 33 = 547; the upper
    // part gets the rounded half and the lower part the remainder, 274 + 273, so no pixel is lost.
    // The bottom panes split 579 the same way, but with the half cut off: 289 + 290.
    const Case cases[] = {
        {"all panes", [](LayoutInput&) {},
         {{W::ToolbarLine, {0, 0, 801, 2}}, {W::Toolbar, {0, 3, 605, 26}}, {W::BuildOptions, {605, 3, 150, 200}},
          {W::TabLine, {0, 29, 801, 2}}, {W::TabStrip, {0, 33, 562, 22}}, {W::CloseButton, {564, 37, 15, 15}},
          {W::StatusBar, {0, 0, 0, 0}},
          // 547 pixels of right-hand height: 273.5 rounds to the even 274
          {W::ProjectSwitch, {581, 33, 219, 274}}, {W::FileBrowser, {582, 55, 216, 250}},
          {W::ProjectPane, {582, 55, 216, 250}}, {W::PropertyPane, {581, 307, 219, 273}},
          {W::CurrentEditor, {0, 55, 579, 363}}, {W::EmptyPanel, {0, 55, 579, 363}},
          {W::OutputPane, {0, 420, 289, 160}}, {W::ImmediatePane, {289, 420, 290, 160}},
          {W::SplashPanel, {120, 140, 340, 188}}},  // (579 - 340) / 2 = 119.5 -> 120
         {W::RegistersTab, W::RegisterEditor0, W::RegisterEditor1, W::RegisterEditor2, W::PinnedEditor,
          W::LowerEditor}},
        {"right-hand height 549: 274.5 rounds down to even", [](LayoutInput& in) { in.height = 602; },
         {{W::ProjectSwitch, {581, 33, 219, 274}}, {W::PropertyPane, {581, 307, 219, 275}}},
         {}},
        {"only the toolbar: editing area fills the rest, right panes take no width",
         [](LayoutInput& in) {
             // With both right-hand flags cleared the column has no width, so the editor reaches
             // 800 and the project switch is still moved, to x = 802 with an empty size. Output
             // and immediate are governed by their own fields, so these are cleared as well.
             in.winpos.ViewFlags() = kViewToolbar;
             in.outputVisible = in.immediateVisible = false;
         },
         {{W::CurrentEditor, {0, 29, 800, 571}}, {W::EmptyPanel, {0, 29, 800, 571}},
          {W::ProjectSwitch, {802, 0, 0, 0}}, {W::SplashPanel, {230, 231, 340, 188}}},
         {W::TabLine, W::TabStrip, W::CloseButton, W::StatusBar, W::OutputPane, W::ImmediatePane}},
        {"tab strip hidden: right panes start at the top beside the toolbar",
         [](LayoutInput& in) { in.winpos.ViewFlags() = kViewAll & ~kViewTabStrip; },
         {{W::ProjectSwitch, {581, 0, 219, 290}}, {W::FileBrowser, {582, 22, 216, 266}},
          {W::PropertyPane, {581, 290, 219, 290}}, {W::CurrentEditor, {0, 29, 579, 389}},
          {W::OutputPane, {0, 420, 289, 160}}},
         {W::TabLine, W::TabStrip, W::CloseButton}},
        {"toolbar already at its width", [](LayoutInput& in) { in.toolbarWidth = 605; },
         {{W::ToolbarLine, {0, 0, 801, 2}}, {W::CurrentEditor, {0, 55, 579, 363}}},
         {W::Toolbar, W::BuildOptions}},
        {"toolbar hidden", [](LayoutInput& in) { in.winpos.ViewFlags() = kViewAll & ~kViewToolbar; },
         {{W::TabLine, {0, 0, 801, 2}}, {W::TabStrip, {0, 4, 562, 22}}, {W::ProjectSwitch, {581, 4, 219, 288}},
          {W::CurrentEditor, {0, 26, 579, 392}}},
         {W::ToolbarLine, W::Toolbar, W::BuildOptions}},
        {"status bar hidden: its height is ignored", [](LayoutInput& in) {
             // statusBarHeight stays at 20 in the input, so the row fails if the height is
             // subtracted without looking at the flag. The editing area now ends at 600 - 162 =
             // 438 and is 438 - 55 = 383 high.
             in.winpos.ViewFlags() = kViewAll & ~kViewStatusBar;
         },
         {{W::ProjectSwitch, {581, 33, 219, 284}}, {W::PropertyPane, {581, 317, 219, 283}},
          {W::CurrentEditor, {0, 55, 579, 383}}, {W::OutputPane, {0, 440, 289, 160}}},
         {W::StatusBar}},
        {"only output", [](LayoutInput& in) { in.immediateVisible = false; },
         {{W::OutputPane, {0, 420, 579, 160}}, {W::CurrentEditor, {0, 55, 579, 363}}},
         {W::ImmediatePane}},
        {"only immediate", [](LayoutInput& in) { in.outputVisible = false; },
         {{W::ImmediatePane, {0, 420, 579, 160}}, {W::CurrentEditor, {0, 55, 579, 363}}},
         {W::OutputPane}},
        {"no bottom pane", [](LayoutInput& in) { in.outputVisible = in.immediateVisible = false; },
         {{W::CurrentEditor, {0, 55, 579, 525}}, {W::SplashPanel, {120, 221, 340, 188}}},
         {W::OutputPane, W::ImmediatePane}},
        {"add-in took the bottom area: the room stays free", [](LayoutInput& in) { in.bottomAreaTaken = true; },
         {{W::CurrentEditor, {0, 55, 579, 363}}},
         {W::OutputPane, W::ImmediatePane}},
        {"project area only", [](LayoutInput& in) { in.winpos.ViewFlags() = kViewAll & ~kViewProperty; },
         {{W::ProjectSwitch, {581, 33, 219, 547}}, {W::FileBrowser, {582, 55, 216, 523}},
          {W::PropertyPane, {581, 580, 219, 0}}},
         {}},
        {"property pane only", [](LayoutInput& in) { in.winpos.ViewFlags() = kViewAll & ~kViewProject; },
         {{W::ProjectSwitch, {581, 33, 219, 0}}, {W::FileBrowser, {582, 55, 216, 0}},
          {W::PropertyPane, {581, 33, 219, 547}}, {W::CurrentEditor, {0, 55, 579, 363}}},
         {}},
        {"no right-hand pane", [](LayoutInput& in) {
             // The stored right-hand width of 221 stays in the record but must not be used. The
             // splitter edge moves to 800, the tab strip grows to 800 - 17 = 783, and the bottom
             // panes share 800 evenly.
             in.winpos.ViewFlags() = kViewAll & ~(kViewProject | kViewProperty);
         },
         {{W::TabStrip, {0, 33, 783, 22}}, {W::CloseButton, {785, 37, 15, 15}}, {W::ProjectSwitch, {802, 33, 0, 0}},
          {W::CurrentEditor, {0, 55, 800, 363}}, {W::OutputPane, {0, 420, 400, 160}},
          {W::ImmediatePane, {400, 420, 400, 160}}},
         {}},
        {"registers below the property pane", [](LayoutInput& in) { in.registersRequested = true; },
         {{W::PropertyPane, {581, 307, 219, 49}}, {W::RegistersTab, {581, 356, 219, 20}},
          {W::RegisterEditor0, {581, 376, 219, 204}}, {W::RegisterEditor1, {581, 376, 219, 204}},
          {W::RegisterEditor2, {581, 376, 219, 204}}},
         {}},
        {"registers requested, property pane hidden: not moved", [](LayoutInput& in) {
             // The registers take their room from the property pane: in the row above, 49 + 20 +
             // 204 add up to its 273 pixels. With that pane hidden there is nothing to divide, so
             // the project area gets the full 547 and the register windows stay where they are.
             in.registersRequested = true;
             in.winpos.ViewFlags() = kViewAll & ~kViewProperty;
         },
         {{W::ProjectSwitch, {581, 33, 219, 547}}},
         {W::RegistersTab, W::RegisterEditor0, W::RegisterEditor1, W::RegisterEditor2}},
        {"dual pane with a lower editor", [](LayoutInput& in) { in.dualPane = in.hasLowerEditor = true; },
         {{W::PinnedEditor, {0, 55, 579, 181}}, {W::LowerEditor, {0, 236, 579, 182}},
          {W::EmptyPanel, {0, 236, 579, 182}}, {W::SplashPanel, {120, 140, 340, 188}}},
         {W::CurrentEditor}},
        {"dual pane, nothing below yet", [](LayoutInput& in) { in.dualPane = true; },
         {{W::PinnedEditor, {0, 55, 579, 181}}, {W::EmptyPanel, {0, 236, 579, 182}}},
         {W::CurrentEditor, W::LowerEditor}},
        {"no document", [](LayoutInput& in) { in.hasCurrentEditor = false; },
         {{W::EmptyPanel, {0, 55, 579, 363}}},
         {W::CurrentEditor}},
        {"zero client (minimised): sizes clamp at zero, halves of negatives round to even",
         [](LayoutInput& in) { in.width = in.height = 0; },
         {{W::ToolbarLine, {0, 0, 1, 2}}, {W::TabStrip, {0, 33, 0, 22}}, {W::CloseButton, {-236, 37, 15, 15}},
          {W::ProjectSwitch, {-219, 33, 219, 0}}, {W::FileBrowser, {-218, 55, 216, 0}},
          {W::PropertyPane, {-219, 7, 219, 0}}, {W::CurrentEditor, {0, 55, 0, 0}},
          {W::OutputPane, {0, -180, 0, 160}}, {W::ImmediatePane, {-110, -180, 0, 160}},
          {W::SplashPanel, {-170, -41, 340, 188}}},
         {}},
        {"tiny client 120 x 90", [](LayoutInput& in) { in.width = 120; in.height = 90; },
         {{W::TabStrip, {0, 33, 0, 22}}, {W::ProjectSwitch, {-99, 33, 219, 18}},
          {W::PropertyPane, {-99, 51, 219, 19}}, {W::CurrentEditor, {0, 55, 0, 0}},
          {W::OutputPane, {0, -90, 0, 160}}},
         {}},
        {"full screen: nothing moves", [](LayoutInput& in) { in.fullScreen = true; }, {},
         {W::ToolbarLine, W::Toolbar, W::TabStrip, W::StatusBar, W::ProjectSwitch, W::PropertyPane,
          W::CurrentEditor, W::EmptyPanel, W::OutputPane, W::ImmediatePane, W::SplashPanel}},
    };
    for (const auto& c : cases) {
        // A new input for each row keeps one row's change from leaking into the next.
        LayoutInput in = Standard();
        c.setup(in);
        const LayoutResult r = ComputeLayout(in);
        for (const auto& want : c.placed) {
            // The move flag is checked apart from the box, because a correct rectangle on a window
            // that is not to be moved would have no effect.
            EXPECT_TRUE(r[want.window].move) << c.name << ": " << NameOf(want.window);
            EXPECT_EQ(XYWH(r[want.window].rect), want.box) << c.name << ": " << NameOf(want.window);
        }
        for (W w : c.untouched) EXPECT_FALSE(r[w].move) << c.name << ": " << NameOf(w);
    }
}

TEST(MainLayout, ShowsAndHidesOnlyRegistersAndTheEmptyPanel) {
    using V = Visibility;
    // The five expected values are for the registers tab, its three editors and the empty panel.
    // Keep means that the layout leaves the window's visibility alone, which is different from
    // showing it.
    struct Case {
        const char* name;
        std::function<void(LayoutInput&)> setup;
        V tab, reg, fpu, mmx, panel;
    };
    // registersPage picks which of the three editors is shown: 0, 1 or 2, and with -1 the tab is
    // shown but no editor. The empty panel is switched in dual pane mode, where it fills the lower
    // half until an editor is there; in the single pane rows it is left as it is.
    const Case cases[] = {
        {"no request", [](LayoutInput&) {}, V::Hide, V::Hide, V::Hide, V::Hide, V::Keep},
        {"REG", [](LayoutInput& in) { in.registersRequested = true; }, V::Show, V::Show, V::Hide, V::Hide, V::Keep},
        {"MMX", [](LayoutInput& in) { in.registersRequested = true; in.registersPage = 2; },
         V::Show, V::Hide, V::Hide, V::Show, V::Keep},
        {"FPU with property pane hidden", [](LayoutInput& in) {
             // Visibility and position are decided separately. With the property pane hidden the
             // register windows are not moved, yet the request still shows the tab and the chosen
             // editor.
             in.registersRequested = true;
             in.registersPage = 1;
             in.winpos.ViewFlags() = kViewAll & ~kViewProperty;
         },
         V::Show, V::Hide, V::Show, V::Hide, V::Keep},
        {"no tab selected", [](LayoutInput& in) { in.registersRequested = true; in.registersPage = -1; },
         V::Show, V::Hide, V::Hide, V::Hide, V::Keep},
        {"dual pane with lower editor", [](LayoutInput& in) { in.dualPane = in.hasLowerEditor = true; },
         V::Hide, V::Hide, V::Hide, V::Hide, V::Hide},
        {"dual pane without lower editor", [](LayoutInput& in) { in.dualPane = true; },
         V::Hide, V::Hide, V::Hide, V::Hide, V::Show},
    };
    for (const auto& c : cases) {
        LayoutInput in = Standard();
        c.setup(in);
        const LayoutResult r = ComputeLayout(in);
        EXPECT_EQ(r[W::RegistersTab].visibility, c.tab) << c.name;
        EXPECT_EQ(r[W::RegisterEditor0].visibility, c.reg) << c.name;
        EXPECT_EQ(r[W::RegisterEditor1].visibility, c.fpu) << c.name;
        EXPECT_EQ(r[W::RegisterEditor2].visibility, c.mmx) << c.name;
        EXPECT_EQ(r[W::EmptyPanel].visibility, c.panel) << c.name;
        // Showing and hiding these windows is not the layout's business, so a row that changes
        // flags or dual pane must still report Keep for them.
        for (W w : {W::Toolbar, W::TabStrip, W::ProjectSwitch, W::PropertyPane, W::CurrentEditor, W::PinnedEditor,
                    W::LowerEditor, W::OutputPane, W::ImmediatePane, W::SplashPanel})
            EXPECT_EQ(r[w].visibility, V::Keep) << c.name << ": " << NameOf(w);
    }
}

TEST(MainLayout, ToolbarWidthIsPublishedWhileTheToolbarIsShown) {
    LayoutInput in = Standard();
    EXPECT_TRUE(ComputeLayout(in).toolbarWidthKnown);
    EXPECT_EQ(ComputeLayout(in).toolbarWidth, 605);
    // Without a toolbar there is no width to report, so toolbarWidthKnown has to be checked before
    // toolbarWidth is used.
    in.winpos.ViewFlags() = kViewAll & ~kViewToolbar;
    EXPECT_FALSE(ComputeLayout(in).toolbarWidthKnown);
}

TEST(MainLayout, BrokenPaneSizesFromTheSettingsFileStayInRange) {
    // The sizes come from a file and can hold any 32-bit value. The extremes would overflow a
    // plain int subtraction such as 800 - INT_MIN, and the negative ones would turn rectangles
    // inside out. Both fields run through the list, giving 49 combinations.
    const int32_t sizes[] = {INT_MIN, -5000, -1, 0, 1, 5000, INT_MAX};
    for (int32_t right : sizes) {
        for (int32_t bottom : sizes) {
            LayoutInput in = Standard();
            in.winpos.RightPaneWidth() = right;
            in.winpos.BottomPaneHeight() = bottom;
            // Registers and dual pane add further divisions of the two areas, so more windows
            // depend on the broken sizes.
            in.registersRequested = true;
            in.dualPane = in.hasLowerEditor = true;
            const LayoutResult r = ComputeLayout(in);
            // Checks the rectangles of windows that are not moved as well, so an entry must be
            // well formed whether or not it is used. An empty rectangle passes, a reversed one
            // does not.
            for (int i = 0; i < kLayoutWindowCount; ++i) {
                const Rect& rc = r.windows[i].rect;
                EXPECT_TRUE(rc.right >= rc.left && rc.bottom >= rc.top)
                    << NameOf(static_cast<W>(i)) << " with " << right << ", " << bottom;
            }
        }
    }
}

TEST(MainLayout, ControlIdsOfTheTemplate) {
    EXPECT_EQ(LayoutWindowId(W::ToolbarLine), 1015);
    EXPECT_EQ(LayoutWindowId(W::CloseButton), 10012);
    EXPECT_EQ(LayoutWindowId(W::RegisterEditor2), 1021);
    EXPECT_EQ(LayoutWindowId(W::LowerEditor), 0);
    EXPECT_EQ(LayoutWindowId(W::SplashPanel), 1017);
}

TEST(Splitters, ZonesLieRightOfAndBelowTheEmptyPanel) {
    // The bottom right corner of the empty panel in the standard layout: 0 + 579 across and 55 +
    // 363 = 418 down.
    const Point corner{579, 418};
    struct Case { Point mouse; SplitterZone want; };
    // A zone is three pixels wide with both ends included: x from 579 to 581, y from 418 to 420.
    // The vertical zone is tested by x alone, so y = 0 still hits it, and the horizontal zone goes
    // on to the right of it at x = 582.
    const Case cases[] = {
        {{579, 0}, SplitterZone::Vertical},    {{581, 500}, SplitterZone::Vertical},
        {{580, 419}, SplitterZone::Vertical},  // both: the vertical splitter wins
        {{582, 418}, SplitterZone::Horizontal}, {{100, 420}, SplitterZone::Horizontal},
        {{578, 417}, SplitterZone::None},       {{100, 421}, SplitterZone::None},
        {{582, 100}, SplitterZone::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitterZoneAt(c.mouse, corner), c.want) << c.mouse.x << "," << c.mouse.y;
}

TEST(Splitters, DragsStopAtTheirLimits) {
    struct Case { int client, x, want; };
    // The wanted width is client - x, so 800 and 700 give 100. Below 100 it is raised to 100;
    // above W - 100 it is cut to that, so x = 0 gives 700. In a client of 150 the two limits
    // cross: x = 100 asks for 50 and gets 100, while x = 0 asks for 150 and gets 50. Where W - 100
    // is zero or less, the result falls back to 100.
    const Case right[] = {
        {800, 400, 400}, {800, 700, 100}, {800, 750, 100},  // at least 100
        {800, 0, 700},   {800, -50, 700},                   // far left stops at W - 100
        {150, 100, 100}, {150, 0, 50},                      // too narrow: lower limit, else W - 100
        {100, 0, 100},   {90, -20, 100}, {90, 50, 100},     // W - 100 would be no size at all
    };
    for (const auto& c : right) EXPECT_EQ(DraggedRightPaneWidth(c.client, c.x), c.want) << c.client << " " << c.x;

    struct BottomCase { int client, status, y, want; };
    // The wanted height is client - status - y, so 600 - 20 - 418 gives 162. The least is 50 and
    // the most is H - 150, from which the status bar is not taken off: y = 0 asks for 580 and gets
    // 450. In a client of 180 the upper limit is just 30, and y = 0 gets that. At 150 and below
    // the limit is no longer positive, and 50 is used.
    const BottomCase bottom[] = {
        {600, 20, 418, 162}, {600, 0, 418, 182}, {600, 20, 560, 50}, {600, 20, 700, 50},
        {600, 20, 0, 450},   {600, 20, -40, 450},                          // top stops at H - 150
        {180, 20, 120, 50},  {180, 20, 0, 30},   {150, 20, 0, 50}, {100, 20, 0, 50},
    };
    for (const auto& c : bottom)
        EXPECT_EQ(DraggedBottomPaneHeight(c.client, c.status, c.y), c.want) << c.client << " " << c.y;
}

TEST(Splitters, ADragWithinTheLimitsPutsTheSplitterUnderTheMouse) {
    // Feeds the drag result back into the layout, so the two calculations must be exact inverses:
    // x = 400 gives a width of 400 and an edge at 800 - 400. The value 699 is the last one before
    // the lower limit of 100 takes hold at 700.
    for (int x : {150, 400, 699}) {
        LayoutInput in = Standard();
        in.winpos.RightPaneWidth() = DraggedRightPaneWidth(in.width, x);
        EXPECT_EQ(ComputeLayout(in)[W::EmptyPanel].rect.right, x);
    }
    // The same round trip downwards, where both sides have to treat the status bar alike: y = 529
    // gives 600 - 20 - 529 = 51, one above the least height, and 580 - 51 is 529 again.
    for (int y : {200, 418, 529}) {
        LayoutInput in = Standard();
        in.winpos.BottomPaneHeight() = DraggedBottomPaneHeight(in.height, in.statusBarHeight, y);
        EXPECT_EQ(ComputeLayout(in)[W::EmptyPanel].rect.bottom, y);
    }
}

TEST(WindowRecords, DefaultsAndElementNames) {
    // FormatSettingsRecord asks for a source of text fields. The two records hold numbers, so a
    // stub that returns empty text and drops what is set will do.
    class NoTexts : public SettingsTextFields {
        std::string_view Text(uint32_t) const override { return {}; }
        void SetText(uint32_t, std::string_view) override {}
    } texts;
    Winpos w = kDefaultWinpos;
    // The record is read as raw bytes through its descriptor, so the order and size of the
    // elements in memory are part of the file format. The 127 at index 5 is the set of view flags;
    // 162 and 221 at indexes 8 and 9 are the pane sizes used in the layout tests.
    EXPECT_EQ(FormatSettingsRecord(kWinposDescriptor, reinterpret_cast<const uint8_t*>(w.values), texts),
              "0,0,0,850,600,127,0,0,162,221,514,107,10,10,0,180,150,10,10");
    Ressize rs = kDefaultRessize;
    EXPECT_EQ(FormatSettingsRecord(kRessizeDescriptor, reinterpret_cast<const uint8_t*>(rs.values), texts),
              "257,170,0,52,100,100");
    EXPECT_EQ(SettingsRecordSize(kWinposDescriptor), sizeof(Winpos));

    // Gives each element a distinct value that tells its index, so an accessor bound to the wrong
    // element returns a number that names the one it read. This overwrites the defaults and
    // therefore has to follow the format check.
    for (int i = 0; i < 19; ++i) w.values[i] = 100 + i;
    const Winpos& c = w;
    // The list follows the element order, and elements 6 and 7 are read by index. Going through
    // the const reference tests the const accessors, while the layout tests above write through
    // the others.
    const int32_t named[] = {c.Maximized(),       c.Left(),          c.Top(),
                             c.Width(),           c.Height(),        c.ViewFlags(),
                             c.values[6],         c.values[7],       c.BottomPaneHeight(),
                             c.RightPaneWidth(),  c.FindLeft(),      c.FindTop(),
                             c.GotoLineLeft(),    c.GotoLineTop(),   c.SingleInstance(),
                             c.CompleteListWidth(), c.CompleteListHeight(), c.SaveFilesLeft(),
                             c.SaveFilesTop()};
    for (int i = 0; i < 19; ++i) EXPECT_EQ(named[i], 100 + i) << "element " << i;
}

TEST(MainTimer, SplashHoldsEverythingElseBack) {
    MainTimerState s;
    // A refresh is already due on the next tick. It has to stay pending, neither fired nor lost,
    // during the ten ticks in which the splash counts down.
    s.refresh = 1;
    for (int tick = 1; tick <= 10; ++tick) {
        const auto a = MainTimerTick(s, -1, false);
        EXPECT_EQ(a.destroySplash, tick == 10) << tick;
        EXPECT_FALSE(a.refresh || a.hideOutput || a.checkOutsideChanges) << tick;
    }
    // The eleventh tick delivers the held refresh. The twelfth must not repeat it, because a
    // countdown fires once and then rests.
    EXPECT_TRUE(MainTimerTick(s, -1, false).refresh);
    EXPECT_FALSE(MainTimerTick(s, -1, false).refresh);
}

TEST(MainTimer, OutsideChangesEveryEleventhTickAndOutputHidesOnCountdown) {
    MainTimerState s;
    // Switches the splash countdown off, which would otherwise hold the other two back for the
    // first ten ticks and shift the expected numbers.
    s.splash = 0;
    s.outputHide = 3;
    std::string checks, hides;
    // 33 ticks cover three full periods of the outside check, which shows that it restarts itself.
    // The output countdown of 3 fires on tick 3 and does not come back. Recording tick numbers as
    // text shows in one comparison both missing and extra events.
    for (int tick = 1; tick <= 33; ++tick) {
        const auto a = MainTimerTick(s, -1, false);
        if (a.checkOutsideChanges) checks += std::to_string(tick) + " ";
        if (a.hideOutput) hides += std::to_string(tick) + " ";
    }
    EXPECT_EQ(checks, "11 22 33 ");
    EXPECT_EQ(hides, "3 ");

    // While the check asks its question the count is held at -1: no second check starts.
    s.outsideCheck = -1;
    // 30 ticks are more than two periods, so a count that still ran would be noticed. The value
    // must also still be -1 afterwards, since the tick may not end this hold by itself.
    for (int tick = 0; tick < 30; ++tick) EXPECT_FALSE(MainTimerTick(s, -1, false).checkOutsideChanges);
    EXPECT_EQ(s.outsideCheck, -1);
}

TEST(MainTimer, TabHistoryWaitsForCtrl) {
    MainTimerState s;
    s.splash = 0;
    struct Step { int selected; bool ctrl; int current, previous; };
    // The state carries over from step to step, so the order matters. Selecting 2 again leaves the
    // history alone; otherwise the previous tab would become 2 as well. While Ctrl is down, 1 and
    // 3 are passed over without a trace. On release the tab then selected, 3, becomes current and
    // 2 becomes previous, so tab 1 does not enter the history.
    const Step steps[] = {
        {0, false, 0, -1}, {2, false, 2, 0}, {2, false, 2, 0}, {1, true, 2, 0}, {3, true, 2, 0}, {3, false, 3, 2},
    };
    for (const auto& st : steps) {
        MainTimerTick(s, st.selected, st.ctrl);
        EXPECT_EQ(s.currentTab, st.current) << st.selected;
        EXPECT_EQ(s.previousTab, st.previous) << st.selected;
    }
}

}  // namespace
}  // namespace corvane
