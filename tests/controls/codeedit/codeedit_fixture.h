// A code editor in a host window of this process, with helpers that send it real messages: text and
// selection, keys (with the key state of Shift and Ctrl set as the keyboard would), mouse clicks,
// its selection-change notifications, and file streams with the callbacks the program uses.
#pragma once

#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "corvane_controls.h"
#include "support/test_windows.h"

namespace corvane::controls::test_edit {

enum Mods : unsigned { kNoMods = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(test::ControlsLibrary(), nullptr);
        // A document's editor, as the program makes them (with its buttons).
        edit_ = host_.CreateControl(kClassCodeEdit, 1001, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | kEditStyleDocument);
        ASSERT_NE(edit_, nullptr);
        inner_ = FindInner();
        ASSERT_NE(inner_, nullptr);
        host_.ClearReceived();
    }

    HWND FindInner() const {
        for (HWND child = GetWindow(edit_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char name[64] = {};
            GetClassNameA(child, name, sizeof name);
            if (std::strcmp(name, "QzEditText") == 0) return child;
        }
        return nullptr;
    }

    LRESULT Send(UINT msg, WPARAM wp = 0, LPARAM lp = 0) const { return SendMessageA(edit_, msg, wp, lp); }
    void SetText(const std::string& text) const { Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())); }
    std::string Text() const {
        const auto n = static_cast<size_t>(Send(WM_GETTEXTLENGTH));
        std::string s(n + 1, '\0');
        s.resize(static_cast<size_t>(Send(WM_GETTEXT, s.size(), reinterpret_cast<LPARAM>(s.data()))));
        return s;
    }
    void Select(LONG from, LONG to) const {
        CHARRANGE r{from, to};
        Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&r));
    }
    CHARRANGE Sel() const {
        CHARRANGE r{-5, -5};
        Send(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    std::string SelText() const {
        const CHARRANGE r = Sel();
        std::string s(static_cast<size_t>(r.cpMax - r.cpMin) + 1, '\0');
        s.resize(static_cast<size_t>(Send(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(s.data()))));
        return s;
    }
    void Replace(const std::string& text, bool undoable = true) const {
        Send(EM_REPLACESEL, undoable ? 1 : 0, reinterpret_cast<LPARAM>(text.c_str()));
    }

    // Runs fn with Shift, Ctrl and Alt held as asked, as the keyboard state tells them.
    template <typename Fn>
    void Held(unsigned mods, Fn fn) const {
        BYTE state[256];
        GetKeyboardState(state);
        BYTE saved[256];
        std::memcpy(saved, state, sizeof state);
        state[VK_SHIFT] = (mods & kShift) ? 0x80 : 0;
        state[VK_CONTROL] = (mods & kCtrl) ? 0x80 : 0;
        state[VK_MENU] = (mods & kAlt) ? 0x80 : 0;
        SetKeyboardState(state);
        fn();
        SetKeyboardState(saved);
    }
    // A key pressed on the inner window, with Shift, Ctrl and Alt held as asked (with Alt it comes as
    // the system key it is).
    void Key(UINT vk, unsigned mods = kNoMods) const {
        Held(mods, [&] {
            if (mods & kAlt)
                SendMessageA(inner_, WM_SYSKEYDOWN, vk, static_cast<LPARAM>(1 | (1u << 29)));
            else
                SendMessageA(inner_, WM_KEYDOWN, vk, 1);
        });
    }
    // The button pressed at one point of the inner window, moved to another and let go.
    void Drag(POINT from, POINT to, unsigned mods = kNoMods) const {
        Held(mods, [&] {
            const WPARAM keys = MK_LBUTTON | ((mods & kShift) ? MK_SHIFT : 0);
            SendMessageA(inner_, WM_LBUTTONDOWN, keys, MAKELPARAM(from.x, from.y));
            SendMessageA(inner_, WM_MOUSEMOVE, keys, MAKELPARAM((from.x + to.x) / 2, (from.y + to.y) / 2));
            SendMessageA(inner_, WM_MOUSEMOVE, keys, MAKELPARAM(to.x, to.y));
            SendMessageA(inner_, WM_LBUTTONUP, keys & ~MK_LBUTTON, MAKELPARAM(to.x, to.y));
        });
    }
    // The clipboard's text.
    std::string ClipboardNow() const {
        std::string text;
        if (!OpenClipboard(edit_)) return "(no clipboard)";
        if (HANDLE data = GetClipboardData(CF_TEXT)) {
            if (const char* p = static_cast<const char*>(GlobalLock(data))) {
                text = p;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
        return text;
    }
    void Type(const std::string& text) const {
        for (char c : text) SendMessageA(inner_, WM_CHAR, static_cast<unsigned char>(c), 1);
    }
    // A click at a point of the inner window; dbl sends the double-click message.
    void Click(int x, int y, unsigned mods = kNoMods, bool dbl = false) const {
        WPARAM keys = MK_LBUTTON | ((mods & kShift) ? MK_SHIFT : 0) | ((mods & kCtrl) ? MK_CONTROL : 0);
        SendMessageA(inner_, dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, keys, MAKELPARAM(x, y));
        SendMessageA(inner_, WM_LBUTTONUP, keys & ~MK_LBUTTON, MAKELPARAM(x, y));
    }
    // The point of a character in the inner window (EM_POSFROMCHAR answers the editor's coordinates).
    POINT PointOf(LONG pos) const {
        POINTL pt{};
        Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&pt), pos);
        POINT p{pt.x, pt.y};
        MapWindowPoints(edit_, inner_, &p, 1);
        return p;
    }

    // The selection-change notifications received since the last clear.
    std::vector<EditSelChange> Notifications() const {
        std::vector<EditSelChange> out;
        for (const auto& r : host_.received()) {
            if (r.msg != WM_NOTIFY) continue;
            EditSelChange rec;
            std::memcpy(&rec, r.notifyBytes.data(), sizeof rec);
            if (rec.hdr.code == EDN_SELCHANGE) out.push_back(rec);
        }
        return out;
    }

    test::HostWindow host_;
    HWND edit_ = nullptr;
    HWND inner_ = nullptr;
};

// The program's stream callbacks: the cookie is a file handle; 0 on success, 1 on failure.
inline DWORD CALLBACK ReadFileCallback(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    DWORD got = 0;
    const BOOL ok = ReadFile(reinterpret_cast<HANDLE>(cookie), buffer, static_cast<DWORD>(size), &got, nullptr);
    *done = static_cast<LONG>(got);
    return ok ? 0 : 1;
}

inline DWORD CALLBACK WriteFileCallback(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    DWORD put = 0;
    const BOOL ok = WriteFile(reinterpret_cast<HANDLE>(cookie), buffer, static_cast<DWORD>(size), &put, nullptr);
    *done = static_cast<LONG>(put);
    return ok ? 0 : 1;
}

// Loads a file as the program does: WM_SETTEXT "", EM_STREAMIN; answers the stream's error.
inline DWORD LoadFile(HWND edit, const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 99;
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(file), 0, ReadFileCallback};
    SendMessageA(edit, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    CloseHandle(file);
    SendMessageA(edit, EM_SETMODIFY, 0, 0);
    return es.dwError;
}

inline DWORD SaveFile(HWND edit, const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 99;
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(file), 0, WriteFileCallback};
    SendMessageA(edit, EM_STREAMOUT, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    CloseHandle(file);
    return es.dwError;
}

}  // namespace corvane::controls::test_edit
