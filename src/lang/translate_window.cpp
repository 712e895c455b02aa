// The window walk of dialog translation; which text a window gets is decided by the language rules.
#include "lang/translate_window.h"

#include <string>

#include "lang/core/language.h"
#include "lang/core/window_translation.h"

namespace corvane {

void __stdcall TranslateWindow(HWND window, const char* section) {
    const TextTable& texts = CurrentLanguage();
    if (!window || !section || !texts.Loaded()) return;
    const std::string caption = CaptionText(texts, section);
    if (!caption.empty()) SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption.c_str()));
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::string text = ControlText(texts, section, GetDlgCtrlID(child));
        if (!text.empty()) SendMessageA(child, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

void TranslateDialog(HWND dialog, int dialogId) { TranslateWindow(dialog, DialogSection(dialogId).c_str()); }

}  // namespace corvane
