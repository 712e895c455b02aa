// One C++ object per window: a static window procedure creates it on WM_NCCREATE, forwards every
// message to it and deletes it on WM_NCDESTROY. Nothing thrown inside gets out.
#pragma once

#include <windows.h>

#include <new>

namespace corvane::controls {

// T needs a constructor T(HWND) and LRESULT OnMessage(UINT, WPARAM, LPARAM).
// The object lives in the first extra window bytes, so GWLP_USERDATA stays free for the program.
template <typename T>
LRESULT CALLBACK ObjectWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    auto* self = reinterpret_cast<T*>(GetWindowLongPtrA(hwnd, 0));
    if (msg == WM_NCCREATE) {
        self = new (std::nothrow) T(hwnd);
        if (!self) return FALSE;
        SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) return DefWindowProcA(hwnd, msg, wp, lp);
    LRESULT result = 0;
    try {
        result = self->OnMessage(msg, wp, lp);
    } catch (...) {
        result = 0;  // a failed message answers "nothing"; the window lives on
    }
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, 0, 0);
        delete self;
    }
    return result;
}

// Registers a class whose windows are objects of T, of the library's own: the inner windows a control
// makes for itself, which no one else creates, so a class of that name left from an earlier load of the
// library cannot get in their way.
template <typename T>
bool RegisterLocalObjectClass(HINSTANCE instance, const char* name, UINT style = CS_DBLCLKS,
                              LPCSTR cursor = IDC_ARROW, HBRUSH background = nullptr) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = &ObjectWindowProc<T>;
    wc.cbWndExtra = sizeof(void*);
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, cursor);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    return RegisterClassExA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// Registers a global class whose windows are objects of T: the controls the program and add-ins make.
template <typename T>
bool RegisterObjectClass(HINSTANCE instance, const char* name, UINT style = CS_DBLCLKS,
                         LPCSTR cursor = IDC_ARROW, HBRUSH background = nullptr) {
    return RegisterLocalObjectClass<T>(instance, name, style | CS_GLOBALCLASS, cursor, background);
}

// A sound window with no behaviour of its own yet: paints its background and answers every message
// the way DefWindowProc does, so nothing is answered with invented data.
class PlainControl {
public:
    explicit PlainControl(HWND hwnd) : hwnd_(hwnd) {}
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_ERASEBKGND) {
            RECT rc;
            GetClientRect(hwnd_, &rc);
            FillRect(reinterpret_cast<HDC>(wp), &rc, GetSysColorBrush(COLOR_WINDOW));
            return 1;
        }
        return DefWindowProcA(hwnd_, msg, wp, lp);
    }

private:
    HWND hwnd_;
};

}  // namespace corvane::controls
