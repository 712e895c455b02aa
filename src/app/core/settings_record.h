// Moves a plain in-memory record to and from the comma-separated text of one settings key,
// steered by a format descriptor of digits (0 text address, 1/2/4 integer width).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// Reads a number the way the settings file holds them: blanks, sign, decimal digits with fraction and
// exponent (E or D), or &H / &O / &B digits; stops at the first character that does not fit; rounds
// halves to the even neighbour. Text that does not start with a number reads as 0.
int64_t ReadSettingsNumber(std::string_view text);

// A `0` field of a record holds a 4-byte reference to a text buffer owned by the caller. In the 32-bit
// program that reference is the buffer's address; the walk below only needs to read and fill the text.
class SettingsTextFields {
public:
    virtual ~SettingsTextFields() = default;
    // The zero-terminated text behind the reference, or an empty text for a null reference.
    virtual std::string_view Text(uint32_t ref) const = 0;
    // Fills the buffer behind the reference (at most 255 characters plus the terminator).
    virtual void SetText(uint32_t ref, std::string_view text) = 0;
};

// The number of record bytes a descriptor spans (unknown characters span nothing).
size_t SettingsRecordSize(std::string_view descriptor);

// The key's value for a record, as SaveSettingsArray writes it: "-15,0,Courier New,400,0".
std::string FormatSettingsRecord(std::string_view descriptor, const uint8_t* record,
                                 const SettingsTextFields& texts);

// Fills the record from a key's value as LoadSettingsArray does. Numeric fields with no text left keep
// their value; text fields with no text left are emptied.
void ParseSettingsRecord(std::string_view descriptor, std::string_view value, uint8_t* record,
                         SettingsTextFields& texts);

// Replaces every occurrence of one character by another in a zero-terminated buffer (stored texts
// carry commas as '!').
void ReplaceChar(char* buffer, char from, char to);

// The longest text a `0` field receives when loading.
inline constexpr size_t kSettingsTextMax = 255;
// The size of the buffer a key's value is read into; longer values are cut.
inline constexpr size_t kSettingsValueBuffer = 4096;

}  // namespace corvane
