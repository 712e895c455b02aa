// Recent files and projects, and the window title.
#include "app/core/recent_list.h"
#include "app/core/window_title.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane {
namespace {

// Copies the entries into a vector so that a whole list can be compared, order included, with one
// EXPECT_EQ.
std::vector<std::string> Entries(const RecentList& list) { return {list.Entries().begin(), list.Entries().end()}; }

// An entry is a name and a path split at its first comma, so "Demo,C:\P\a,b.fbp" keeps the second
// comma in the path. Without a comma the whole text is the name and the path is empty. An empty
// name does not make an entry unusable, as ",C:\x" shows.
TEST(RecentList, EntryParts) {
    struct Case { std::string entry; std::string name; std::string path; bool usable; };
    const Case cases[] = {
        {"main.bas,C:\\P\\main.bas", "main.bas", "C:\\P\\main.bas", true},
        {"Demo,C:\\P\\a,b.fbp", "Demo", "C:\\P\\a,b.fbp", true},
        {"nocomma", "nocomma", "", false},
        {",C:\\x", "", "C:\\x", true},
        {"", "", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecentEntryName(c.entry), c.name) << c.entry;
        EXPECT_EQ(RecentEntryPath(c.entry), c.path) << c.entry;
        EXPECT_EQ(RecentEntryUsable(c.entry), c.usable) << c.entry;
    }
    // The name is what follows the last backslash: the whole text when there is none, and nothing
    // when the path ends in one.
    EXPECT_EQ(RecentFileName("C:\\A\\x.bas"), "x.bas");
    EXPECT_EQ(RecentFileName("x.bas"), "x.bas");
    EXPECT_EQ(RecentFileName("C:\\A\\"), "");
}

// Load takes the stored keys in order and closes the gaps, so positions in the list need not match
// positions in the file.
TEST(RecentList, LoadDropsMissingAndUnusableEntriesAndRenumbers) {
    const std::set<std::string> onDisk = {"C:\\ok.bas", "C:\\two.bas"};
    // Of the nine keys, "gone.bas" fails the disk check, "broken" has no comma and the blanks hold
    // nothing. The second and fifth keys survive and become entries 1 and 2.
    const std::vector<std::string> keys = {"gone.bas,C:\\gone.bas", "ok.bas,C:\\ok.bas", "", "broken", "two.bas,C:\\two.bas",
                                           "", "", "", ""};
    RecentList list(15000, 9);
    list.Load(keys, [&](std::string_view p) { return onDisk.count(std::string(p)) > 0; });
    EXPECT_EQ(list.Entry(1), "ok.bas,C:\\ok.bas");
    EXPECT_EQ(list.Entry(2), "two.bas,C:\\two.bas");
    EXPECT_EQ(list.Entry(3), "");
    auto items = list.MenuItems();
    ASSERT_EQ(items.size(), 2u);
    // A menu command is the list's base number plus the one-based position, 15000 + 1 here, and
    // the same position is the digit behind the & in the text.
    EXPECT_EQ(items[0].command, 15001);
    EXPECT_EQ(items[0].text, "&1 ok.bas");
    EXPECT_EQ(items[1].command, 15002);
    EXPECT_EQ(items[1].text, "&2 two.bas");
    EXPECT_EQ(list.PathForCommand(15001), "C:\\ok.bas");
    // Three ways to miss: 15003 is within the nine places but holds no entry, 15000 is the base
    // itself, and 15010 lies past the ninth place. Each gives an empty path.
    EXPECT_EQ(list.PathForCommand(15003), "");
    EXPECT_EQ(list.PathForCommand(15000), "");
    EXPECT_EQ(list.PathForCommand(15010), "");

    // The callback accepts any path, so blank keys have to be dropped for being unusable and not
    // because a file is missing.
    RecentList none(15000, 9);
    none.Load(std::vector<std::string>(9), [](std::string_view) { return true; });
    EXPECT_TRUE(none.MenuItems().empty());
}

// Adding a known path must move it, not insert a second copy, and the stored text must be the
// newly given spelling.
TEST(RecentList, AddMovesAnEqualPathToTheTopIgnoringCase) {
    RecentList list(15000, 9);
    std::vector<std::string> keys;
    for (int i = 1; i <= 9; ++i) keys.push_back("f" + std::to_string(i) + ".bas,C:\\f" + std::to_string(i) + ".bas");
    // Puts the match third in a full list, with a path that differs from the added one only in
    // case. Removing it frees the place the new entry needs, so f9 stays; dropping the last entry
    // first would lose it.
    keys[2] = "X.BAS,c:\\a\\X.BAS";
    list.Load(keys, [](std::string_view) { return true; });
    ASSERT_TRUE(list.Add("x.bas", "C:\\A\\x.bas"));
    const std::vector<std::string> want = {"x.bas,C:\\A\\x.bas", "f1.bas,C:\\f1.bas", "f2.bas,C:\\f2.bas",
                                           "f4.bas,C:\\f4.bas", "f5.bas,C:\\f5.bas", "f6.bas,C:\\f6.bas",
                                           "f7.bas,C:\\f7.bas", "f8.bas,C:\\f8.bas", "f9.bas,C:\\f9.bas"};
    EXPECT_EQ(Entries(list), want);
}

// With room for four, the fifth Add pushes out the first path. All five share the name "P" and
// still remain separate entries, because only the path decides what is a duplicate.
TEST(RecentList, AddDropsTheOldestOfAFullList) {
    RecentList list(14000, 4);
    for (const char* p : {"C:\\1.fbp", "C:\\2.fbp", "C:\\3.fbp", "C:\\4.fbp", "C:\\5.fbp"}) list.Add("P", p);
    const std::vector<std::string> want = {"P,C:\\5.fbp", "P,C:\\4.fbp", "P,C:\\3.fbp", "P,C:\\2.fbp"};
    EXPECT_EQ(Entries(list), want);
    auto items = list.MenuItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3].command, 14004);
    EXPECT_EQ(items[3].text, "&4 P");
}

