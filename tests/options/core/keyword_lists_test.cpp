// Keyword list texts: words, the trailing blank and the quotes of the file.
#include "options/core/keyword_lists.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using Words = std::vector<std::string>;

// Each row pairs a raw text with the words it must yield. Blanks and tabs separate words in runs
// of any length, and an enclosing pair of quotes is dropped before splitting. Quotes further in
// stay part of their word, which is why "a" "b" gives a" and "b.
TEST(KeywordLists, SplitIntoWords) {
    struct Case { const char* text; Words want; };
    const Case cases[] = {
        {"Abs ACos ASin ", {"Abs", "ACos", "ASin"}},
        {"\"Abs ACos ASin \"", {"Abs", "ACos", "ASin"}},  // as written in the file
        {"Abs ACos", {"Abs", "ACos"}},                    // no trailing blank
        {"  Abs   ACos\t#If  ", {"Abs", "ACos", "#If"}},
        {"st(0) __FB_WIN32__ $Include", {"st(0)", "__FB_WIN32__", "$Include"}},
        {"", {}},
        {"\"\"", {}},
        {"   ", {}},
        {"\"", {"\""}},                                   // a lone quote is no enclosing pair
        {"\"a\" \"b\"", {"a\"", "\"b"}},                  // only the outer pair goes
    };
    for (const auto& c : cases) EXPECT_EQ(SplitKeywords(c.text), c.want) << '[' << c.text << ']';
}

// The round trip can demand equality because the built-in lists already have the joined form, one
// blank after each word including the last. A list with doubled blanks would split into the same
// words but join to a shorter text.
TEST(KeywordLists, JoinPutsOneBlankAfterEachWordAndRoundTrips) {
    EXPECT_EQ(JoinKeywords({"Abs", "ACos"}), "Abs ACos ");
    EXPECT_EQ(JoinKeywords({}), "");
    for (const std::string& list : DefaultKeywordLists()) {
        EXPECT_EQ(JoinKeywords(SplitKeywords(list)), list);
        EXPECT_EQ(JoinKeywords(SplitKeywords(QuotedKeywordValue(list))), list);
    }
    EXPECT_EQ(QuotedKeywordValue("Abs "), "\"Abs \"");
    EXPECT_EQ(QuotedKeywordValue(""), "\"\"");
}

TEST(KeywordLists, DefaultListsHoldTheirWords) {
    const KeywordLists lists = DefaultKeywordLists();
    // Entry i is the word count of list i; lists 13 to 18 and list 21 are empty. If
    // kKeywordListCount grew, the added entries would be zero and the new lists expected empty.
    const size_t want[kKeywordListCount] = {17, 13, 17, 22, 21, 67, 56, 80, 77, 27, 43,
                                            47, 18, 0,  0,  0,  0,  0,  0,  556, 52, 0};
    for (size_t i = 0; i < kKeywordListCount; ++i)
        EXPECT_EQ(SplitKeywords(lists[i]).size(), want[i]) << KeywordListKey(static_cast<int>(i));
    EXPECT_EQ(SplitKeywords(lists[0]).front(), "Abs");
    EXPECT_EQ(SplitKeywords(lists[20]).back(), "xmm7");
    EXPECT_EQ(KeywordListKey(kOnHoldList), "C21");
}

}  // namespace
}  // namespace corvane
