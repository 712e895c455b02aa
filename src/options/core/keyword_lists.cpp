// Keyword list texts: words, blanks and quotes.
#include "options/core/keyword_lists.h"

#include "app/core/default_settings.h"

namespace corvane {

// Converts keyword lists between one text and separate words, quotes a text for the settings file
// and reads the built-in lists by their keys.
std::string KeywordListKey(int list) { return "C" + std::to_string(list); }

std::vector<std::string> SplitKeywords(std::string_view text) {
    // The size test keeps a lone quote character from counting as both the opening and the closing
    // one.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        // Blanks at the end of the text leave i equal to start, so they add no empty word.
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

std::string JoinKeywords(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) {
        text += w;
        // The last word gets its blank too: "IF" and "DO" become "IF DO ", which SplitKeywords
        // turns back into the same two words.
        text += ' ';
    }
    return text;
}

std::string QuotedKeywordValue(std::string_view text) {
    std::string value;
    value.reserve(text.size() + 2);
    value += '"';
    value += text;
    value += '"';
    return value;
}

KeywordLists DefaultKeywordLists() {
    KeywordLists lists;
    for (size_t i = 0; i < kKeywordListCount; ++i)
        lists[i] = DefaultSettingValue("Edit", KeywordListKey(static_cast<int>(i)));
    return lists;
}

}  // namespace corvane
