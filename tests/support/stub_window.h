// A child window that stands in for a control: it records the messages it gets and answers them
// through a function the test gives, so the program's code can be driven without the real control.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace corvane::test {

class StubWindow {
public:
    using Answer = std::function<LRESULT(UINT msg, WPARAM wp, LPARAM lp)>;
    // A child of `parent` with control id `id`; `answer` may be empty (every message answers 0).
    StubWindow(HWND parent, int id, Answer answer = {}, DWORD style = WS_CHILD | WS_VISIBLE);
    ~StubWindow();
    StubWindow(const StubWindow&) = delete;
    StubWindow& operator=(const StubWindow&) = delete;

    HWND hwnd() const { return hwnd_; }
    void SetAnswer(Answer answer) { answer_ = std::move(answer); }

    struct Message { UINT msg; WPARAM wp; LPARAM lp; };
    // Messages from WM_USER up, and the edit messages, in arrival order.
    const std::vector<Message>& received() const { return received_; }
    void ClearReceived() { received_.clear(); }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    HWND hwnd_ = nullptr;
    Answer answer_;
    std::vector<Message> received_;
};

}  // namespace corvane::test
