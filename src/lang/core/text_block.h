// The text block format shared by the built-in English texts and every language file, and its search.
//
// A block looks like an INI file but is searched by the program itself, with rules an INI reader does not
// have: a section header counts only with a line break before and after it (so a header on the very first
// line is never found), keys are compared exactly, the first occurrence wins, and the last section of a
// block reaches only to character 65535.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// The longest text a lookup gives (the value is cut before its escapes are decoded).
inline constexpr size_t kBlockTextMax = 1023;

// The last section of a block ends here: only keys that start within the first 65535 characters are found
// in it. Language files are read whole, but their final section was never meant to be larger than this.
inline constexpr size_t kLastSectionEnd = 65535;

// A block is a zero-terminated text: whatever stands after its first zero byte is not part of it.
std::string_view BlockContent(std::string_view block);

// A raw value as it stands in the block, cut to kBlockTextMax characters, with \t, \r and \n decoded into
// a tab, a carriage return and a line feed. Other backslashes stay as they are.
std::string DecodeBlockValue(std::string_view raw);

// The value of `key` in section `section` of `block`, empty when the block, the section or the key is
// missing. This is the plain search (also offered to add-ins); TextTable gives the same answers faster.
std::string FindBlockText(std::string_view block, std::string_view section, std::string_view key);

namespace text_block_detail {

// An entry's line break must stand before this position to belong to a section whose next header (its
// line break) stands at `nextHeader`, or to the last section when `nextHeader` is npos.
size_t EntryLimit(size_t nextHeader);

// The decoded value that starts at `start` and runs to the next carriage return or the end of `text`.
std::string ValueAt(std::string_view text, size_t start);

}  // namespace text_block_detail
}  // namespace corvane
