// EM_FORMATRANGE: prints one page of hex lines (offset, digits, characters) on a device context,
// with the byte font shrunk when a 32-byte line would not fit the page's width, and answers the
// position of the first line that did not fit.
#include <richedit.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "hexedit/core/hex_text.h"
#include "hexedit/hexedit_window.h"

namespace corvane::controls {

LRESULT HexEditor::FormatRange(bool render, const FORMATRANGE* fr) {
    if (!fr) return 0;  // the call that frees cached layout: nothing is cached
    const int64_t size = state_.size();
    const int64_t from = std::clamp<int64_t>(fr->chrg.cpMin, 0, size * 2) / 2;
    const int64_t end = (fr->chrg.cpMax < 0 || fr->chrg.cpMax > size * 2) ? size : (fr->chrg.cpMax + 1) / 2;
    HDC dc = fr->hdc;
    if (!dc || from >= end) return static_cast<LRESULT>(std::min(from, end) * 2);

    // The page rectangle comes in twips.
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX);
    const int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    const RECT page{MulDiv(fr->rc.left, dpiX, 1440), MulDiv(fr->rc.top, dpiY, 1440), MulDiv(fr->rc.right, dpiX, 1440),
                    MulDiv(fr->rc.bottom, dpiY, 1440)};
    const int pageWidth = std::max<int>(1, page.right - page.left);

    // The byte font at the device's resolution; a line is offset, blank, 32 bytes of "XX " with a
    // blank more every 8 bytes, blank and 32 characters: 8 + 2 + 99 + 2 + 32 cells.
    constexpr int kCells = 8 + 2 + (kBytesPerLine * 3 + kBytesPerLine / kGroupBytes - 1) + 2 + kBytesPerLine;
    LOGFONTA lf{};
    GetObjectA(textFont_, sizeof lf, &lf);
    HDC screen = GetDC(nullptr);
    const int screenDpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    lf.lfHeight = MulDiv(lf.lfHeight == 0 ? -13 : lf.lfHeight, dpiY, std::max(1, screenDpi));
    lf.lfWidth = 0;
    lf.lfItalic = FALSE;
    HFONT font = nullptr;
    int cell = 1;
    int lineHeight = 1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (font) DeleteObject(font);
        font = CreateFontIndirectA(&lf);
        HGDIOBJ old = SelectObject(dc, font ? font : textFont_);
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        SIZE digits{};
        GetTextExtentPoint32A(dc, "0123456789ABCDEF", 16, &digits);
        SelectObject(dc, old);
        cell = std::max<int>({1, static_cast<int>(tm.tmAveCharWidth), static_cast<int>((digits.cx + 15) / 16)});
        lineHeight = std::max<int>(1, tm.tmHeight);
        if (cell * kCells <= pageWidth) break;
        lf.lfHeight = static_cast<LONG>(static_cast<int64_t>(lf.lfHeight) * pageWidth / (cell * kCells));
        if (lf.lfHeight == 0) lf.lfHeight = -1;
    }
    HGDIOBJ oldFont = SelectObject(dc, font ? font : textFont_);
    if (render) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
    }

    HexLineLayout l;
    l.cellWidth = cell;
    l.gutter = 0;
    l.offsetWidth = 8 * cell;
    l.gap = 2 * cell;
    l.byteGap = cell;
    l.groupGap = cell;
    int64_t line = LineOfOffset(from);
    int y = page.top;
    uint8_t bytes[kBytesPerLine];
    char digits[kBytesPerLine * 2];
    char chars[kBytesPerLine];
    int advance[kBytesPerLine * 2];
    int charAdvance[kBytesPerLine];
    std::fill(std::begin(charAdvance), std::end(charAdvance), cell);
    for (int c = 0; c < kBytesPerLine; ++c) {
        advance[2 * c] = cell;
        advance[2 * c + 1] = c + 1 < kBytesPerLine ? l.HexCellX(c + 1) - l.HexCellX(c) - cell : cell;
    }
    // At least one line a page, so a page too small for one line cannot stall the print loop.
    while (LineStartOffset(line) < end && (y == page.top || y + lineHeight <= page.bottom)) {
        const int64_t lineStart = LineStartOffset(line);
        const int64_t first = std::max(lineStart, from);
        const int64_t last = std::min(lineStart + kBytesPerLine, end);
        if (render && last > first) {
            const std::string offset = FormatOffset(lineStart, 8);
            ExtTextOutA(dc, page.left, y, 0, nullptr, offset.c_str(), static_cast<UINT>(offset.size()), nullptr);
            const int skip = static_cast<int>(first - lineStart);
            const int n = static_cast<int>(state_.doc().Read(first, bytes, static_cast<size_t>(last - first)));
            for (int i = 0; i < n; ++i) {
                digits[2 * i] = kHexDigits[bytes[i] >> 4];
                digits[2 * i + 1] = kHexDigits[bytes[i] & 15];
                chars[i] = DisplayChar(bytes[i]);
            }
            ExtTextOutA(dc, page.left + l.HexCellX(skip), y, 0, nullptr, digits, static_cast<UINT>(2 * n), advance + 2 * skip);
            ExtTextOutA(dc, page.left + l.CharCellX(skip), y, 0, nullptr, chars, static_cast<UINT>(n), charAdvance);
        }
        y += lineHeight;
        ++line;
    }
    SelectObject(dc, oldFont);
    if (font) DeleteObject(font);
    return static_cast<LRESULT>(std::min(LineStartOffset(line), end) * 2);
}

}  // namespace corvane::controls
