// EM_FORMATRANGE of the hex editor as the print loop uses it: pages of whole lines, always
// progressing, ending at the range's end.
#include "controls/hexedit/hexedit_fixture.h"

namespace corvane::controls::hextest {
namespace {

struct Page {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    void* bits = nullptr;
    int width, height;
    Page(int w, int h) : width(w), height(h) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        ReleaseDC(nullptr, screen);
        SelectObject(dc, bitmap);
        std::memset(bits, 0xFF, static_cast<size_t>(w) * h * 4);
    }
    ~Page() {
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    int Inked() const {
        int n = 0;
        const auto* p = static_cast<const uint32_t*>(bits);
        for (int i = 0; i < width * height; ++i) n += (p[i] & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }
};

// Runs the print loop over [from, to) with a page of the given size in twips; answers the pages.
std::vector<LRESULT> PrintPages(HWND editor, Page& page, LONG from, LONG to, LONG twipsWide, LONG twipsHigh,
                                bool render = true) {
    std::vector<LRESULT> answers;
    FORMATRANGE fr{};
    fr.hdc = fr.hdcTarget = page.dc;
    fr.rc = fr.rcPage = {0, 0, twipsWide, twipsHigh};
    fr.chrg = {from, to};
    const LRESULT end = to < 0 ? SendMessageA(editor, WM_GETTEXTLENGTH, 0, 0) * 2 : to;
    while (fr.chrg.cpMin < end && answers.size() < 1000) {
        const LRESULT next = SendMessageA(editor, EM_FORMATRANGE, render ? 1 : 0, reinterpret_cast<LPARAM>(&fr));
        answers.push_back(next);
        if (next <= fr.chrg.cpMin) break;  // no progress: the loop would never end
        fr.chrg.cpMin = static_cast<LONG>(next);
    }
    SendMessageA(editor, EM_FORMATRANGE, 0, 0);
    return answers;
}

TEST_F(HexEditTest, PrintsPagesOfWholeLinesToTheEnd) {
    Load(std::string(1000, 'p'));  // 32 lines, the last with 8 bytes
    Page page(800, 400);
    // 8 x 3 inches: the line is shrunk to the width, so some lines fit a page.
    const auto answers = PrintPages(editor, page, 0, -1, 8 * 1440, 3 * 1440);
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back(), 2000);
    for (LRESULT a : answers) EXPECT_EQ(a % 64 == 0 || a == 2000, true) << a << ": whole lines";
    EXPECT_GT(page.Inked(), 1000) << "something was printed";
    EXPECT_EQ(PrintPages(editor, page, 0, -1, 8 * 1440, 3 * 1440, false), answers) << "measuring lays out alike";
    // A page too low for a line still takes one, so printing ends.
    const auto tiny = PrintPages(editor, page, 0, -1, 8 * 1440, 10);
    EXPECT_EQ(tiny.size(), 32u);
    EXPECT_EQ(tiny.back(), 2000);
    // A selection prints up to its end.
    const auto part = PrintPages(editor, page, 80, 200, 8 * 1440, 3 * 1440);
    EXPECT_EQ(part.back(), 200);
}

}  // namespace
}  // namespace corvane::controls::hextest
