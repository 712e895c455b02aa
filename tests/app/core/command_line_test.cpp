// The command-line scan: which file names a command line opens.
#include "app/core/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

using Names = std::vector<std::string>;

TEST(CommandLineFileNames, SplitsTheFormsUsersType) {
    struct Case { const char* text; Names want; };
    const Case cases[] = {
        {"a.bas", {"a.bas"}},
        {"a.bas b.bas", {"a.bas", "b.bas"}},
        {"\"C:\\My Files\\a.bas\" b.bas", {"C:\\My Files\\a.bas", "b.bas"}},
        {"  \t a.bas", {"a.bas"}},                       // leading blanks and tabs dropped
        {"a.bas  b.bas", {"a.bas", "b.bas"}},            // two blanks: the empty name is skipped
        {"a.bas ", {"a.bas"}},
        {"\"\" b.bas", {"b.bas"}},                       // empty quotes name nothing
        {"\"a b\"x.bas c", {"a b", "c"}},                // quoted start: only between the quotes
        {"x\"a b\".bas", {"x\"a b\".bas"}},              // a quote inside keeps the whole name
        {"a\tb.bas", {"a\tb.bas"}},                      // only blanks end a name
        {"\"C:\\My Files\\a.bas", {"C:\\My Files\\a.bas"}},   // unclosed quote: the rest is one name
        {"a.bas \"b c.bas  ", {"a.bas", "b c.bas"}},
        {"\"", {}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(CommandLineFileNames(c.text), c.want) << c.text;
}

TEST(CommandLineFileNames, LooksAtNoMoreThanTheLimit) {
    const std::string longName(kCommandLineMax + 100, 'x');
    const Names names = CommandLineFileNames(longName + " b.bas");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].size(), kCommandLineMax);
}

TEST(CommandLineFileNames, UnclosedQuoteAfterManyNamesEnds) {
    // Many quotes and no closing one must not make the scan go round or back.
    std::string text;
    for (int i = 0; i < 500; ++i) text += "\"n" + std::to_string(i) + "\" ";
    text += "\"open";
    const Names names = CommandLineFileNames(text);
    ASSERT_EQ(names.size(), 501u);
    EXPECT_EQ(names.front(), "n0");
    EXPECT_EQ(names.back(), "open");
}

TEST(CommandLineArguments, TakesWhatFollowsTheProgramName) {
    struct Case { const char* commandLine; const char* want; };
    const Case cases[] = {
        {"\"C:\\Program Files\\Corvane\\Corvane.exe\" a.bas b.bas", "a.bas b.bas"},
        {"Corvane.exe \"C:\\My Files\\a.bas\"", "\"C:\\My Files\\a.bas\""},
        {"C:\\Corvane\\Corvane.exe", ""},
        {"\"C:\\Corvane\\Corvane.exe\"", ""},
        {"\"C:\\Corvane\\Corvane.exe\"   ", ""},
        {"\"C:\\Corvane\\Corvane.exe\"\ta.bas", "a.bas"},
        {"\"C:\\unclosed\\Corvane.exe a.bas", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CommandLineArguments(c.commandLine), c.want) << c.commandLine;
}

TEST(CommandLineIsBlank, OnlyBlanksAndTabsAreNothing) {
    EXPECT_TRUE(CommandLineIsBlank(""));
    EXPECT_TRUE(CommandLineIsBlank(" \t "));
    EXPECT_FALSE(CommandLineIsBlank(" a"));
    EXPECT_FALSE(CommandLineIsBlank("\"\""));  // names nothing, but is not blank: no autoload
}

}  // namespace
}  // namespace corvane
