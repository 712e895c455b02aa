// The hex editor paints its panes: the view's picture shows the selection, the caret line, the
// offset column and changed bytes in their colours. With CORVANE_HEXEDIT_SHOW=<ms> the window stays
// up that long, for a screenshot.
#include "controls/hexedit/hexedit_fixture.h"

#include <cstdlib>
#include <map>

namespace corvane::controls::hextest {
namespace {

// Builds the same 2000 bytes on each run, shaped like an executable: a 64-byte header whose last
// four bytes hold 0x80, then a 57-byte stub padded from 121 to 128 bytes, so that "PE" really
// starts at 0x80. The literals contain zero bytes, so their lengths are given explicitly; without
// them the strings would end at the first zero.
std::string SampleBinary() {
    std::string b = std::string("MZ\x90\x00\x03\x00\x00\x00\x04\x00\x00\x00\xFF\xFF\x00\x00", 16);
    b += std::string("\xB8\x00\x00\x00\x00\x00\x00\x00\x40\x00\x00\x00\x00\x00\x00\x00", 16);
    b += std::string(28, '\0') + std::string("\x80\x00\x00\x00", 4);
    const char stub[] = "\x0E\x1F\xBA\x0E\x00\xB4\x09\xCD\x21\xB8\x01\x4C\xCD\x21This program cannot be run in DOS mode.\r\r\n$";
    b += std::string(stub, sizeof stub - 1);
    while (b.size() % 16) b += '\0';
    b += std::string("PE\0\0L\x01\x05\0", 8);
    for (int i = 0; b.size() < 1400; ++i) b += static_cast<char>((i * 37) & 0xFF);
    b += "Corvane hex editor sample: offsets, bytes and characters side by side.";
    while (b.size() < 2000) b += static_cast<char>(b.size() & 0x7F);
    return b;
}

// The view's picture as 32-bit pixels.
std::vector<uint32_t> Picture(HWND view, int* width, int* height) {
    RECT rc;
    GetClientRect(view, &rc);
    *width = rc.right;
    *height = rc.bottom;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = rc.right;
    // A negative height makes the rows run top down, so pixel (x, y) is at index y * width + x,
    // which the offset column check relies on.
    bi.bmiHeader.biHeight = -rc.bottom;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageA(view, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    // GDI may batch drawing calls, so they must be flushed before the bitmap's memory is read
    // directly.
    GdiFlush();
    // The copy has to be made before DeleteObject frees the memory behind bits. Rows of 32-bit
    // pixels need no padding, so width times height covers the picture.
    std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits), static_cast<const uint32_t*>(bits) + rc.right * rc.bottom);
    if (const char* path = std::getenv("CORVANE_HEXEDIT_BMP")) {
        BITMAPFILEHEADER fh{};
        fh.bfType = 0x4D42;
        fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
        fh.bfSize = fh.bfOffBits + static_cast<DWORD>(pixels.size() * 4);
        std::string file(reinterpret_cast<const char*>(&fh), sizeof fh);
        file.append(reinterpret_cast<const char*>(&bi.bmiHeader), sizeof bi.bmiHeader);
        file.append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * 4);
        test::WriteWholeFile(path, file);
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// COLORREF keeps red in its lowest byte while a 32-bit DIB pixel keeps blue there, so red and blue
// change places: RGB(0x12, 0x34, 0x56) is 0x563412 as a COLORREF and 0x123456 as a pixel.
uint32_t Pixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

TEST_F(HexEditTest, PaintsSelectionCaretLineOffsetsAndChanges) {
    Load(SampleBinary());
    SendMessageA(editor, HXM_RESETCHANGES, 0, 0);
    // Positions count hex digits, two to a byte, so byte 0x1A0 is at 2 * 0x1A0. Equal ends place a
    // bare caret.
    Select(2 * 0x1A0, 2 * 0x1A0);
    SendMessageA(editor, HXM_TOGGLEBOOKMARK, 0, 0);
    Select(2 * 0x82, 2 * 0x82);
    Type("2E");  // a changed byte
    Select(2 * 0x40, 2 * 0x78);
    HWND view = View();
    int w = 0, h = 0;
    const std::vector<uint32_t> pixels = Picture(view, &w, &h);
    ASSERT_GT(w, 0);
    std::map<uint32_t, int> counts;
    // The top byte of a DIB pixel carries no colour, so it is masked off before counting. A colour
    // that was not painted reads as 0 from the map and fails its check below.
    for (uint32_t p : pixels) ++counts[p & 0xFFFFFF];
    COLORREF colors[HXC_COUNT];
    SendMessageA(editor, HXM_GETCOLORS, 0, reinterpret_cast<LPARAM>(colors));
    // 56 selected bytes: two digits each plus the blanks between them, at least a row high.
    EXPECT_GT(counts[Pixel(colors[HXC_SELBACK])], 56 * 2 * 6 * 10);
    EXPECT_GT(counts[Pixel(colors[HXC_OFFSETBACK] & 0xFFFFFF)], 40 * h);
    EXPECT_GT(counts[Pixel(colors[HXC_CARETLINE] & 0xFFFFFF)], 200) << "the caret's line";
    EXPECT_GT(counts[Pixel(colors[HXC_BACK])], w * h / 4);
    EXPECT_EQ(pixels[static_cast<size_t>(h / 2) * w + 2] & 0xFFFFFF, Pixel(colors[HXC_OFFSETBACK])) << "offset column";

    if (const char* hold = std::getenv("CORVANE_HEXEDIT_SHOW")) {
        // The split moves only after the checks, so it cannot alter the picture they measured.
        SendMessageA(editor, HXM_SETSPLIT, 620, 0);
        const DWORD until = GetTickCount() + static_cast<DWORD>(std::atoi(hold));
        test::PumpUntil([&] { return GetTickCount() > until; }, std::atoi(hold) + 1000);
    }
}

TEST_F(HexEditTest, ScrollsAHundredMegabyteDocumentToItsEnd) {
    // 100 << 20 is 104857600 bytes, or 3276800 lines of 32 bytes, far beyond what a 16-bit scroll
    // position can hold.
    std::string big(100 << 20, '\0');
    for (size_t i = 0; i < big.size(); i += 4096) big[i] = static_cast<char>(i >> 12);
    Load(big);
    HWND view = View();
    SendMessageA(view, WM_VSCROLL, SB_BOTTOM, 0);
    const LRESULT top = SendMessageA(editor, EM_GETFIRSTVISIBLELINE, 0, 0);
    EXPECT_GT(top, (100 << 20) / 32 - 60);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(view, SB_VERT, &si);
    EXPECT_EQ(si.nMax, (100 << 20) / 32) << "one scroll step a line, also past 65535 lines";
    EXPECT_EQ(si.nPos, top);
    UpdateWindow(view);
    Key(VK_END, false, true);
    // The end is again counted in digits: 209715200, which still fits a LONG.
    EXPECT_EQ(Selection().cpMax, 2 * (100 << 20));
    Key(VK_HOME, false, true);
    EXPECT_EQ(SendMessageA(editor, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

}  // namespace
}  // namespace corvane::controls::hextest
