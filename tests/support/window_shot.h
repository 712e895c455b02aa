// A window's client area drawn into a bitmap by WM_PRINTCLIENT, read back pixel by pixel, and written
// out as a picture to be looked at.
#pragma once

#include <windows.h>

#include <string>

namespace corvane::test {

class WindowShot {
public:
    explicit WindowShot(HWND window) {
        RECT rc;
        GetClientRect(window, &rc);
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, rc.right, rc.bottom);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
        SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), PRF_CLIENT);
    }
    ~WindowShot() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    WindowShot(const WindowShot&) = delete;
    WindowShot& operator=(const WindowShot&) = delete;
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
    // Whether any pixel of the box has the colour.
    bool Holds(COLORREF c, RECT box) const {
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (GetPixel(dc_, x, y) == c) return true;
        return false;
    }
    // Writes the picture as a 24-bit BMP file, to be turned into PNG and looked at.

    void Save(const char* path) const {
        BITMAP bm{};
        GetObjectA(bitmap_, sizeof bm, &bm);
        BITMAPINFOHEADER bi{};
        bi.biSize = sizeof bi;
        bi.biWidth = bm.bmWidth;
        bi.biHeight = -bm.bmHeight;
        bi.biPlanes = 1;
        bi.biBitCount = 24;
        bi.biCompression = BI_RGB;
        const int stride = ((bm.bmWidth * 3 + 3) & ~3);
        std::string pixels(static_cast<size_t>(stride * bm.bmHeight), '\0');
        SelectObject(dc_, old_);
        GetDIBits(dc_, bitmap_, 0, bm.bmHeight, pixels.data(), reinterpret_cast<BITMAPINFO*>(&bi), DIB_RGB_COLORS);
        SelectObject(dc_, bitmap_);
        BITMAPFILEHEADER fh{0x4D42, static_cast<DWORD>(sizeof fh + sizeof bi + pixels.size()), 0, 0, sizeof fh + sizeof bi};
        HANDLE f = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD put = 0;
        WriteFile(f, &fh, sizeof fh, &put, nullptr);
        WriteFile(f, &bi, sizeof bi, &put, nullptr);
        WriteFile(f, pixels.data(), static_cast<DWORD>(pixels.size()), &put, nullptr);
        CloseHandle(f);
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

}  // namespace corvane::test
