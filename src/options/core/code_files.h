// The code-file list [Edit] CodeFiles (".bas.bi."): which documents are code files.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// True when the path's extension, from the last dot of the whole path with the dot, followed by a dot,
// occurs in the list, letter case ignored. A path without any dot gives just "." and so counts as a code
// file under any list that holds a dot.
bool IsCodeFile(std::string_view path, std::string_view codeFiles);

// The list as the options dialog stores what was typed: a dot appended unless it ends with one.
std::string CodeFilesFromTyped(std::string_view typed);

// The built-in list of the default settings text.
std::string DefaultCodeFiles();

}  // namespace corvane
