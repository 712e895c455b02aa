// The keyword lists [Edit] C0 to C21: each word followed by one blank, the value written in double quotes
// so that the profile functions keep the trailing blank. C21 is the On Hold list, never coloured.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr size_t kKeywordListCount = 22;
inline constexpr int kOnHoldList = 21;
// A list is read with at most this many characters.
inline constexpr size_t kKeywordListMax = 20480;

// The texts as read: the words with their blanks, without the quotes.
using KeywordLists = std::array<std::string, kKeywordListCount>;

std::string KeywordListKey(int list);  // "C0" ... "C21"

// The words of a list: blanks and tabs separate them, runs of them count once, and one pair of enclosing
// double quotes (the form in the file) is dropped first.
std::vector<std::string> SplitKeywords(std::string_view text);

// The list text of the words: each followed by one blank ("" for none).
std::string JoinKeywords(const std::vector<std::string>& words);

// What the settings file gets for a list text: the text in double quotes.
std::string QuotedKeywordValue(std::string_view text);

// The built-in lists of the default settings text.
KeywordLists DefaultKeywordLists();

}  // namespace corvane
