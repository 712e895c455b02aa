// Byte-order mark, UTF-16 units, line ends and document text from disk.
#include "documents/core/text_encoding.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Stands in for the ANSI code page: Latin-1, '?' for the rest.
std::string Latin1(std::u16string_view units) {
    std::string out;
    // Units below 256 become the byte of the same value, so U+00E9 gives E9, while U+20AC gives
    // '?'.
    for (char16_t u : units) out += u < 256 ? static_cast<char>(u) : '?';
    return out;
}

TEST(TextEncoding, Utf16LeRoundTrip) {
    const std::u16string units = u"Dim \u00e9 = \u20ac\r\n";
    const std::string bytes = Utf16LeBytes(units, true);
    EXPECT_TRUE(StartsWithUtf16LeBom(bytes));
    // The literal is split after FE because D is a hex digit and would otherwise join the escape.
    // The explicit length 4 keeps the zero byte.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE" "D\0", 4));
    EXPECT_EQ(Utf16LeUnits(bytes), units);
    // Decoding takes text with or without the mark, and the mark itself does not turn up in the
    // units.
    EXPECT_EQ(Utf16LeUnits(Utf16LeBytes(units, false)), units);
    EXPECT_FALSE(StartsWithUtf16LeBom(Utf16LeBytes(units, false)));
    EXPECT_EQ(Utf16LeUnits(std::string("\xFF\xFE" "A\0B", 5)), u"A") << "an odd last byte is dropped";
    // The big-endian mark does not count, and a single byte is too short to hold a mark.
    EXPECT_FALSE(StartsWithUtf16LeBom("\xFE\xFF"));
    EXPECT_FALSE(StartsWithUtf16LeBom("\xFF"));
    EXPECT_TRUE(Utf16LeUnits("").empty());
}

TEST(TextEncoding, LineEnds) {
    struct Case { const char* text; LineEnds kind; const char* crlf; };
    const Case cases[] = {
        {"a", LineEnds::None, "a"},
        {"a\r\nb\r\n", LineEnds::CrLf, "a\r\nb\r\n"},
        {"a\nb\n", LineEnds::Lf, "a\r\nb\r\n"},
        {"a\rb", LineEnds::Cr, "a\r\nb"},
        {"a\r\nb\nc\rd", LineEnds::Mixed, "a\r\nb\r\nc\r\nd"},
        {"\n\r", LineEnds::Mixed, "\r\n\r\n"},  // LF then CR: two line ends, not one
        {"a\r", LineEnds::Cr, "a\r\n"},
    };
    for (const auto& c : cases) {
        // A CR directly followed by LF counts as one line end. Mixed means that more than one kind
        // occurs in the text.
        EXPECT_EQ(DetectLineEnds(c.text), c.kind) << c.text;
        // Text that already has CR LF must come back unchanged, or each load would add to its line
        // ends.
        EXPECT_EQ(ToCrLf(c.text), c.crlf) << c.text;
    }
}

TEST(TextEncoding, DocumentTextFromFile) {
    struct Case { std::string bytes; std::string want; };
    const Case cases[] = {
        {"Sub A\nEnd Sub\n", "Sub A\r\nEnd Sub\r\n"},
        {Utf16LeBytes(u"Sub \u00e9\r\n\u4e2d", true), "Sub \xe9\r\n?"},
        {Utf16LeBytes(u"no mark", false), "n"},  // without the mark it is not UTF-16: cut at the zero
        {std::string("ab\0cd", 5), "ab"},
        {"", ""},
        {"\xFF\xFE", ""},
    };
    // The converter is passed in, so the results do not depend on the code page of the machine
    // running the test. Conversion, the cut at a zero and the line ends are checked in one pass.
    for (const auto& c : cases) EXPECT_EQ(DocumentTextFromFile(c.bytes, Latin1), c.want) << c.want;
}

TEST(TextEncoding, ResourceScriptsTheResourceEditorCannotKeep) {
    struct Case { std::string bytes; bool textEditor; };
    const Case cases[] = {
        {"#include \"x.h\"\r\nIDD_MAIN DIALOG 0,0,10,10\r\n", false},
        {"", false},
        {Utf16LeBytes(u"IDD DIALOG", true), true},
        {std::string("A\0B", 3), true},
        {std::string(kResourceScriptBuffer - 1, 'x'), false},
        {std::string(kResourceScriptBuffer, 'x'), true},  // no room left for the terminator
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResourceScriptNeedsTextEditor(c.bytes), c.textEditor) << c.bytes.size() << " bytes";
    char full[4] = {'a', 'b', 'c', 'd'};
    char text[4] = {'a', 'b', '\0', 'd'};
    // No zero within the given size means no length can be told, so -1 is returned rather than
    // reading past the end.
    EXPECT_EQ(ResourceScriptLength(full, sizeof full), -1);
    // The length stops at the first zero, so the 'd' behind it is not counted.
    EXPECT_EQ(ResourceScriptLength(text, sizeof text), 2);
    EXPECT_EQ(ResourceScriptLength(nullptr, 4), -1);
}

}  // namespace
}  // namespace corvane
