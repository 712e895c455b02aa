// The code-file test on the extension list.
#include "options/core/code_files.h"

#include "app/core/default_settings.h"

namespace corvane {
namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Upper(c);
    return out;
}

}  // namespace

bool IsCodeFile(std::string_view path, std::string_view codeFiles) {
    const size_t dot = path.rfind('.');
    std::string extension = dot == std::string_view::npos ? std::string() : UpperText(path.substr(dot));
    // The closing dot makes the match cover a whole extension: "main.bi" becomes ".BI." and is
    // found in ".BAS.BI.", while "main.b" becomes ".B." and is not.
    extension += '.';
    return UpperText(codeFiles).find(extension) != std::string::npos;
}

std::string CodeFilesFromTyped(std::string_view typed) {
    std::string list(typed);
    // Without the final dot the last extension would not match, as ".BI." does not occur in
    // ".BAS.BI". The empty test comes first because back() needs a character.
    if (list.empty() || list.back() != '.') list += '.';
    return list;
}

std::string DefaultCodeFiles() { return DefaultSettingValue("Edit", "CodeFiles"); }

}  // namespace corvane
