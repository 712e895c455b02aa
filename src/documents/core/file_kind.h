// What a path is to the program: its file kind, whether it is untitled, and whether another program opens it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corvane {

enum FileKind : int {
    kFileOther = 0,
    kFileCode = 1,
    kFileResourceScript = 2,
    kFileWinHelp = 3,
    kFileHtmlHelp = 4,
    kFileProject = 5,
};

inline constexpr const char* kUntitledCode = "(Untitled).bas";
inline constexpr const char* kUntitledResource = "(Untitled).rc";
inline constexpr const char* kDefaultCodeFiles = ".bas.bi.";

// `codeFiles` is the [Edit] CodeFiles list, extensions each between dots. The extension is taken from the
// last dot of the whole path, so a path with no dot at all counts as code (its extension is just ".").
FileKind FileKindOf(std::string_view path, std::string_view codeFiles);

// New documents carry a name beginning with "(Untitled)" until Save As gives them one.
bool IsUntitled(std::string_view path);

// The file name without its folder (after the last backslash or slash).
std::string_view FileNameOf(std::string_view path);

// The key an [Open] entry is searched for: the file name from its last dot with a dot appended, or
// "." + name + "." when the name has no dot ("archive.tar.bmp" -> ".bmp.", "README" -> ".README.").
std::string HandOverExtension(std::string_view path);

// The program an [Open] entry hands the path to ("extensions,program"), or empty when no entry takes
// it. `entries` are the values of keys 1, 2, ... up to the first empty one. Only the extension list
// before the first comma is searched, letter case ignored (a .BMP is as much a picture as a .bmp), and
// an entry naming no program is passed over rather than run empty.
std::string HandOverProgram(std::span<const std::string> entries, std::string_view path);

}  // namespace corvane
