// Splits the program's command line into the file names it should open.
#include "app/core/command_line.h"

namespace corvane {
namespace {

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

std::string_view DropLeadingBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlankOrTab(text[i])) ++i;
    return text.substr(i);
}

// A name that begins with a quote is what stands between its first two quotes; without a second quote
// it is the rest of the name.
std::string_view Unquote(std::string_view name) {
    if (name.empty() || name.front() != '"') return name;
    name.remove_prefix(1);
    const size_t close = name.find('"');
    return close == std::string_view::npos ? name : name.substr(0, close);
}

}  // namespace

std::string CommandLineArguments(std::string_view commandLine) {
    size_t i = 0;
    if (!commandLine.empty() && commandLine.front() == '"') {
        const size_t close = commandLine.find('"', 1);
        i = close == std::string_view::npos ? commandLine.size() : close + 1;
    }
    // The program name runs to the first blank or tab, also after a quoted part ("C:\a b"\x.exe).
    while (i < commandLine.size() && !IsBlankOrTab(commandLine[i])) ++i;
    const std::string_view rest = DropLeadingBlanks(commandLine.substr(i));
    return std::string(rest.substr(0, kCommandLineMax));
}

bool CommandLineIsBlank(std::string_view text) { return DropLeadingBlanks(text).empty(); }

std::vector<std::string> CommandLineFileNames(std::string_view text) {
    std::vector<std::string> names;
    text = DropLeadingBlanks(text.substr(0, kCommandLineMax));
    size_t start = 0;
    size_t i = 0;
    // The end of the text ends the last name as a blank would.
    while (i <= text.size()) {
        if (i < text.size() && text[i] == '"') {
            const size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) {
                // An unclosed quote: everything left is the last name, less the blanks at its end.
                std::string_view name = Unquote(text.substr(start));
                while (!name.empty() && IsBlankOrTab(name.back())) name.remove_suffix(1);
                if (!name.empty()) names.emplace_back(name);
                break;
            }
            i = close + 1;
            continue;
        }
        if (i == text.size() || text[i] == ' ') {
            const std::string_view name = Unquote(text.substr(start, i - start));
            if (!name.empty()) names.emplace_back(name);
            start = i + 1;
        }
        ++i;
    }
    return names;
}

}  // namespace corvane
