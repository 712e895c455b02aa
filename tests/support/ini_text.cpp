// Raw lookups in the text of a settings file.
#include "support/ini_text.h"

#include <cctype>

namespace corvane::test {
namespace {

// Finds one value in INI text in a single forward pass over views, copying only the result.
// IniValue cuts off a line at a time and trims it, lets each heading switch a flag on or off, and
// compares keys only while the flag is on.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<std::string> IniValue(std::string_view text, std::string_view section, std::string_view key) {
    bool inSection = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // A last line without a line feed leaves the text empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.front() == '[') {
            const size_t close = line.find(']');
            // "[ Main ]" matches "Main"; a heading without "]" matches no section.
            inSection = close != std::string_view::npos && SameName(Trim(line.substr(1, close - 1)), section);
            continue;
        }
        if (!inSection) continue;
        // The first "=" splits the line, so "a=b=c" gives "b=c".
        const size_t equals = line.find('=');
        if (equals != std::string_view::npos && SameName(Trim(line.substr(0, equals)), key))
            return std::string(line.substr(equals + 1));
    }
    return std::nullopt;
}

}  // namespace corvane::test
