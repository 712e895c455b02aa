// Line arithmetic and hit testing of a hex editor line.
#include "hexedit/core/hex_layout.h"

#include <algorithm>

namespace corvane::controls {

BytePlace PlaceOfDigit(int64_t digitPosition, int64_t size) {
    if (digitPosition < 0 || digitPosition >= size * 2) return {size, 0};
    return {digitPosition / 2, static_cast<int>(digitPosition % 2)};
}

int OffsetDigitsFor(int64_t size) {
    int digits = 8;
    while (digits < 16 && (static_cast<uint64_t>(size) >> (digits * 4)) != 0) ++digits;
    return digits;
}

HexLineLayout::Hit HexLineLayout::HitTest(int x) const {
    if (x < HexX() - gap / 2) return {HexPane::kHex, -1, 0};
    const int middle = (HexEnd() + CharX()) / 2;
    if (x < middle) {
        // Each byte owns its two digits and the blank after them, so a click between two bytes
        // lands on the byte to the left; a group's wider gap is split between its neighbours.
        int best = 0;
        for (int c = 0; c < kBytesPerLine; ++c) {
            if (x >= HexCellX(c) - (c % kGroupBytes == 0 && c > 0 ? groupGap / 2 : 0)) best = c;
        }
        const int inside = x - HexCellX(best);
        const int nibble = inside >= cellWidth ? 1 : 0;
        return {HexPane::kHex, best, nibble};
    }
    const int column = std::clamp((x - CharX()) / std::max(cellWidth, 1), 0, kBytesPerLine - 1);
    return {HexPane::kChars, column, 0};
}

}  // namespace corvane::controls
