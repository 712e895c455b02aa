// Built-in character classes for word selection, completion and colouring.
#include "library/core/char_table.h"

namespace corvane::controls {
namespace {

uint8_t g_table[256];
bool g_ready = false;

}  // namespace

void ResetCharTable() {
    for (int c = 0; c < 256; ++c) {
        const bool word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '_' || (c >= 0xC0 && c != 0xD7 && c != 0xF7);  // accented ANSI letters
        g_table[c] = word ? kCharWord : kCharOther;
    }
    g_ready = true;
}

uint8_t* CharTable() {
    if (!g_ready) ResetCharTable();
    return g_table;
}

}  // namespace corvane::controls
