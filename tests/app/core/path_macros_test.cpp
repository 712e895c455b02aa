// Folder macros and the completion of folder settings.
#include "app/core/path_macros.h"
#include "app/core/dialog_position.h"

#include <gtest/gtest.h>

#include <map>

namespace corvane {
namespace {

// Expansion is one pass from left to right, and inserted text is not scanned again. In "$$A" the
// first $ starts no macro and stays, then $A expands. Unknown or lower-case letters are left as
// they are. Results are cut at 259 characters: 250 + 8 for "C:\Tools" is 258 and fits, while 300
// is cut.
TEST(PathMacros, ExpandsOnceAndCaseSensitively) {
    ProgramFolders f{"C:\\Tools", "C:\\FB", "C:\\Help", "C:\\Work", ""};
    ProgramFolders odd{"C:\\$A$P", "C:\\FB", "", "C:\\Work", ""};
    struct Case { const ProgramFolders* folders; std::string text; std::string want; };
    const Case cases[] = {
        {&f, "$P\\$A", "C:\\Work\\C:\\Tools"},
        {&f, "$X\\file", "$X\\file"},
        {&f, "$a\\$c", "$a\\$c"},
        {&f, "$C\\fbc.exe -x $H", "C:\\FB\\fbc.exe -x C:\\Help"},
        {&f, "$", "$"},
        {&f, "cost $$A", "cost $C:\\Tools"},
        {&odd, "$A\\x", "C:\\$A$P\\x"},  // a folder named with $A is inserted once
        {&f, std::string(300, 'x'), std::string(259, 'x')},
        {&f, std::string(250, 'x') + "$A", std::string(250, 'x') + "C:\\Tools"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExpandPathMacros(c.text, *c.folders), c.want) << c.text;
}

// The order matters because later folders use earlier ones: Include.Path is "$C\inc", which gives
// "D:\FreeBASIC\inc" only once the compiler folder has been resolved and has received its drive
// from f.app.
TEST(PathMacros, FoldersResolveInOrderWithDriveForLeadingBackslash) {
    std::map<std::string, std::string> ini = {
        {"Make.fbcPath", "\\FreeBASIC"}, {"Help.Path", "$A\\Help"}, {"Include.Path", "$C\\inc"}};
    ProgramFolders f;
    f.app = "D:\\Corvane";
    // Stands in for the settings file: keys are looked up as "section.key", and a missing one
    // returns the caller's default, which is how the projects folder gets its "\".
    ResolveFolders(f, [&](const char* section, const char* key, const char* def) {
        auto it = ini.find(std::string(section) + "." + key);
        return it == ini.end() ? std::string(def) : it->second;
    });
    EXPECT_EQ(f.projects, "D:\\");  // the default "\" on the program's drive
    EXPECT_EQ(f.compiler, "D:\\FreeBASIC");
    EXPECT_EQ(f.help, "D:\\Corvane\\Help");
    EXPECT_EQ(f.include, "D:\\FreeBASIC\\inc");
}

// The window's corner is the owner's corner plus half the difference in size. In the second case
// (100 - 97) / 2 = 1.5 and (100 - 95) / 2 = 2.5 both round to 2, giving 10 + 2 and 20 + 2.
TEST(CenterDialog, CentresWithHalvesToEven) {
    struct Case { Rect owner, window; Point want; };
    const Case cases[] = {
        {{0, 0, 100, 100}, {0, 0, 50, 50}, {25, 25}},
        {{10, 20, 110, 120}, {0, 0, 97, 95}, {12, 22}},     // 1.5 -> 2, 2.5 -> 2
        {{0, 0, 100, 100}, {0, 0, 203, 201}, {-52, -50}},   // larger than its owner: -51.5 -> -52, -50.5 -> -50
        {{-300, 0, -100, 50}, {0, 0, 100, 50}, {-250, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(CenteredPosition(c.owner, c.window), c.want) << c.window.Width();
}

}  // namespace
}  // namespace corvane
