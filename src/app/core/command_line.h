// The program's command line: the arguments after the program name, and the file names they hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The longest command-line text that is looked at; the rest is ignored.
inline constexpr size_t kCommandLineMax = 8191;

// The arguments part of a whole process command line: everything after the program name (quoted or
// not), with leading blanks and tabs dropped, cut to kCommandLineMax characters.
std::string CommandLineArguments(std::string_view commandLine);

// True when the text holds nothing but blanks and tabs, which asks for the autoloaded project instead
// of files.
bool CommandLineIsBlank(std::string_view text);

// The file names in a command-line text, in order. Names are separated by blanks; a double quote runs
// to the next one, so a quoted name keeps its blanks, and a name that begins with a quote is the text
// between its first two quotes. Empty names (two blanks in a row, an empty pair of quotes) are skipped.
// A quote that is never closed takes the rest of the text as one name.
std::vector<std::string> CommandLineFileNames(std::string_view text);

}  // namespace corvane
