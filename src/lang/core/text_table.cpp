// Indexing of a text block and the numbered-text fallback to English.
#include "lang/core/text_table.h"

#include <algorithm>

#include "lang/core/builtin_texts.h"
#include "lang/core/text_block.h"

namespace corvane {

TextTable::TextTable(std::string text) : text_(std::move(text)), loaded_(true) {
    contentSize_ = BlockContent(text_).size();
    const std::string_view content = Content();
    const size_t n = content.size();

    // Every line that follows a line break is a candidate header or entry. Lines are disjoint, so the
    // whole index costs one pass over the text however it is shaped.
    for (size_t i = 0; i + 1 < n; ++i) {
        if (content[i] != '\r' || content[i + 1] != '\n') continue;
        const size_t start = i + 2;
        size_t end = content.find('\r', start);
        if (end == std::string_view::npos) end = n;
        const std::string_view line = content.substr(start, end - start);

        if (!line.empty() && line[0] == '[') {
            headerStarts_.push_back(i);
            const bool closedLine = end + 1 < n && content[end + 1] == '\n';
            if (closedLine && line.size() >= 2 && line.back() == ']') headers_.push_back({i, line.size() - 2});
        }
        const size_t equals = line.find('=');
        if (equals != std::string_view::npos) entries_.push_back({i, equals});
        i = end - 1;  // the next line break can be no earlier than the end of this line
    }

    // Ties go by position: the first header of a name and the entries of a key in text order.
    std::sort(headers_.begin(), headers_.end(), [this](const Header& a, const Header& b) {
        const int order = NameOf(a).compare(NameOf(b));
        return order != 0 ? order < 0 : a.lineBreak < b.lineBreak;
    });
    headers_.erase(std::unique(headers_.begin(), headers_.end(),
                               [this](const Header& a, const Header& b) { return NameOf(a) == NameOf(b); }),
                   headers_.end());
    std::sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) {
        const int order = KeyOf(a).compare(KeyOf(b));
        return order != 0 ? order < 0 : a.lineBreak < b.lineBreak;
    });
}

std::string TextTable::Find(std::string_view section, std::string_view key) const {
    using namespace text_block_detail;
    if (!loaded_ || contentSize_ == 0) return {};
    // The index knows names that lie within one line, and keys without "=": anything else is searched
    // the plain way, which gives the same answer.
    if (section.find('\r') != std::string_view::npos || key.find_first_of("\r=") != std::string_view::npos)
        return FindBlockText(Content(), section, key);

    const auto header = std::lower_bound(headers_.begin(), headers_.end(), section,
                                         [this](const Header& h, std::string_view s) { return NameOf(h) < s; });
    if (header == headers_.end() || NameOf(*header) != section) return {};
    const size_t start = header->lineBreak;

    const auto next = std::upper_bound(headerStarts_.begin(), headerStarts_.end(), start);
    const size_t limit = EntryLimit(next == headerStarts_.end() ? std::string_view::npos : *next);

    auto first = std::lower_bound(entries_.begin(), entries_.end(), key,
                                  [this](const Entry& e, std::string_view k) { return KeyOf(e) < k; });
    auto last = std::upper_bound(first, entries_.end(), key,
                                 [this](std::string_view k, const Entry& e) { return k < KeyOf(e); });
    // The first entry of this key at or after the header counts, and only when it is inside the section.
    const auto entry = std::lower_bound(first, last, start,
                                        [](const Entry& e, size_t at) { return e.lineBreak < at; });
    if (entry == last || entry->lineBreak >= limit) return {};
    return ValueAt(Content(), entry->lineBreak + 2 + entry->keySize + 1);
}

std::string TextTable::GetInternalString(int number) const {
    const std::string key = std::to_string(number);
    std::string text = Find(kInternalSection, key);
    if (text.empty()) text = BuiltInTextTable().Find(kInternalSection, key);
    return text;
}

const TextTable& BuiltInTextTable() {
    static const TextTable table{std::string(kBuiltInTexts)};
    return table;
}

}  // namespace corvane
