// Bytes as hexadecimal text and back: find texts, replacement texts, clipboard text and the digits
// drawn on screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::controls {

inline constexpr char kHexDigits[] = "0123456789ABCDEF";

// The value of a hexadecimal digit (either case), or -1.
int HexDigitValue(char c);

// A byte sequence to look for; a byte matches where (byte & mask) == (value & mask).
struct BytePattern {
    std::vector<uint8_t> values;
    std::vector<uint8_t> masks;
    size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }
    bool exact() const;
};

// Hexadecimal digits, high nibble first; blanks (spaces, tabs, line breaks) and commas are skipped
// wherever they stand. A lone last digit stands for a byte's high nibble, as typing leaves it. Any
// other character makes the text invalid: answers false and leaves `out` empty.
bool ParseHexPattern(std::string_view text, BytePattern* out);
// The bytes a hexadecimal text gives (a lone last digit becomes the high nibble, low nibble 0).
bool ParseHexBytes(std::string_view text, std::vector<uint8_t>* out);
// A plain text as an exact pattern.
BytePattern TextPattern(std::string_view text);

// "4A6F" (compact) or "4A 6F" with a line break after every `perLine` bytes (spaced).
std::string FormatHex(const uint8_t* bytes, size_t count, bool spaced, size_t perLine = 32);

// The character drawn for a byte in the character pane: printable ASCII as itself, else '.'
// (code-page letters above 127 would make random bytes look like text).
bool IsDisplayable(uint8_t byte);
inline char DisplayChar(uint8_t byte) { return IsDisplayable(byte) ? static_cast<char>(byte) : '.'; }

// An offset as `digits` upper-case hexadecimal digits (more when the value needs them).
std::string FormatOffset(int64_t offset, int digits);

}  // namespace corvane::controls
