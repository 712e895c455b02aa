// The library's character class table: one byte for each of the 256 character codes.
#pragma once

#include <cstdint>

namespace corvane::controls {

enum CharClass : uint8_t {
    kCharOther = 0,
    kCharWord = 1,  // letters, digits and the underscore: part of an identifier
};

// The shared table (the address GetCharTabPtr hands out); editors read and may change it.
uint8_t* CharTable();

// Restores the built-in classes.
void ResetCharTable();

inline bool IsWordChar(unsigned char c) { return CharTable()[c] == kCharWord; }

}  // namespace corvane::controls
