// Resource numbers of the program's pictures, what their images mean, and the colours that stand
// for transparent in them. The pictures come from res/images/*.txt.
#pragma once

#include <cstdint>

namespace corvane {

// A Windows COLORREF (0x00BBGGRR), the same value RGB(r, g, b) gives.
constexpr uint32_t ImageColour(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16);
}

constexpr int kImageSize = 16;  // every image of the three strips is 16x16

// Bitmap 100: the toolbar's 30 images, 24-bit. Build the toolbar's image list with magenta as
// its mask (ImageList_LoadImageA or ImageList_AddMasked) and hand it over with TB_SETIMAGELIST;
// TB_ADDBITMAP would take magenta as a colour.
constexpr int kToolbarBitmap = 100;
constexpr int kToolbarImageCount = 30;
constexpr uint32_t kToolbarMask = ImageColour(255, 0, 255);

// Bitmap 101: the tab strip's close button, 13x13, 4-bit, on the classic button face grey.
// Load it with LR_LOADMAP3DCOLORS so the ground becomes the user's button face colour.
constexpr int kCloseButtonBitmap = 101;
constexpr int kCloseButtonSize = 13;
constexpr uint32_t kCloseButtonFace = ImageColour(192, 192, 192);

// Bitmap 102: project pane, edit tabs and completion list, 16 images, 8-bit, magenta transparent.
// Every colour in it is web-safe, so an 8-bit image list shows it unchanged.
constexpr int kProjectBitmap = 102;
constexpr int kProjectImageCount = 16;
constexpr uint32_t kProjectMask = ImageColour(255, 0, 255);

enum ProjectImage : int {
    kImageGroup = 0,        // the project itself and every group
    kImageBasFile = 1,
    kImageBiFile = 2,
    kImageRcFile = 3,
    kImageTxtFile = 4,
    kImageOtherFile = 5,
    kImageModule = 6,
    kImageMainFile = 7,
    kImageParameter = 8,    // completion list from here on
    kImageLocal = 9,
    kImageApiType = 10,
    kImageKeyword = 11,
    kImageEnumMember = 12,
    kImageDefine = 13,
    kImageVariable = 14,
    kImageMember = 15,
};

// Bitmap 103: the splash picture, painted stretched over the splash panel.
constexpr int kSplashBitmap = 103;
constexpr int kSplashWidth = 340;
constexpr int kSplashHeight = 188;

// Bitmap 200: the second image list, 4 arrows, 4-bit, light grey transparent.
constexpr int kArrowBitmap = 200;
constexpr int kArrowImageCount = 4;
constexpr uint32_t kArrowMask = ImageColour(192, 192, 192);

enum ArrowImage : int { kArrowLeft = 0, kArrowRight = 1, kArrowUp = 2, kArrowDown = 3 };

// The splitter cursors, 32x32 with the hot spot in the middle.
constexpr int kHorizontalSplitterCursor = 100;  // over the splitter above the bottom panes
constexpr int kVerticalSplitterCursor = 101;    // over the splitter left of the right-hand panes

constexpr int kProgramIcon = 100;  // 16, 32 and 48 pixels

}  // namespace corvane