// The two stored paths differ only in case and both equal the added one. Add has to remove all
// matches: stopping at the first would leave the other as entry 2, where "b" is expected.
TEST(RecentList, AddLeavesNoDuplicateEvenFromADuplicatedFile) {
    RecentList list(15000, 9);
    const std::vector<std::string> keys = {"a,C:\\a.bas", "a,C:\\A.bas", "b,C:\\b.bas"};
    list.Load(keys, [](std::string_view) { return true; });
    list.Add("a.bas", "c:\\a.bas");
    EXPECT_EQ(list.Entry(1), "a.bas,c:\\a.bas");
    EXPECT_EQ(list.Entry(2), "b,C:\\b.bas");
    EXPECT_EQ(list.Entry(3), "");
}

TEST(RecentList, AddKeepsThePathReadable) {
    RecentList list(14000, 4);
    ASSERT_TRUE(list.Add("Demo, second try", "C:\\P\\demo.fbp"));
    EXPECT_EQ(list.PathForCommand(14001), "C:\\P\\demo.fbp") << "a comma in the name must not cut the path";
    // The comma in the name is stored as a space, which together with the space after it makes
    // two. Kept as it was, it would be the first comma of the entry and the path would begin at "
    // second try".
    EXPECT_EQ(list.MenuItems()[0].text, "&1 Demo  second try");

    // Name, comma and path together would take 40 + 1 + 257 = 298 characters. The entry must stay
    // within kRecentEntryMax and the path must come back whole, so any cut has to fall on the
    // name.
    const std::string longPath = "C:\\" + std::string(250, 'p') + ".fbp";  // 257 characters
    ASSERT_TRUE(list.Add(std::string(40, 'n'), longPath));
    EXPECT_LE(list.Entry(1).size(), kRecentEntryMax);
    EXPECT_EQ(list.PathForCommand(14001), longPath);

    // This path has 3 + 260 = 263 characters. Add refuses it with false instead of shortening it,
    // since a cut path would name a different file.
    const std::string tooLong = "C:\\" + std::string(260, 'p');
    EXPECT_FALSE(list.Add("x", tooLong));
    EXPECT_EQ(list.PathForCommand(14001), longPath) << "the list is unchanged";
}

// The brackets appear only when a project and a document are both present. Without a project the
// description is ignored, even when it is filled, as in the second case.
TEST(WindowTitle, FourForms) {
    struct Case { const char* document; bool project; const char* description; const char* want; };
    const Case cases[] = {
        {"C:\\P\\main.bas", true, "Demo", "Corvane+ - Demo - [C:\\P\\main.bas]"},
        {"C:\\P\\main.bas", false, "Demo", "Corvane+ - C:\\P\\main.bas"},
        {"", true, "Demo", "Corvane+ - Demo"},
        {"", false, "", "Corvane+"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposeWindowTitle(c.document, c.project, c.description), c.want) << c.want;
}

}  // namespace
}  // namespace corvane
