// The descriptor walk and the number reading behind the settings records.
#include "app/core/settings_record.h"
#include "support/core/numbered_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

namespace corvane {
namespace {

using Buffers = test::NumberedTexts;

// Copies bytes because packed fields can start at odd offsets, where a cast pointer would be
// misaligned. T sets the number of bytes written, so callers name it explicitly, and offset +
// sizeof(T) must lie within rec.
template <typename T>
void Put(std::vector<uint8_t>& rec, size_t offset, T v) { std::memcpy(rec.data() + offset, &v, sizeof v); }
// The reading counterpart of Put: T must have the width of the field, or bytes of its neighbours
// are read as well.
template <typename T>
T Get(const std::vector<uint8_t>& rec, size_t offset) { T v; std::memcpy(&v, rec.data() + offset, sizeof v); return v; }

// Reading stops at the first character that does not fit, so "400,0" is 400 and "1e" is 1. Halves
// round to the even number: 2.5 gives 2, 3.5 gives 4, and 15e-1 is 1.5 and gives 2. D works as an
// exponent like E. Decimals out of range stop at the 64-bit limits, while too many hex digits keep
// the low 64 bits, hence -1.
TEST(SettingsNumber, ReadsTheFormsTheFileHolds) {
    struct Case { const char* text; int64_t want; };
    const Case cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"-3.5", -4}, {"0.5", 0}, {"1.5", 2}, {"2.51", 3},
        {"&H10", 16}, {"&hff", 255}, {"&O17", 15}, {"&B101", 5}, {"-&H10", -16}, {"&Hxyz", 0}, {"&Q1", 0},
        {"abc", 0}, {"", 0}, {"  -7,rest", -7}, {"+12", 12}, {"1e3", 1000}, {"1D2", 100}, {"2.5E1", 25},
        {"15e-1", 2}, {"1e", 1}, {"1e+", 1}, {".5", 0}, {".6", 1}, {"5.", 5}, {"-", 0}, {"400,0", 400},
        {"1e99999999", INT64_MAX}, {"-1e400", INT64_MIN}, {"&HFFFFFFFFFFFFFFFFFF", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadSettingsNumber(c.text), c.want) << '"' << c.text << '"';
}

TEST(SettingsRecord, FontRecordRoundTrips) {
    // {-15, 0, "Courier New", 400, 0} under "44044"
    std::vector<uint8_t> rec(SettingsRecordSize("44044"));
    // Both digits of this descriptor take four bytes: 4 is a 32-bit integer and 0 is the number of
    // a text buffer. Five fields make 20.
    ASSERT_EQ(rec.size(), 20u);
    Buffers b;
    b.text[7] = "Courier New";
    Put<int32_t>(rec, 0, -15);
    // The record holds only the buffer's number, 7; the text itself stays in b and is fetched
    // through that number when formatting.
    Put<uint32_t>(rec, 8, 7);
    Put<int32_t>(rec, 12, 400);
    const std::string value = FormatSettingsRecord("44044", rec.data(), b);
    EXPECT_EQ(value, "-15,0,Courier New,400,0");

    // The 0xAA filling shows that the zero fields are really written and were not zero beforehand.
    std::vector<uint8_t> back(rec.size(), 0xAA);
    // The buffer number must be in the record before parsing, because it tells where the text
    // goes. Using 9 instead of 7 shows that the number is not part of the saved value.
    Put<uint32_t>(back, 8, 9);
    Buffers b2;
    ParseSettingsRecord("44044", value, back.data(), b2);
    EXPECT_EQ(Get<int32_t>(back, 0), -15);
    EXPECT_EQ(Get<int32_t>(back, 4), 0);
    EXPECT_EQ(b2.text[9], "Courier New");
    EXPECT_EQ(Get<int32_t>(back, 12), 400);
    EXPECT_EQ(Get<int32_t>(back, 16), 0);
}

TEST(SettingsRecord, FieldWidthsArePackedAndUnsigned) {
    // "124": a byte, a 16-bit word and a 32-bit integer with no gaps; -1 in the word saves as 65535.
    std::vector<uint8_t> rec(SettingsRecordSize("124"));
    // Each digit is a width in bytes: 1 + 2 + 4 = 7, which puts the word at offset 1 and the
    // integer at offset 3.
    ASSERT_EQ(rec.size(), 7u);
    Buffers b;
    rec[0] = 200;
    Put<int16_t>(rec, 1, -1);
    // Written as a subtraction because 2147483648 does not fit an int. Unlike the two narrower
    // fields, the 32-bit field is saved with its sign.
    Put<int32_t>(rec, 3, -2147483647 - 1);
    EXPECT_EQ(FormatSettingsRecord("124", rec.data(), b), "200,65535,-2147483648");

    std::vector<uint8_t> back(rec.size(), 0);
    ParseSettingsRecord("124", "200,65535,-2147483648", back.data(), b);
    EXPECT_EQ(back, rec);
    // Values too wide for their field keep their low bytes.
    ParseSettingsRecord("124", "257,65537,4294967297", back.data(), b);
    // 257 is 256 + 1, 65537 is 65536 + 1 and 4294967297 is 2^32 + 1, so each field is left with 1.
    EXPECT_EQ(back[0], 1);
    EXPECT_EQ(Get<uint16_t>(back, 1), 1);
    EXPECT_EQ(Get<int32_t>(back, 3), 1);
}

// An empty value between commas sets a number to 0, but a number whose value is absent keeps its
// content. A text field is cleared in both cases: "1,2" under "4440" leaves the third number at 9
// and the text empty.
TEST(SettingsRecord, ShortAndEmptyValuesKeepOrClearFields) {
    struct Case {
        const char* descriptor;
        const char* value;
        std::vector<int32_t> want;  // numeric fields, in order
        const char* text;           // the text field's content afterwards, or null when it has none
    };
    const Case cases[] = {
        {"4444444", "3,0", {3, 0, 9, 9, 9, 9, 9}, nullptr},
        {"4440", "1,,7,rsrc.bi", {1, 0, 7}, "rsrc.bi"},
        {"4440", "1,2", {1, 2, 9}, ""},
        {"4440", "x,y,z,a,b,c", {0, 0, 0}, "a"},       // garbage and surplus values
        {"4440", ",,,", {0, 0, 0}, ""},
        {"4x4", "5,6,7", {5, 7}, nullptr},              // unknown digits store nothing but use a value
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> rec(SettingsRecordSize(c.descriptor));
        size_t offset = 0;
        Buffers b;
        // Fills the numbers with 9 and the text with "old", so that an untouched field can be told
        // from one set to 0 or cleared. An x does not move the offset, so in "4x4" the second
        // number lies at offset 4.
        for (const char* d = c.descriptor; *d; ++d) {
            if (*d == '4') { Put<int32_t>(rec, offset, 9); offset += 4; }
            if (*d == '0') { Put<uint32_t>(rec, offset, 1); b.text[1] = "old"; offset += 4; }
        }
        ParseSettingsRecord(c.descriptor, c.value, rec.data(), b);
        offset = 0;
        size_t n = 0;
        for (const char* d = c.descriptor; *d; ++d) {
            if (*d == '4') {
                ASSERT_LT(n, c.want.size()) << c.descriptor;
                // The index is advanced while the arguments are evaluated, before the message is
                // built, so the field number printed on a failure counts from one.
                EXPECT_EQ(Get<int32_t>(rec, offset), c.want[n++]) << c.descriptor << " " << c.value << " field " << n;
                offset += 4;
            }
            if (*d == '0') offset += 4;
        }
        if (c.text) {
            EXPECT_EQ(b.text[1], c.text) << c.value;
        }
    }
}

TEST(SettingsRecord, TextFieldsAreCutTo255Characters) {
    std::vector<uint8_t> rec(4);
    Put<uint32_t>(rec, 0, 3);
    Buffers b;
    ParseSettingsRecord("0", std::string(300, 'x'), rec.data(), b);
    EXPECT_EQ(b.text[3].size(), 255u);
}

TEST(SettingsRecord, EmptyDescriptorWritesAndReadsNothing) {
    Buffers b;
    EXPECT_EQ(FormatSettingsRecord("", nullptr, b), "");
    // With no digits to walk, the null record is not read and the three values are ignored. The
    // empty b.text shows that no buffer was asked for either.
    ParseSettingsRecord("", "1,2,3", nullptr, b);  // touches no record
    EXPECT_TRUE(b.text.empty());
}

// Works in place on a writable, null-terminated array; one character replaces another, so the
// length stays the same. A null pointer is accepted and does nothing.
TEST(ReplaceChar, ReplacesEveryOccurrence) {
    char text[] = "a,b,,c";
    ReplaceChar(text, ',', '!');
    EXPECT_STREQ(text, "a!b!!c");
    ReplaceChar(nullptr, ',', '!');
}

}  // namespace
}  // namespace corvane
