// Line arithmetic and the horizontal layout of a hex editor line. A line holds 32 bytes, as the
// program assumes (it reports line = offset / 32 and column = offset mod 32). Positions in the
// rich-edit style messages count hexadecimal digits, two for each byte.
#pragma once

#include <cstdint>

namespace corvane::controls {

inline constexpr int kBytesPerLine = 32;
inline constexpr int kGroupBytes = 8;  // a wider gap after every 8 bytes

inline int64_t LineOfOffset(int64_t offset) { return offset / kBytesPerLine; }
inline int64_t LineStartOffset(int64_t line) { return line * kBytesPerLine; }
// The lines a document of `size` bytes shows: the one after a full last line holds the place
// where bytes are appended.
inline int64_t LineCountFor(int64_t size) { return size / kBytesPerLine + 1; }

// A caret place: a byte and, in the hexadecimal pane, which of its digits (0 high, 1 low).
struct BytePlace {
    int64_t offset;
    int nibble;
};
inline int64_t DigitPosition(int64_t offset, int nibble) { return offset * 2 + nibble; }
BytePlace PlaceOfDigit(int64_t digitPosition, int64_t size);

enum class HexPane : int { kHex = 0, kChars = 1 };

// Where things stand on a line, in pixels from the line's left edge (before horizontal scrolling).
// Character cells are `cellWidth` wide; the offset column may use its own font and width.
struct HexLineLayout {
    int cellWidth = 8;
    int gutter = 14;        // bookmark marks
    int offsetDigits = 8;
    int offsetWidth = 64;   // of the offset digits
    int gap = 16;           // between the columns
    // A 32-byte line is wide: bytes are set apart by half a cell, groups of 8 by one more cell.
    int byteGap = 4;
    int groupGap = 8;

    int OffsetX() const { return gutter; }
    int HexX() const { return gutter + offsetWidth + gap; }
    // Left edge of the two digits of byte column `column` (0..31).
    int HexCellX(int column) const {
        return HexX() + column * (2 * cellWidth + byteGap) + (column / kGroupBytes) * groupGap;
    }
    int HexEnd() const { return HexCellX(kBytesPerLine - 1) + 2 * cellWidth; }
    int CharX() const { return HexEnd() + gap; }
    int CharCellX(int column) const { return CharX() + column * cellWidth; }
    int Width() const { return CharCellX(kBytesPerLine) + cellWidth; }

    // What a click at `x` means: the pane, the byte column (0..31) and the digit. Clicks left of
    // the hex pane answer the offset column (column -1).
    struct Hit {
        HexPane pane;
        int column;
        int nibble;
    };
    Hit HitTest(int x) const;
};

// The number of offset digits a document of `size` bytes needs: 8, or more for huge documents.
int OffsetDigitsFor(int64_t size);

}  // namespace corvane::controls
