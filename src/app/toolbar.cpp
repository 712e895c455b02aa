// The toolbar's buttons and their tool tips.
#include "app/command_ui.h"

#include <cstring>
#include <string>
#include <vector>

#include "addins/addin_manager.h"
#include "app/core/command_table.h"
#include "app/program.h"
#include "images.h"
#include "lang/core/language.h"
#include "lang/core/window_translation.h"

namespace corvane {
namespace {

// Add-ins add buttons with the same record, so its size is fixed.
static_assert(sizeof(TBBUTTON) == 20 || sizeof(void*) != 4, "toolbar button records are 20 bytes");

constexpr UINT_PTR kToolbarImagesSubclass = 1;

HINSTANCE ProgramInstance() {
    HINSTANCE instance = Program().instance;
    return instance ? instance : GetModuleHandleA(nullptr);
}

// The toolbar does not own an image list handed to it, so it goes with the window.
LRESULT CALLBACK ToolbarImagesProc(HWND toolbar, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR data) {
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(toolbar, ToolbarImagesProc, id);
        ImageList_Destroy(reinterpret_cast<HIMAGELIST>(data));
    }
    return DefSubclassProc(toolbar, msg, wp, lp);
}

// Bitmap 100 is a 24-bit strip with magenta for transparent. TB_ADDBITMAP would mask the button face
// colour instead and leave magenta showing, so the list is made here and handed over whole.
HIMAGELIST LoadToolbarImages() {
    HBITMAP strip = static_cast<HBITMAP>(
        LoadImageA(ProgramInstance(), MAKEINTRESOURCEA(kToolbarBitmap), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!strip) return nullptr;
    HIMAGELIST list = ImageList_Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, kToolbarImageCount, 4);
    if (list && ImageList_AddMasked(list, strip, static_cast<COLORREF>(kToolbarMask)) < 0) {
        ImageList_Destroy(list);
        list = nullptr;
    }
    DeleteObject(strip);
    return list;
}

// The tool tip text stays in place until the tool tip has copied it.
char g_toolTip[257];

}  // namespace

void SetUpToolbar(HWND toolbar) {
    if (!toolbar) return;
    SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    if (HIMAGELIST images = LoadToolbarImages()) {
        SendMessageA(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
        if (!SetWindowSubclass(toolbar, ToolbarImagesProc, kToolbarImagesSubclass, reinterpret_cast<DWORD_PTR>(images)))
            ImageList_Destroy(images);  // should never happen; better no pictures than a leak that grows
    }
    std::vector<TBBUTTON> buttons;
    for (const ToolbarButton& b : ToolbarButtons()) {
        TBBUTTON button{};
        if (b.command == 0) {
            button.fsStyle = BTNS_SEP;
        } else {
            button.iBitmap = b.image;
            button.idCommand = b.command;
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = b.check ? BTNS_CHECK : BTNS_BUTTON;
        }
        buttons.push_back(button);
    }
    SendMessageA(toolbar, TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
}

bool HandleToolTipText(NMTTDISPINFOA* info) {
    if (!info) return false;
    const int command = static_cast<int>(info->hdr.idFrom);
    if (const LRESULT text = CallAddins(Program().mainWindow, HOOK_TOOLTIP, static_cast<WPARAM>(command), 0,
                                        HookBit(HOOK_TOOLTIP))) {
        info->lpszText = reinterpret_cast<char*>(text);
        return true;
    }
    const std::string translated = ToolTipText(CurrentLanguage(), command);
    if (!translated.empty()) {
        const size_t n = translated.size() < sizeof g_toolTip - 1 ? translated.size() : sizeof g_toolTip - 1;
        std::memcpy(g_toolTip, translated.data(), n);
        g_toolTip[n] = '\0';
    } else if (command <= 0 || command > 0xFFFF ||
               LoadStringA(ProgramInstance(), static_cast<UINT>(command), g_toolTip, sizeof g_toolTip) <= 0) {
        return false;
    }
    info->hinst = nullptr;
    info->lpszText = g_toolTip;
    return true;
}

}  // namespace corvane
