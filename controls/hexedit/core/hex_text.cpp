// Hexadecimal text of bytes.
#include "hexedit/core/hex_text.h"

#include <algorithm>

namespace corvane::controls {

// Translates between bytes and hexadecimal text. ParseHexPattern reads digits one at a time
// through HexDigitValue and builds values and masks of equal length; ParseHexBytes runs it and
// keeps the values alone. FormatHex and FormatOffset go the other way, using the shared upper-case
// digit table.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool BytePattern::exact() const {
    // An empty pattern counts as exact, since no mask contradicts it.
    return std::all_of(masks.begin(), masks.end(), [](uint8_t m) { return m == 0xFF; });
}

bool ParseHexPattern(std::string_view text, BytePattern* out) {
    out->values.clear();
    out->masks.clear();
    int pending = -1;  // high nibble waiting for its low nibble
    for (char c : text) {
        // Separators are skipped wherever they stand, so pasted dumps like "4A 6F,20" read as typed.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',') continue;
        const int v = HexDigitValue(c);
        if (v < 0) {
            out->values.clear();
            out->masks.clear();
            return false;
        }
        if (pending < 0) {
            pending = v;
        } else {
            out->values.push_back(static_cast<uint8_t>(pending << 4 | v));
            out->masks.push_back(0xFF);
            pending = -1;
        }
    }
    // The mask F0 leaves the missing low nibble open: "4A 6" gives values 4A 60 with masks FF F0,
    // so the second byte matches 60 to 6F.
    if (pending >= 0) {
        out->values.push_back(static_cast<uint8_t>(pending << 4));
        out->masks.push_back(0xF0);
    }
    return true;
}

bool ParseHexBytes(std::string_view text, std::vector<uint8_t>* out) {
    BytePattern p;
    if (!ParseHexPattern(text, &p)) {
        out->clear();
        return false;
    }
    *out = std::move(p.values);
    return true;
}

BytePattern TextPattern(std::string_view text) {
    BytePattern p;
    p.values.assign(text.begin(), text.end());
    p.masks.assign(text.size(), 0xFF);
    return p;
}

std::string FormatHex(const uint8_t* bytes, size_t count, bool spaced, size_t perLine) {
    std::string out;
    out.reserve(count * (spaced ? 3 : 2) + 2);
    for (size_t i = 0; i < count; ++i) {
        if (spaced && i > 0) {
            // The break takes the place of the blank, so lines carry no trailing space; perLine 0
            // keeps everything on one line.
            if (perLine > 0 && i % perLine == 0) {
                out += "\r\n";
            } else {
                out += ' ';
            }
        }
        out += kHexDigits[bytes[i] >> 4];
        out += kHexDigits[bytes[i] & 15];
    }
    return out;
}

bool IsDisplayable(uint8_t byte) { return byte >= 0x20 && byte < 0x7F; }

std::string FormatOffset(int64_t offset, int digits) {
    std::string out;
    uint64_t v = static_cast<uint64_t>(offset < 0 ? 0 : offset);
    // Digits come out lowest first and are reversed at the end: 1F with 4 digits grows as "F1",
    // "F100" and ends as "001F". The loop runs at least once, so zero still gives a digit.
    do {
        out += kHexDigits[v & 15];
        v >>= 4;
    } while (v != 0);
    while (static_cast<int>(out.size()) < digits) out += '0';
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace corvane::controls
