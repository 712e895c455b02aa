// Painting of a hex editor view: the column header, the offset column with bookmark marks, and the
// hexadecimal and character panes. Only the lines in sight are read and drawn, into a buffer bitmap
// that is copied to the screen in one go.
#include <algorithm>
#include <string>
#include <vector>

#include "hexedit/core/hex_text.h"
#include "hexedit/hexedit_window.h"

namespace corvane::controls {
namespace {

COLORREF Blend(COLORREF a, COLORREF b, int percentOfA) {
    auto mix = [&](int shift) {
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        return static_cast<COLORREF>((ca * percentOfA + cb * (100 - percentOfA)) / 100) << shift;
    };
    return mix(0) | mix(8) | mix(16);
}

void Fill(HDC dc, const RECT& r, COLORREF color) {
    SetBkColor(dc, color);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

// The colours of one byte's digits or character.
struct Ink {
    COLORREF fore;
    COLORREF back;
    bool operator==(const Ink&) const = default;
};

// Draws characters at the given left edges, in runs of equal colours: each run is one ExtTextOut
// whose opaque rectangle also fills the blanks inside it, so a selection reads as one block.
// `advance[i]` is the distance from character i to the next; `width` the last one's cell.
void DrawRuns(HDC dc, int x, int y, int textTop, int rowHeight, const char* text, const Ink* inks,
              const int* advance, int count, int charsPerItem, int lastWidth) {
    int i = 0;
    int left = x;
    while (i < count) {
        int j = i + 1;
        int right = left;
        for (int k = i * charsPerItem; k < (i + 1) * charsPerItem - 1; ++k) right += advance[k];
        while (j < count && inks[j] == inks[i]) {
            for (int k = (j - 1) * charsPerItem + charsPerItem - 1; k < (j + 1) * charsPerItem - 1; ++k) right += advance[k];
            ++j;
        }
        const RECT r{left, y, right + lastWidth, y + rowHeight};
        SetTextColor(dc, inks[i].fore);
        SetBkColor(dc, inks[i].back);
        ExtTextOutA(dc, left, y + textTop, ETO_OPAQUE | ETO_CLIPPED, &r, text + i * charsPerItem,
                    static_cast<UINT>((j - i) * charsPerItem), advance + i * charsPerItem);
        // The next run starts after the blank that follows this one.
        left = right + advance[j * charsPerItem - 1];
        i = j;
    }
}

}  // namespace

void HexView::Paint(HDC target) {
    RECT rc;
    GetClientRect(hwnd_, &rc);
    if (rc.right <= 0 || rc.bottom <= 0 || !editor_) return;
    if (!buffer_ || bufferSize_.cx != rc.right || bufferSize_.cy != rc.bottom) {
        if (buffer_) DeleteObject(buffer_);
        buffer_ = CreateCompatibleBitmap(target, rc.right, rc.bottom);
        bufferSize_ = {rc.right, rc.bottom};
    }
    HDC dc = buffer_ ? CreateCompatibleDC(target) : nullptr;
    if (!dc) return;
    HGDIOBJ oldBitmap = SelectObject(dc, buffer_);
    HGDIOBJ oldFont = SelectObject(dc, editor_->textFont());

    const HexEditState& s = editor_->state();
    const HexMetrics& m = editor_->metrics();
    const HexLineLayout& l = m.layout;
    const int cw = l.cellWidth;
    const COLORREF back = editor_->Color(HXC_BACK);
    const COLORREF text = editor_->Color(HXC_TEXT);
    const COLORREF selBack = editor_->Color(HXC_SELBACK);
    const COLORREF selText = editor_->Color(HXC_SELTEXT);
    const COLORREF lineBack = editor_->Color(HXC_CARETLINE);
    const COLORREF offBack = editor_->Color(HXC_OFFSETBACK);
    const COLORREF separator = editor_->Color(HXC_SEPARATOR);
    const COLORREF offText = editor_->Color(HXC_OFFSETTEXT);
    const COLORREF headText = editor_->Color(HXC_HEADERTEXT);
    const COLORREF changed = Blend(editor_->Color(HXC_CHANGED), back, 45);
    const COLORREF saved = Blend(editor_->Color(HXC_SAVEDCHANGE), back, 35);
    // Zero bytes and undrawable characters recede, so the structure of the data shows.
    const COLORREF dim = Blend(text, back, 40);
    // The pane without the caret shows the selection more lightly.
    const COLORREF weakSel = Blend(selBack, back, 30);

    const int fixed = FixedWidth(l);
    const int dx[2] = {cw, cw};
    Fill(dc, rc, back);

    const int64_t size = s.size();
    const int64_t lines = LineCountFor(size);
    const int64_t caretLine = s.caretLine();
    const bool showSelection = s.hasSelection() && !editor_->selectionHidden();
    const int64_t selStart = s.selectionStart();
    const int64_t selEnd = s.selectionEnd();
    const bool hexActive = s.pane() == HexPane::kHex;
    const int rows = (rc.bottom - m.headerHeight + m.rowHeight - 1) / std::max(1, m.rowHeight);
    const int hexLeft = l.HexX() - scrollX_;
    const int charLeft = l.CharX() - scrollX_;

    uint8_t bytes[kBytesPerLine];
    uint8_t marks[kBytesPerLine];
    // Advances from each digit to the next: within a byte one cell, to the next byte the blank too.
    std::vector<int> hexAdvance(kBytesPerLine * 2, cw);
    for (int c = 0; c < kBytesPerLine; ++c) {
        hexAdvance[2 * c + 1] = c + 1 < kBytesPerLine ? l.HexCellX(c + 1) - l.HexCellX(c) - cw : cw;
    }
    const std::vector<int> charAdvance(kBytesPerLine, cw);

    // Bytes, right of the offset column.
    IntersectClipRect(dc, fixed, m.headerHeight, rc.right, rc.bottom);
    for (int r = 0; r < rows; ++r) {
        const int64_t line = topLine_ + r;
        if (line >= lines) break;
        const int y = m.headerHeight + r * m.rowHeight;
        const int64_t start = LineStartOffset(line);
        const int n = static_cast<int>(s.doc().Read(start, bytes, kBytesPerLine));
        s.doc().ReadMarks(start, static_cast<size_t>(n), marks);
        const COLORREF rowBack = line == caretLine ? lineBack : back;
        const RECT rowRect{fixed, y, rc.right, y + m.rowHeight};
        Fill(dc, rowRect, rowBack);

        auto backOf = [&](int c, bool strong) -> COLORREF {
            const int64_t at = start + c;
            if (showSelection && at >= selStart && at < selEnd) return strong ? selBack : weakSel;
            if (marks[c] == ByteDocument::kChanged) return changed;
            if (marks[c] == ByteDocument::kChangedSaved) return saved;
            return rowBack;
        };
        char digits[kBytesPerLine * 2];
        char chars[kBytesPerLine];
        Ink hexInk[kBytesPerLine];
        Ink charInk[kBytesPerLine];
        for (int c = 0; c < n; ++c) {
            const int64_t at = start + c;
            const bool selected = showSelection && at >= selStart && at < selEnd;
            const uint8_t b = bytes[c];
            digits[2 * c] = kHexDigits[b >> 4];
            digits[2 * c + 1] = kHexDigits[b & 15];
            hexInk[c] = {selected && hexActive ? selText : (b == 0 ? dim : text), backOf(c, hexActive)};
            chars[c] = DisplayChar(b);
            charInk[c] = {selected && !hexActive ? selText : (IsDisplayable(b) ? text : dim), backOf(c, !hexActive)};
        }
        if (n > 0) {
            DrawRuns(dc, hexLeft, y, m.textTop, m.rowHeight, digits, hexInk, hexAdvance.data(), n, 2, cw);
            DrawRuns(dc, charLeft, y, m.textTop, m.rowHeight, chars, charInk, charAdvance.data(), n, 1, cw);
        }

        // The caret's byte in the other pane, framed.
        if (line == caretLine && editor_->IsFocusedView(this)) {
            const int c = static_cast<int>(s.caret() % kBytesPerLine);
            const RECT frame = hexActive ? RECT{charLeft + c * cw, y, charLeft + (c + 1) * cw, y + m.rowHeight}
                                         : RECT{l.HexCellX(c) - scrollX_ - 1, y, l.HexCellX(c) - scrollX_ + 2 * cw + 1, y + m.rowHeight};
            HBRUSH brush = CreateSolidBrush(selBack);
            FrameRect(dc, &frame, brush);
            DeleteObject(brush);
        }
    }
    SelectClipRgn(dc, nullptr);

    // The line between the two panes.
    {
        const int x = (l.HexEnd() + l.CharX()) / 2 - scrollX_;
        if (x >= fixed) {
            const RECT r{x, 0, x + 1, rc.bottom};
            Fill(dc, r, separator);
        }
    }

    // Column header.
    const RECT header{0, 0, rc.right, m.headerHeight - 1};
    Fill(dc, header, offBack);
    const RECT headerLine{0, m.headerHeight - 1, rc.right, m.headerHeight};
    Fill(dc, headerLine, separator);
    IntersectClipRect(dc, fixed, 0, rc.right, m.headerHeight - 1);
    SetBkMode(dc, TRANSPARENT);
    const int caretColumn = static_cast<int>(s.caret() % kBytesPerLine);
    const int headerY = (m.headerHeight - 1 - (m.rowHeight - 2 * m.textTop)) / 2;
    for (int c = 0; c < kBytesPerLine; ++c) {
        SetTextColor(dc, c == caretColumn ? selBack : headText);
        const char digits[2] = {kHexDigits[c >> 4], kHexDigits[c & 15]};
        ExtTextOutA(dc, l.HexCellX(c) - scrollX_, headerY, 0, nullptr, digits, 2, dx);
        const char one = kHexDigits[c & 15];
        ExtTextOutA(dc, charLeft + c * cw, headerY, 0, nullptr, &one, 1, dx);
    }
    SelectClipRgn(dc, nullptr);

    // Offset column with the bookmark marks.
    const RECT column{0, m.headerHeight, fixed - 1, rc.bottom};
    Fill(dc, column, offBack);
    const RECT columnLine{fixed - 1, 0, fixed, rc.bottom};
    Fill(dc, columnLine, separator);
    SelectObject(dc, editor_->offsetFont());
    SetBkMode(dc, TRANSPARENT);
    HBRUSH markBrush = CreateSolidBrush(selBack);
    HPEN markPen = CreatePen(PS_SOLID, 1, selBack);
    HGDIOBJ oldBrush = SelectObject(dc, markBrush);
    HGDIOBJ oldPen = SelectObject(dc, markPen);
    for (int r = 0; r < rows; ++r) {
        const int64_t line = topLine_ + r;
        if (line >= lines) break;
        const int y = m.headerHeight + r * m.rowHeight;
        const std::string offset = FormatOffset(LineStartOffset(line), l.offsetDigits);
        SetTextColor(dc, line == caretLine ? selBack : offText);
        ExtTextOutA(dc, l.OffsetX(), y + m.offsetTop, 0, nullptr, offset.c_str(), static_cast<UINT>(offset.size()), nullptr);
        if (s.IsBookmarked(line)) {
            const int d = std::min(l.gutter - 6, m.rowHeight - 4);
            const int top = y + (m.rowHeight - d) / 2;
            RoundRect(dc, 3, top, 3 + d, top + d, d / 2, d / 2);
        }
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(markBrush);
    DeleteObject(markPen);
    {
        // In the offset column's own font: the column is as wide as its digits in that font.
        SelectObject(dc, editor_->offsetFont());
        SetTextColor(dc, headText);
        RECT label{l.OffsetX(), 0, fixed - 2, m.headerHeight - 1};
        DrawTextA(dc, "Offset", -1, &label, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
    }

    if (size == 0 && !editor_->notice().empty()) {
        SelectObject(dc, editor_->textFont());
        SetTextColor(dc, text);
        RECT box{fixed + cw, m.headerHeight + m.rowHeight * 2, rc.right - cw, rc.bottom};
        DrawTextA(dc, editor_->notice().c_str(), -1, &box, DT_WORDBREAK | DT_NOPREFIX);
    }

    BitBlt(target, 0, 0, rc.right, rc.bottom, dc, 0, 0, SRCCOPY);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
}

}  // namespace corvane::controls
