// The popups of the two menus: every place the command table names is a popup of its menu, and
// every popup's number is free of commands.
#include "app/core/menu_popups.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/core/command_table.h"

namespace corvane {
namespace {

// A lone & marks the mnemonic and goes, wherever it stands: "Form&at" gives "Format" and "End&"
// gives "End". A doubled && is a literal ampersand and leaves one, so "Save && Run" gives "Save &
// Run".
TEST(MenuPopups, PathStepDropsTheMnemonicMarks) {
    struct Case { const char* caption; const char* want; };
    const Case cases[] = {
        {"&File", "File"}, {"Form&at", "Format"}, {"Recent files", "Recent files"},
        {"Save && Run", "Save & Run"}, {"End&", "End"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MenuPathStep(c.caption), c.want) << c.caption;
}

// Walks one menu's popups in table order and collects their paths and numbers, then checks the
// command table against the collected paths. The second loop needs the full set, so it has to run
// after the first.
void ExpectPlaces(std::span<const PopupInfo> popups, bool mainMenu, const char* menuName) {
    std::set<std::string> paths;
    std::set<uint16_t> ids;
    for (const PopupInfo& p : popups) {
        const std::string path = p.path;
        EXPECT_TRUE(paths.insert(path).second) << menuName << ": " << path << " twice";
        EXPECT_TRUE(ids.insert(p.id).second) << menuName << ": popup " << p.id << " twice";
        EXPECT_EQ(FindCommand(p.id), nullptr) << menuName << ": popup " << p.id << " is a command's number";
        const size_t last = path.rfind(" > ");
        // The + 3 skips the separator " > ": for "A > B" rfind gives 1 and the step is "B". A
        // top-level path has no separator and is its own step.
        const std::string step = last == std::string::npos ? path : path.substr(last + 3);
        EXPECT_EQ(MenuPathStep(p.text), step) << menuName << ": " << path;
        if (last != std::string::npos) {
            // Only popups listed earlier, and this one, are in paths by now, so a child placed
            // ahead of its parent fails even if the parent follows later.
            EXPECT_TRUE(paths.count(path.substr(0, last))) << menuName << ": " << path << " comes before its parent";
        }
    }
    for (const CommandInfo& c : CommandTable()) {
        const char* place = mainMenu ? c.mainMenu : c.contextMenu;
        // A null place means the command has no entry in this menu, so there is nothing to look
        // up.
        if (place) {
            EXPECT_TRUE(paths.count(place)) << menuName << ": command " << c.id << " sits in " << place;
        }
    }
}

TEST(MenuPopups, EveryPlaceOfTheCommandTableIsAPopup) {
    ExpectPlaces(MainMenuPopups(), true, "main menu");
    ExpectPlaces(ContextMenuPopups(), false, "context menu bar");
}

}  // namespace
}  // namespace corvane
