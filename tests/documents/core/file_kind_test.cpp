// File kinds, untitled names and the [Open] hand-over lookup.
#include "documents/core/file_kind.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane {
namespace {

TEST(FileKind, RulesInTheirOrder) {
    struct Case { const char* path; const char* codeFiles; FileKind want; };
    const Case cases[] = {
        {"C:\\p\\main.bas", kDefaultCodeFiles, kFileCode},
        {"C:\\p\\MAIN.BI", kDefaultCodeFiles, kFileCode},
        {"C:\\p\\x.b", kDefaultCodeFiles, kFileOther},           // ".B." is not in ".BAS.BI."
        {"C:\\p\\x.as", kDefaultCodeFiles, kFileOther},          // nor is ".AS."
        {"C:\\p\\Makefile", kDefaultCodeFiles, kFileCode},       // no dot: "." is in any list
        {"C:\\my.dir\\Makefile", kDefaultCodeFiles, kFileOther}, // the last dot of the whole path counts
        {"C:\\p\\res.rc", kDefaultCodeFiles, kFileResourceScript},
        {"C:\\p\\RES.Rc", kDefaultCodeFiles, kFileResourceScript},
        {"C:\\p\\res.rc", ".bas.bi.rc.", kFileCode},             // the code list is tested first
        {"C:\\p\\help.hlp", kDefaultCodeFiles, kFileWinHelp},
        {"C:\\p\\help.CHM", kDefaultCodeFiles, kFileHtmlHelp},
        {"C:\\p\\demo.fbp", kDefaultCodeFiles, kFileProject},
        {"C:\\p\\notes.txt", kDefaultCodeFiles, kFileOther},
        {"C:\\p\\notes.txt", ".txt.", kFileCode},
        {"C:\\p\\notes.txt", "", kFileOther},
        {"C:\\p\\Makefile", "", kFileOther},
    };
    for (const auto& c : cases) EXPECT_EQ(FileKindOf(c.path, c.codeFiles), c.want) << c.path << " in " << c.codeFiles;
}

TEST(FileKind, UntitledAndFileName) {
    EXPECT_TRUE(IsUntitled(kUntitledCode));
    EXPECT_TRUE(IsUntitled(kUntitledResource));
    EXPECT_FALSE(IsUntitled("C:\\(Untitled).bas"));
    EXPECT_FALSE(IsUntitled("(Untitle"));
    EXPECT_EQ(FileNameOf("C:\\a\\b.bas"), "b.bas");
    EXPECT_EQ(FileNameOf("C:/a/b.bas"), "b.bas");
    EXPECT_EQ(FileNameOf("b.bas"), "b.bas");
}

TEST(FileKind, HandOverExtension) {
    struct Case { const char* path; const char* want; };
    const Case cases[] = {
        {"C:\\x\\archive.tar.bmp", ".bmp."},
        {"C:\\x.y\\README", ".README."},
        {"pic.BMP", ".BMP."},
        {"C:\\x\\trail.", ".."},
    };
    for (const auto& c : cases) EXPECT_EQ(HandOverExtension(c.path), c.want) << c.path;
}

TEST(FileKind, HandOverProgramTakesTheFirstEntryListingTheExtension) {
    const std::vector<std::string> entries = {".bmp.,mspaint.exe", ".doc.rtf.,wordpad.exe", ".exe.nocomma",
                                              ".txt.,", ".txt.,notepad.exe", "", ".png.,never.exe"};
    struct Case { const char* path; const char* want; };
    const Case cases[] = {
        {"C:\\x\\archive.tar.bmp", "mspaint.exe"},
        {"C:\\x\\PIC.BMP", "mspaint.exe"},
        {"C:\\x\\letter.rtf", "wordpad.exe"},
        {"C:\\x\\tool.exe", ""},          // the entry has no program
        {"C:\\x\\a.txt", "notepad.exe"},  // an empty program is passed over
        {"C:\\x\\a.png", ""},             // entries end at the first empty one
        {"C:\\x\\main.bas", ""},
        {"C:\\x\\wordpad", ""},           // the program part is not searched
    };
    for (const auto& c : cases) EXPECT_EQ(HandOverProgram(entries, c.path), c.want) << c.path;
}

}  // namespace
}  // namespace corvane
