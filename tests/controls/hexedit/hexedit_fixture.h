// A hex editor in a test host, with helpers to stream bytes in and out, read the selection and
// type keys the way the message loop delivers them.
#pragma once

#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "corvane_controls.h"
#include "support/test_windows.h"

namespace corvane::controls::hextest {

// The stream callbacks' cookie: bytes to read from or collected, and how to misbehave.
struct Pipe {
    std::string bytes;
    size_t at = 0;
    LONG most = LONG_MAX;     // at most this many bytes per call
    int failAfter = -1;       // calls before answering failure
    bool stall = false;       // write callback that takes nothing
    int calls = 0;
};

inline DWORD CALLBACK ReadPipe(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* done) {
    auto* p = reinterpret_cast<Pipe*>(cookie);
    if (p->failAfter >= 0 && p->calls++ >= p->failAfter) return 1;
    const size_t n = std::min<size_t>({static_cast<size_t>(count), static_cast<size_t>(p->most), p->bytes.size() - p->at});
    std::memcpy(buffer, p->bytes.data() + p->at, n);
    p->at += n;
    *done = static_cast<LONG>(n);
    return 0;
}

inline DWORD CALLBACK WritePipe(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* done) {
    auto* p = reinterpret_cast<Pipe*>(cookie);
    if (p->failAfter >= 0 && p->calls++ >= p->failAfter) return 1;
    if (p->stall) {
        *done = 0;
        return 0;
    }
    const LONG n = std::min(count, p->most);
    p->bytes.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
    *done = n;
    return 0;
}

class HexEditTest : public ::testing::Test {
protected:
    // One host for a suite: making and destroying top-level windows is slow under Wine.
    static void SetUpTestSuite() { host_ = new test::HostWindow(900, 600); }
    static void TearDownTestSuite() {
        delete host_;
        host_ = nullptr;
    }
    void SetUp() override {
        editor = host.CreateControl(kClassHexEdit, 1300, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                    WS_EX_CLIENTEDGE);
        ASSERT_NE(editor, nullptr);
        host.ClearReceived();
    }
    void TearDown() override {
        if (IsWindow(editor)) DestroyWindow(editor);
        test::PumpMessages();
    }

    // Loads bytes the way the program loads a file: empty text, stream in, not modified.
    void Load(const std::string& bytes) {
        SendMessageA(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        Pipe pipe{bytes};
        EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&pipe), 0, ReadPipe};
        ASSERT_EQ(SendMessageA(editor, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es)),
                  static_cast<LRESULT>(bytes.size()));
        SendMessageA(editor, EM_SETMODIFY, 0, 0);
        test::PumpMessages();
    }

    std::string Bytes(WPARAM format = SF_TEXT) {
        Pipe pipe;
        EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&pipe), 0, WritePipe};
        SendMessageA(editor, EM_STREAMOUT, format, reinterpret_cast<LPARAM>(&es));
        EXPECT_EQ(es.dwError, 0u);
        return pipe.bytes;
    }

    CHARRANGE Selection() {
        CHARRANGE r{-5, -5};
        SendMessageA(editor, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&r));
        return r;
    }

    void Select(LONG from, LONG to) {
        CHARRANGE r{from, to};
        SendMessageA(editor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&r));
    }

    // The view that has (or would have) the keyboard focus.
    HWND View() {
        SetActiveWindow(host.hwnd());
        SetFocus(editor);
        test::PumpMessages();
        HWND focus = GetFocus();
        if (focus && GetParent(focus) == editor) return focus;
        return GetDlgItem(editor, 1);  // the upper view
    }

    // Posts a key press to the focused view with the given modifiers held, and lets the message
    // loop translate and dispatch it.
    void Key(UINT vk, bool shift = false, bool ctrl = false) {
        HWND view = View();
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_SHIFT] = shift ? 0x80 : 0;
        state[VK_CONTROL] = ctrl ? 0x80 : 0;
        SetKeyboardState(state);
        const UINT scan = MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
        PostMessageA(view, WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16)));
        PostMessageA(view, WM_KEYUP, vk, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
        test::PumpMessages();
        state[VK_SHIFT] = 0;
        state[VK_CONTROL] = 0;
        SetKeyboardState(state);
    }

    void Type(const std::string& text) {
        HWND view = View();
        for (char c : text) PostMessageA(view, WM_CHAR, static_cast<unsigned char>(c), 1);
        test::PumpMessages();
    }

    // The last selection-change record the host received.
    const HexSelChange* LastNotice() {
        const auto& got = host.received();
        for (auto it = got.rbegin(); it != got.rend(); ++it) {
            if (it->msg != WM_NOTIFY) continue;
            const auto* n = reinterpret_cast<const HexSelChange*>(it->notifyBytes.data());
            if (n->hdr.code == HXN_SELCHANGE && n->hdr.hwndFrom == editor) return n;
        }
        return nullptr;
    }

    static inline test::HostWindow* host_ = nullptr;
    test::HostWindow& host = *host_;
    HWND editor = nullptr;
};

}  // namespace corvane::controls::hextest
