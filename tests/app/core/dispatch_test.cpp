// Routing of command numbers.
#include "app/core/dispatch.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Packs the value the way WM_COMMAND delivers it, with the id in the low 16 bits and the
// notification code in the high 16, so id 1016 with code 1 becomes 0x103F8. The shift binds
// tighter than the OR, and the unsigned type has room for a code of 0xFFFF.
constexpr uint32_t Param(uint32_t id, uint32_t code = 0) { return code << 16 | id; }

TEST(RouteCommand, RangesAndFilters) {
    using R = CommandRoute;
    struct Case { uint32_t wParam; bool focused; R route; int index; };
    // The index is one-based within an item range and 0 where the route has no item. Rows sit on
    // the ends of a range and just past them to catch an off-by-one: 11000 gives 1 and 11019 gives
    // 20, while 11020 is ignored. ResourceItem counts from 32 instead, so 22000 gives 32 and 22032
    // gives 64.
    const Case cases[] = {
        {Param(CMD_COMPILE), false, R::Fixed, 0},
        {Param(CMD_COMPILE, 1), false, R::Fixed, 0},       // accelerator
        {Param(CMD_COMPILE, 2), false, R::Ignored, 0},     // other notification codes end the handling
        {Param(CMD_COMPILE, 0xFFFF), false, R::Ignored, 0},
        {Param(CMD_FIND_DECLARE, 1), false, R::FocusMissing, 0},  // F2 with the focus in the project pane
        {Param(CMD_FIND_DECLARE, 1), true, R::Fixed, 0},
        {Param(CMD_BLOCK_INSERT), false, R::Fixed, 0},
        {Param(10021), true, R::Ignored, 0},               // inside the range but no command
        {Param(POPUP_RECENT_FILES), true, R::Ignored, 0},
        {Param(10001), true, R::Ignored, 0},
        {Param(1016, 1), false, R::BuildOption, 0},
        {Param(65533), false, R::ExpandAll, 0},
        {Param(65532), false, R::CollapseAll, 0},
        {Param(11000), false, R::ToolsItem, 1},
        {Param(11018), false, R::ToolsItem, 19},
        {Param(11019), false, R::ToolsItem, 20},
        {Param(11020), false, R::Ignored, 0},
        {Param(12000), false, R::HelpItem, 1},
        {Param(12019), false, R::HelpItem, 20},
        {Param(14000), false, R::Ignored, 0},
        {Param(14001), false, R::RecentProject, 1},
        {Param(14004), false, R::RecentProject, 4},
        {Param(14005), false, R::Ignored, 0},
        {Param(15001), false, R::RecentFile, 1},
        {Param(15009), false, R::RecentFile, 9},
        {Param(15010), false, R::Ignored, 0},
        {Param(21001), false, R::Ignored, 0},              // add-in items are the add-ins' own
        {Param(22000), false, R::ResourceItem, 32},
        {Param(22032), false, R::ResourceItem, 64},
        {Param(22033), false, R::Ignored, 0},
        {Param(0), false, R::Ignored, 0},
    };
    for (const auto& c : cases) {
        CommandDecision d = RouteCommand(c.wParam, c.focused);
        // Hex keeps the two halves of the packed value readable in a failure message: the last
        // four digits are the id, those before them the code.
        EXPECT_EQ(d.route, c.route) << std::hex << c.wParam;
        EXPECT_EQ(d.index, c.index) << std::hex << c.wParam;
    }
}

TEST(RouteCommand, FixedCommandsCarryTheirEntry) {
    CommandDecision d = RouteCommand(Param(CMD_CLOSE_PROJECT, 1), false);
    // ASSERT ends the test on a null entry, because the next lines dereference it.
    ASSERT_NE(d.command, nullptr);
    EXPECT_EQ(d.command->id, CMD_CLOSE_PROJECT);
    EXPECT_EQ(d.command->owner, CommandOwner::ProjectLifecycle);
    EXPECT_EQ(RouteCommand(Param(CMD_TOGGLE_BOOKMARK), false).command->id, CMD_TOGGLE_BOOKMARK);
}

}  // namespace
}  // namespace corvane
