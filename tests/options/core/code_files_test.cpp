// Which paths are code files under the extension list.
#include "options/core/code_files.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(CodeFiles, ExtensionFromTheLastDotMustBeInTheList) {
    struct Case { const char* path; const char* list; bool want; };
    const Case cases[] = {
        {"C:\\Work\\main.bas", ".bas.bi.", true},
        {"C:\\Work\\MAIN.BAS", ".bas.bi.", true},
        {"inc\\windows.Bi", ".bas.bi.", true},
        {"main.bas", ".BAS.", true},
        {"notes.txt", ".bas.bi.", false},
        {"res.rc", ".bas.bi.", false},
        {"main.b", ".bas.bi.", false},        // ".B." is not in ".BAS.BI."
        {"main.basx", ".bas.bi.", false},
        {"main.as", ".bas.bi.", false},
        {"archive.bas.txt", ".bas.bi.", false},
        {"C:\\my.dir\\Makefile", ".bas.bi.", false},  // the last dot of the whole path
        {"C:\\Work\\Makefile", ".bas.bi.", true},     // no dot at all: "." is in any list with a dot
        {"main.", ".bas.bi.", false},                 // ".." is not in the list
        {"main.bas", "", false},
        {"main.bas", "bas.bi.", false},               // typed without the first dot
        {"main.bi", "bas.bi.", true},
        {"x.txt", ".bas.bi.txt.", true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsCodeFile(c.path, c.list), c.want) << c.path << " in " << c.list;
}

TEST(CodeFiles, TypedListGetsAFinalDot) {
    struct Case { const char* typed; const char* want; };
    const Case cases[] = {{"bas.bi", "bas.bi."}, {".bas.bi.", ".bas.bi."}, {".bas", ".bas."}, {"", "."}};
    for (const auto& c : cases) EXPECT_EQ(CodeFilesFromTyped(c.typed), c.want) << c.typed;
}

}  // namespace
}  // namespace corvane
