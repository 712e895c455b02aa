// Search of the text block format: section headers between line breaks, exact keys, first match wins.
#include "lang/core/text_block.h"

namespace corvane {

std::string_view BlockContent(std::string_view block) {
    const size_t zero = block.find('\0');
    return zero == std::string_view::npos ? block : block.substr(0, zero);
}

std::string DecodeBlockValue(std::string_view raw) {
    if (raw.size() > kBlockTextMax) raw = raw.substr(0, kBlockTextMax);
    std::string out;
    out.reserve(raw.size());
    // One scan gives the same result as the three replacement passes (\t, then \r, then \n): a decoded
    // character is never a backslash, so no pass can create or break a sequence for a later one.
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            const char next = raw[i + 1];
            const char decoded = next == 't' ? '\t' : next == 'r' ? '\r' : next == 'n' ? '\n' : '\0';
            if (decoded) {
                out.push_back(decoded);
                ++i;
                continue;
            }
        }
        out.push_back(raw[i]);
    }
    return out;
}

namespace text_block_detail {

size_t EntryLimit(size_t nextHeader) {
    if (nextHeader != std::string_view::npos) return nextHeader;
    // The key itself, two characters after its line break, must start within the first kLastSectionEnd
    // characters.
    return kLastSectionEnd - 2;
}

std::string ValueAt(std::string_view text, size_t start) {
    if (start > text.size()) return {};
    const size_t end = text.find('\r', start);
    const size_t length = end == std::string_view::npos ? text.size() - start : end - start;
    return DecodeBlockValue(text.substr(start, length));
}

}  // namespace text_block_detail

std::string FindBlockText(std::string_view block, std::string_view section, std::string_view key) {
    using namespace text_block_detail;
    const std::string_view text = BlockContent(block);
    if (text.empty()) return {};

    std::string header;
    header.reserve(section.size() + 7);
    header.append("\r\n[").append(section).append("]\r\n");
    const size_t start = text.find(header);
    if (start == std::string_view::npos) return {};

    const size_t limit = EntryLimit(text.find("\r\n[", start + 1));
    std::string entry;
    entry.reserve(key.size() + 3);
    entry.append("\r\n").append(key).append("=");
    // Only a match that begins before the limit counts, so the search need not look further.
    const std::string_view searched = text.substr(0, limit + entry.size() - 1);
    const size_t at = searched.find(entry, start);
    if (at == std::string_view::npos || at >= limit) return {};
    return ValueAt(text, at + entry.size());
}

}  // namespace corvane
