// The pictures built into Corvane.exe: sizes and colour depths, the image lists made from them
// with their mask colours, the splitter cursors' hot spots and the icon's sizes.
#include "images.h"

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace corvane {
namespace {

// The resources of the program as a data file, as the tests run beside Corvane.exe.
class ImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        module = LoadLibraryExA("Corvane.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr) << "Corvane.exe not found beside the tests";
    }
    void TearDown() override {
        if (module) FreeLibrary(module);
    }
    HBITMAP LoadDib(int id, UINT flags = 0) const {
        return static_cast<HBITMAP>(
            LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | flags));
    }
    HMODULE module = nullptr;
};

COLORREF ToColorRef(uint32_t colour) { return static_cast<COLORREF>(colour); }

// Draws one image of a list over a ground colour and reads a pixel back.
COLORREF DrawnPixel(HIMAGELIST list, int index, COLORREF ground, int x, int y) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, kImageSize, kImageSize);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, target);
    HBRUSH brush = CreateSolidBrush(ground);
    RECT all = {0, 0, kImageSize, kImageSize};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    ImageList_Draw(list, index, dc, 0, 0, ILD_TRANSPARENT);
    COLORREF pixel = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
    return pixel;
}

TEST_F(ImagesTest, BitmapsHaveTheirSizesAndDepths) {
    struct Case { int id; int width; int height; int bits; };
    const Case cases[] = {
        {kToolbarBitmap, kImageSize * kToolbarImageCount, kImageSize, 24},
        {kCloseButtonBitmap, kCloseButtonSize, kCloseButtonSize, 4},
        {kProjectBitmap, kImageSize * kProjectImageCount, kImageSize, 8},
        {kSplashBitmap, kSplashWidth, kSplashHeight, 24},
        {kArrowBitmap, kImageSize * kArrowImageCount, kImageSize, 4},
    };
    for (const auto& c : cases) {
        HBITMAP bitmap = LoadDib(c.id);
        ASSERT_NE(bitmap, nullptr) << "bitmap " << c.id;
        DIBSECTION dib = {};
        ASSERT_EQ(GetObjectA(bitmap, sizeof dib, &dib), static_cast<int>(sizeof dib)) << "bitmap " << c.id;
        EXPECT_EQ(dib.dsBm.bmWidth, c.width) << "bitmap " << c.id;
        EXPECT_EQ(dib.dsBm.bmHeight, c.height) << "bitmap " << c.id;
        EXPECT_EQ(dib.dsBm.bmBitsPixel, c.bits) << "bitmap " << c.id;
        DeleteObject(bitmap);
    }
}

// The lists are made the way the main window makes them; the mask must leave the ground showing
// where an image is transparent, and the image's own colours must come through the list's palette.
TEST_F(ImagesTest, ImageListsKeepTheirCountsMasksAndColours) {
    struct Case {
        const char* name; int id; UINT depth; int count; uint32_t mask;
        int image; int x; int y; COLORREF want;  // a painted pixel and its colour
    };
    const Case cases[] = {
        // Save's dark blue edge, the .bas file's blue badge, the folder's yellow, an arrow's navy
        {"toolbar", kToolbarBitmap, ILC_COLOR24, kToolbarImageCount, kToolbarMask, 8, 1, 1, RGB(0x00, 0x20, 0x80)},
        {"project", kProjectBitmap, ILC_COLOR8, kProjectImageCount, kProjectMask, kImageBasFile, 9, 9,
         RGB(0x40, 0x60, 0xC0)},
        {"project folder", kProjectBitmap, ILC_COLOR8, kProjectImageCount, kProjectMask, kImageGroup, 5, 8,
         RGB(0xE0, 0xC0, 0x00)},
        {"arrows", kArrowBitmap, ILC_COLOR4, kArrowImageCount, kArrowMask, kArrowUp, 7, 5, RGB(0, 0, 0x80)},
    };
    for (const auto& c : cases) {
        HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(module, MAKEINTRESOURCEA(c.id), IMAGE_BITMAP, 0, 0, 0));
        ASSERT_NE(bitmap, nullptr) << c.name;
        HIMAGELIST list = ImageList_Create(kImageSize, kImageSize, c.depth | ILC_MASK, c.count, 0);
        ASSERT_NE(list, nullptr) << c.name;
        EXPECT_EQ(ImageList_AddMasked(list, bitmap, ToColorRef(c.mask)), 0) << c.name;
        EXPECT_EQ(ImageList_GetImageCount(list), c.count) << c.name;
        // the top-left corner of each of these images is transparent
        for (COLORREF ground : {RGB(255, 255, 255), RGB(10, 20, 30)}) {
            EXPECT_EQ(DrawnPixel(list, c.image, ground, 0, 0), ground) << c.name;
        }
        EXPECT_EQ(DrawnPixel(list, c.image, RGB(255, 255, 255), c.x, c.y), c.want) << c.name;
        ImageList_Destroy(list);
        DeleteObject(bitmap);
    }
}

TEST_F(ImagesTest, CloseButtonGroundTakesTheButtonFaceColour) {
    HBITMAP bitmap = LoadDib(kCloseButtonBitmap, LR_LOADMAP3DCOLORS);
    ASSERT_NE(bitmap, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 0, 0), GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(GetPixel(dc, kCloseButtonSize / 2, kCloseButtonSize / 2), RGB(0, 0, 0));  // the cross
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST_F(ImagesTest, SplitterCursorsHaveTheHotSpotInTheMiddle) {
    for (int id : {kHorizontalSplitterCursor, kVerticalSplitterCursor}) {
        HCURSOR cursor = static_cast<HCURSOR>(LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_CURSOR, 0, 0, 0));
        ASSERT_NE(cursor, nullptr) << "cursor " << id;
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(cursor, &info)) << "cursor " << id;
        EXPECT_FALSE(info.fIcon) << "cursor " << id;
        EXPECT_EQ(info.xHotspot, 16u) << "cursor " << id;
        EXPECT_EQ(info.yHotspot, 16u) << "cursor " << id;
        BITMAP mask = {};
        GetObjectA(info.hbmMask, sizeof mask, &mask);
        EXPECT_EQ(mask.bmWidth, 32) << "cursor " << id;
        if (info.hbmMask) DeleteObject(info.hbmMask);
        if (info.hbmColor) DeleteObject(info.hbmColor);
        DestroyCursor(cursor);
    }
}

// Windows picks the icon entry nearest to the size it wants; all three must be there, not scaled.
TEST_F(ImagesTest, ProgramIconHoldsThreeSizes) {
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(kProgramIcon), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
    ASSERT_NE(found, nullptr);
    const auto* group = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    ASSERT_NE(group, nullptr);
    ASSERT_GE(SizeofResource(module, found), 6u);
    WORD count = 0;
    std::memcpy(&count, group + 4, sizeof count);
    ASSERT_GE(SizeofResource(module, found), 6u + 14u * count);
    std::set<int> sizes;
    for (WORD i = 0; i < count; ++i) sizes.insert(group[6 + 14 * i]);  // width byte of each entry
    EXPECT_EQ(sizes, (std::set<int>{16, 32, 48}));
    for (int size : {16, 32, 48}) {
        HICON icon = static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(kProgramIcon), IMAGE_ICON, size, size, 0));
        EXPECT_NE(icon, nullptr) << size;
        if (icon) DestroyIcon(icon);
    }
}

}  // namespace
}  // namespace corvane
