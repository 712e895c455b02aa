// The text block search: header and key rules, values, escapes and the end of the last section. Every
// case runs through the plain search and through the indexed table, which must agree.
#include "lang/core/text_block.h"
#include "lang/core/text_table.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace corvane {
namespace {

using namespace std::string_literals;

// Both lookups of one block; a disagreement is reported as a failure of its own.
std::string Lookup(const std::string& block, std::string_view section, std::string_view key) {
    const std::string plain = FindBlockText(block, section, key);
    const std::string indexed = TextTable(block).Find(section, key);
    EXPECT_EQ(plain, indexed) << "plain and indexed disagree for [" << section << "] " << key;
    return plain;
}

TEST(TextBlock, FindsByTheBlockRules) {
    const std::string block =
        "; sample\r\n"
        "[Lang]\r\n"
        "Lang=Deutsch\r\n"
        "[Internal]\r\n"
        "1=Nicht gefunden\r\n"
        "1000=Suchen\r\n"
        "1000=second of the same key\r\n"
        "1004 =spaced key\r\n"
        " 1005=indented key\r\n"
        "1006=\r\n"
        "1007=two\\nlines\\tand\\ra tab\r\n"
        "1008=a\\\\nb \\T \\x \\\r\n"
        "1009=lone\nline feed\r\n"
        "Key=Value=with equals\r\n"
        "[Empty]\r\n"
        "[Later]\r\n"
        "2000=only later\r\n"
        "key=lower\r\n"
        "[Internal]\r\n"
        "3000=second Internal section\r\n"
        "[Tail]\r\n"
        "last=no line break at the end";
    struct Case { const char* section; const char* key; std::string want; };
    const Case cases[] = {
        {"Lang", "Lang", "Deutsch"},
        {"Internal", "1", "Nicht gefunden"},
        {"Internal", "1000", "Suchen"},              // the first occurrence counts
        {"Internal", "100", ""},                     // "1000=" is not key 100
        {"Internal", "1004", ""},                    // the "=" must follow the key at once
        {"Internal", "1005", ""},                    // the key must start the line
        {"Internal", "1006", ""},                    // empty value
        {"Internal", "1007", "two\nlines\tand\ra tab"},
        {"Internal", "1008", "a\\\nb \\T \\x \\"},  // only \t \r \n are decoded
        {"Internal", "1009", "lone\nline feed"},     // a value runs to the carriage return
        {"Internal", "Key", "Value=with equals"},
        {"Internal", "key", ""},                     // keys are compared with their case
        {"internal", "1", ""},                       // and so are section names
        {"Internal", "2000", ""},                    // a key of a later section is not taken
        {"Internal", "3000", ""},                    // only the first [Internal] is searched
        {"Later", "2000", "only later"},
        {"Later", "key", "lower"},
        {"Empty", "2000", ""},
        {"Tail", "last", "no line break at the end"},
        {"Missing", "1", ""},
        {"Intern", "1", ""},
        {"", "1", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Lookup(block, c.section, c.key), c.want) << c.section << "/" << c.key;
}

TEST(TextBlock, HeadersNeedALineBreakOnBothSides) {
    struct Case { std::string block; std::string want; };
    const Case cases[] = {
        {"[Internal]\r\n1=first line header\r\n", ""},
        {"\r\n[Internal]\r\n1=found\r\n", "found"},
        {"\r\n[Internal]\n1=line feed only\r\n", ""},
        {"\n[Internal]\r\n1=line feed only before\r\n", ""},
        {"\r\n [Internal]\r\n1=blank before\r\n", ""},
        {"\r\n[Internal] \r\n1=blank after\r\n", ""},
        {"\r\n[Internal]", ""},
        {"\r\n[Internal]\r\n", ""},
        {"[Internal]\r\n1=x\r\n\r\n[Internal]\r\n1=second header counts\r\n", "second header counts"},
        {"\n[Internal]\n1=unix\n", ""},
        {"\r[Internal]\r1=mac\r", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Lookup(c.block, "Internal", "1"), c.want) << c.block;
}

TEST(TextBlock, TextEndsAtItsFirstZeroByte) {
    const std::string block = "\r\n[A]\r\n1=before\0tail\r\n2=after\r\n"s;
    EXPECT_EQ(Lookup(block, "A", "1"), "before");
    EXPECT_EQ(Lookup(block, "A", "2"), "");
    EXPECT_EQ(Lookup("\0\r\n[A]\r\n1=x\r\n"s, "A", "1"), "");
}

TEST(TextBlock, ValueIsCutBeforeItsEscapesAreDecoded) {
    const std::string longValue(5000, 'x');
    EXPECT_EQ(Lookup("\r\n[A]\r\n1=" + longValue + "\r\n", "A", "1"), std::string(kBlockTextMax, 'x'));

    // 600 escapes are 1200 characters; the cut keeps 511 of them and half of the next one.
    std::string escapes;
    for (int i = 0; i < 600; ++i) escapes += "\\n";
    EXPECT_EQ(Lookup("\r\n[A]\r\n1=" + escapes, "A", "1"), std::string(511, '\n') + "\\");
}

TEST(TextBlock, LastSectionEndsAtCharacter65535) {
    // A key placed so that its first character stands at `keyAt` (0-based) of the text.
    auto withKeyAt = [](size_t keyAt, bool laterSection) {
        std::string text = "\r\n[A]\r\n; ";
        text.append(keyAt - 2 - text.size(), '.');
        text += "\r\n7=far\r\n";
        if (laterSection) text += "[B]\r\n";
        return text;
    };
    EXPECT_EQ(Lookup(withKeyAt(kLastSectionEnd - 1, false), "A", "7"), "far");  // character 65535
    EXPECT_EQ(Lookup(withKeyAt(kLastSectionEnd, false), "A", "7"), "");         // character 65536
    EXPECT_EQ(Lookup(withKeyAt(200000, false), "A", "7"), "");
    // A section with another after it has no such end.
    EXPECT_EQ(Lookup(withKeyAt(200000, true), "A", "7"), "far");

    // A last section that starts beyond the end finds nothing, an earlier one there still works.
    const std::string pad = "\r\n;" + std::string(70000, '.');
    const std::string late = pad + "\r\n[B]\r\n1=b\r\n[C]\r\n1=c\r\n";
    EXPECT_EQ(Lookup(late, "B", "1"), "b");
    EXPECT_EQ(Lookup(late, "C", "1"), "");
}

// Every dialog section of a language file has its own "1=" for its OK button: each section finds its own.
TEST(TextBlock, KeysOfManySectionsStayApart) {
    std::string block = "; dialogs";
    for (int dialog = 0; dialog < 60; ++dialog)
        block += "\r\n[" + std::to_string(dialog) + "]\r\n2=Cancel " + std::to_string(dialog) + "\r\n1=OK " +
                 std::to_string(dialog);
    block += "\r\n";
    const TextTable table(block);
    for (int dialog = 0; dialog < 60; ++dialog) {
        const std::string section = std::to_string(dialog);
        EXPECT_EQ(table.Find(section, "1"), "OK " + section);
        EXPECT_EQ(table.Find(section, "2"), "Cancel " + section);
        EXPECT_EQ(FindBlockText(block, section, "1"), "OK " + section);
    }
}

TEST(TextBlock, NoBlockGivesNothing) {
    EXPECT_EQ(FindBlockText({}, "Internal", "1"), "");
    EXPECT_EQ(TextTable().Find("Internal", "1"), "");
}

// Random blocks over the characters that matter to the format, with odd names and keys too ("=" and
// line breaks in keys, "]" in names): the index must give the plain search's answer every time.
TEST(TextBlock, IndexAgreesWithPlainSearchOnRandomBlocks) {
    std::mt19937 random(20240611);
    const std::string alphabet = "\r\n\r\n[]=ab1\\n";
    const std::string names[] = {"a", "b", "1", "", "a]", "a]\r\n[b", "=", "a=b", "\r\na", "\n", "ab", "[a]"};
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    for (int round = 0; round < 3000; ++round) {
        std::string block;
        const size_t length = pick(60);
        for (size_t i = 0; i < length; ++i) block += alphabet[pick(alphabet.size())];
        const TextTable table(block);
        for (const auto& section : names) {
            for (const auto& key : names) {
                ASSERT_EQ(table.Find(section, key), FindBlockText(block, section, key))
                    << "block " << testing::PrintToString(block) << " section " << testing::PrintToString(section)
                    << " key " << testing::PrintToString(key);
            }
        }
    }
}

}  // namespace
}  // namespace corvane
