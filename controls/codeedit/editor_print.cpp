// EM_FORMATRANGE: lays one page of the text out on a device context (a printer's), wrapping lines
// that are wider than the page, and answers the first character that did not fit.
#include <algorithm>
#include <vector>

#include "codeedit/code_editor.h"

namespace corvane::controls {

LRESULT CodeEditor::FormatRange(bool render, const FORMATRANGE* fr) {
    if (!fr) return 0;  // the call that frees cached layout: nothing is cached
    HDC dc = fr->hdc;
    const edit::Pos length = doc_.Length();
    edit::Pos pos = doc_.ClampPos(fr->chrg.cpMin);
    const edit::Pos end = (fr->chrg.cpMax < 0 || fr->chrg.cpMax > length) ? length : doc_.ClampPos(fr->chrg.cpMax);
    if (!dc || pos >= end) return static_cast<LRESULT>(std::min(pos, end));

    // The page rectangle comes in twips.
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX);
    const int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    const RECT page{MulDiv(fr->rc.left, dpiX, 1440), MulDiv(fr->rc.top, dpiY, 1440), MulDiv(fr->rc.right, dpiX, 1440),
                    MulDiv(fr->rc.bottom, dpiY, 1440)};
    // The code font at the device's resolution.
    LOGFONTA lf{};
    GetObjectA(codeFont(), sizeof lf, &lf);
    HDC screen = GetDC(nullptr);
    const int screenDpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    lf.lfHeight = MulDiv(lf.lfHeight, dpiY, std::max(1, screenDpi));
    lf.lfWidth = 0;
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ oldFont = SelectObject(dc, font ? font : codeFont());
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    const int lh = std::max<int>(1, tm.tmHeight);
    edit::TextMetrics m;
    m.tabSize = metrics_.tabSize;
    INT widths[256];
    if (GetCharWidth32A(dc, 0, 255, widths))
        for (int c = 0; c < 256; ++c) m.widths[c] = std::max(1, static_cast<int>(widths[c]));
    const int width = std::max<int>(1, page.right - page.left);
    if (render) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
    }

    int y = page.top;
    std::string chars;
    std::vector<int> advances;
    while (pos < end && y + lh <= page.bottom) {
        const int line = doc_.LineFromPos(pos);
        const edit::Pos lineEnd = std::min(doc_.LineEnd(line), end);
        // One printed row: as many characters as fit, at least one.
        int x = 0;
        edit::Pos rowEnd = pos;
        chars.clear();
        advances.clear();
        int runX = 0;
        auto flush = [&]() {
            if (render && !chars.empty())
                ExtTextOutA(dc, page.left + runX, y, 0, nullptr, chars.data(), static_cast<UINT>(chars.size()),
                            advances.data());
            chars.clear();
            advances.clear();
        };
        while (rowEnd < lineEnd) {
            const unsigned char c = static_cast<unsigned char>(doc_.CharAt(rowEnd));
            const int w = m.Advance(c, x);
            if (x + w > width && rowEnd > pos) break;
            if (c == '\t') {
                flush();
                runX = x + w;
            } else {
                if (chars.empty()) runX = x;
                chars.push_back(static_cast<char>(c));
                advances.push_back(w);
            }
            x += w;
            ++rowEnd;
        }
        flush();
        y += lh;
        if (rowEnd >= doc_.LineEnd(line)) {
            // The line is done: the next row starts after its break.
            rowEnd = line + 1 < doc_.LineCount() ? doc_.LineStart(line + 1) : length;
        }
        pos = std::min(rowEnd, end);
    }
    SelectObject(dc, oldFont);
    if (font) DeleteObject(font);
    return static_cast<LRESULT>(pos);
}

}  // namespace corvane::controls
