// Backup generation names and rotation plans.
#include "documents/core/backup_plan.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane {
namespace {

// Tests the planning half of backups: naming a numbered generation, and listing the shift and copy
// steps a save needs, with nothing touched on disk. What exists is answered by a lambda handed to
// PlanBackups, so a row can describe a folder as a set of names. Describe flattens the returned
// steps into one string, which checks their kinds, their names and their order in one comparison.
// The order matters because a shift has to move a generation away before a newer one takes its
// name.
TEST(BackupPlan, GenerationNames) {
    struct Case { const char* name; int n; const char* want; };
    const Case cases[] = {
        {"a.bas", 1, "a(1).bas"}, {"a.bas", 3, "a(3).bas"}, {"a.tar.gz", 2, "a(2).tar.gz"},
        {"Makefile", 1, "Makefile(1)"}, {"x(1).bas", 2, "x(1)(2).bas"}, {".hidden", 1, "(1).hidden"},
    };
    // The number goes before the first dot, so "a.tar.gz" becomes "a(2).tar.gz", and at the end
    // when there is no dot.
    for (const auto& c : cases) EXPECT_EQ(BackupFileName(c.name, c.n), c.want) << c.name << " " << c.n;
    EXPECT_EQ(BackupPath("C:\\P", "C:\\P\\src\\a.bas", 2), "C:\\P\\Bak\\a(2).bas");
    // A trailing backslash on the project folder must not double the separator.
    EXPECT_EQ(BackupPath("C:\\P\\", "a.bas", 1), "C:\\P\\Bak\\a(1).bas");
    EXPECT_EQ(ClampBackupCount(-2), 0);
    EXPECT_EQ(ClampBackupCount(40), 9);
}

std::string Describe(const std::vector<BackupStep>& steps) {
    std::string out;
    for (const auto& s : steps) {
        // Without a backslash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name
        // is kept.
        auto name = [](const std::string& p) { return p.substr(p.find_last_of('\\') + 1); };
        out += (s.kind == BackupStep::Copy ? "copy " : "shift ") + name(s.from) + ">" + name(s.to) + ";";
    }
    return out;
}

TEST(BackupPlan, RotationDependsOnTheCountAndWhatExists) {
    struct Case { int count; std::set<std::string> bak; const char* want; };
    const Case cases[] = {
        {3, {"a(1).bas", "a(2).bas"}, "shift a(2).bas>a(3).bas;shift a(1).bas>a(2).bas;copy a.bas>a(1).bas;"},
        // The oldest generation is overwritten, not pushed further.
        {3, {"a(1).bas", "a(2).bas", "a(3).bas"},
         "shift a(2).bas>a(3).bas;shift a(1).bas>a(2).bas;copy a.bas>a(1).bas;"},
        {3, {}, "copy a.bas>a(1).bas;"},
        {3, {"a(2).bas"}, "copy a.bas>a(1).bas;"},  // a gap ends the rotation
        {1, {"a(1).bas"}, "copy a.bas>a(1).bas;"},
        {2, {"a(1).bas", "a(2).bas"}, "shift a(1).bas>a(2).bas;copy a.bas>a(1).bas;"},
        {0, {"a(1).bas"}, ""},
    };
    for (const auto& c : cases) {
        auto exists = [&](const std::string& p) {
            // The document itself counts as present in each row; the set describes just the Bak
            // folder, by bare name.
            return p == "C:\\P\\a.bas" || c.bak.count(p.substr(p.find_last_of('\\') + 1)) > 0;
        };
        EXPECT_EQ(Describe(PlanBackups("C:\\P\\a.bas", "C:\\P", c.count, exists)), c.want) << "count " << c.count;
    }
}

TEST(BackupPlan, NothingForAFileNotOnDisk) {
    auto onlyBackups = [](const std::string& p) { return p.find("\\Bak\\") != std::string::npos; };
    EXPECT_TRUE(PlanBackups("C:\\P\\new.bas", "C:\\P", 3, onlyBackups).empty())
        << "older generations are not pushed down when there is nothing to back up";
}

TEST(BackupPlan, FullPathsOfTheSteps) {
    // Even with every name reported as taken, a count of 2 gives one shift and one copy.
    auto all = [](const std::string&) { return true; };
    const auto steps = PlanBackups("D:\\src\\m.bi", "C:\\P", 2, all);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].from, "C:\\P\\Bak\\m(1).bi");
    EXPECT_EQ(steps[0].to, "C:\\P\\Bak\\m(2).bi");
    EXPECT_EQ(steps[1].from, "D:\\src\\m.bi");
    EXPECT_EQ(steps[1].to, "C:\\P\\Bak\\m(1).bi");
}

}  // namespace
}  // namespace corvane
