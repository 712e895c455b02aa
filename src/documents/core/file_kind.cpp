// File kinds, untitled names and the [Open] hand-over lookup.
#include "documents/core/file_kind.h"

#include <cctype>

namespace corvane {
namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: toupper is undefined for negative values, which
    // characters above 127 can have.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Only the text is converted, so the suffix must be passed in upper case.
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return Upper(text.substr(text.size() - suffix.size())) == suffix;
}

}  // namespace

// The extension is searched with a dot on both sides, so "main.BAS" looks for ".BAS." in the list,
// and ".B." does not match within ".BAS.".
FileKind FileKindOf(std::string_view path, std::string_view codeFiles) {
    const size_t dot = path.rfind('.');
    std::string extension = dot == std::string_view::npos ? std::string() : Upper(path.substr(dot));
    if (extension.empty()) extension = ".";
    else extension += '.';
    // The code list is asked first, so an extension listed there counts as code even if it is one
    // of those below.
    if (Upper(codeFiles).find(extension) != std::string::npos) return kFileCode;
    if (EndsWithNoCase(path, ".RC")) return kFileResourceScript;
    if (EndsWithNoCase(path, ".HLP")) return kFileWinHelp;
    if (EndsWithNoCase(path, ".CHM")) return kFileHtmlHelp;
    if (EndsWithNoCase(path, ".FBP")) return kFileProject;
    return kFileOther;
}

// The comparison is case-sensitive and looks only at the start, so a path with a folder in front
// is not untitled.
bool IsUntitled(std::string_view path) { return path.substr(0, 10) == "(Untitled)"; }

std::string_view FileNameOf(std::string_view path) {
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string HandOverExtension(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return "." + std::string(name) + ".";
    return std::string(name.substr(dot)) + ".";
}

// The first usable entry wins. For "a.PNG" the key is ".PNG.", which the entry ".bmp.png.,viewer"
// contains once its list is in upper case, so "viewer" is returned.
std::string HandOverProgram(std::span<const std::string> entries, std::string_view path) {
    const std::string extension = Upper(HandOverExtension(path));
    for (const std::string& entry : entries) {
        // An empty entry ends the search, even if more entries follow it.
        if (entry.empty()) break;
        const size_t comma = entry.find(',');
        if (comma == std::string::npos) continue;
        if (Upper(std::string_view(entry).substr(0, comma)).find(extension) == std::string::npos) continue;
        std::string program = entry.substr(comma + 1);
        // A program made up only of spaces counts as none, and the search goes on to later
        // entries.
        if (program.find_first_not_of(' ') == std::string::npos) continue;
        return program;
    }
    return {};
}

}  // namespace corvane
