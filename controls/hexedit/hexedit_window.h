// The hex editor window and its inner views. The editor (class QZHEXEDIT) owns the bytes, the caret
// and the look; one or two view windows (split view) draw it, scroll on their own and take the
// keyboard focus. Every message ends in Settle, which repaints and notifies the parent once for
// whatever the message changed.
#pragma once

#include <windows.h>
#include <richedit.h>

#include <cstdint>
#include <string>

#include "corvane_controls.h"
#include "hexedit/core/hex_editing.h"
#include "hexedit/core/hex_layout.h"

namespace corvane::controls {

inline constexpr const char* kHexViewClass = "QzHexView";

class HexView;

// Width of the gutter and offset column, which stay put while the bytes scroll sideways.
int FixedWidth(const HexLineLayout& layout);

// Fonts and the sizes measured from them.
struct HexMetrics {
    int rowHeight = 16;
    int headerHeight = 20;
    int textTop = 1;    // from a row's top to the top of its byte text
    int offsetTop = 1;  // the same for the offset text
    HexLineLayout layout;
};

class HexEditor {
public:
    explicit HexEditor(HWND hwnd);
    ~HexEditor();
    HexEditor(const HexEditor&) = delete;
    HexEditor& operator=(const HexEditor&) = delete;
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);

    // Keeps a message's changes together: the outermost scope settles when it ends.
    class Scope {
    public:
        explicit Scope(HexEditor& editor) : editor_(editor) { ++editor_.depth_; }
        ~Scope() {
            if (--editor_.depth_ == 0) editor_.Settle();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        HexEditor& editor_;
    };

    // Used by the views.
    HWND hwnd() const { return hwnd_; }
    HexEditState& state() { return state_; }
    const HexEditState& state() const { return state_; }
    const HexMetrics& metrics() const { return metrics_; }
    COLORREF Color(int index) const { return colors_[index] & 0xFFFFFF; }
    HFONT textFont() const { return textFont_; }
    HFONT offsetFont() const { return offsetFont_ ? offsetFont_ : textFont_; }
    bool selectionHidden() const { return hideSelection_; }
    const std::string& notice() const { return notice_; }
    void ViewFocused(HexView* view);
    HexView* activeView() const { return active_; }
    bool IsFocusedView(const HexView* view) const { return focused_ == view; }
    void ViewLostFocus(HexView* view);
    // Asks Settle to bring the caret into view even when it did not move.
    void RevealCaret() { revealCaret_ = true; }

    // Editing entry points shared by keys and messages.
    bool Copy();
    bool Cut();
    bool Paste();
    bool Clear();
    void Refused();

private:
    struct Snapshot {
        int64_t caret, anchor;
        int nibble, pane;
        uint64_t version, bookmarks;
        bool insert, readOnly, hidden;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const;
    void Settle();
    void SettleOnce();
    void Notify(bool textChanged);
    void Layout();
    void Remeasure();
    void SetSplit(int thousandths);
    void RepaintViews();
    void SetFonts(HFONT text, HFONT offsets);
    void UseFontRecord(const HFONT* handles, WPARAM count);

    LRESULT OnEditMessage(UINT msg, WPARAM wp, LPARAM lp, bool* handled);
    LRESULT StreamIn(WPARAM format, EDITSTREAM* stream);
    LRESULT StreamOut(WPARAM format, EDITSTREAM* stream);
    LRESULT FindText(WPARAM flags, FINDTEXTEXA* find);
    LRESULT SelectedText(char* buffer) const;
    LRESULT FormatRange(bool render, const FORMATRANGE* range);
    void SetSelectionDigits(int64_t from, int64_t to);
    void LoadBytes(const uint8_t* bytes, size_t count);
    void ScrollSelectionIntoView();
    LRESULT Bookmark(bool next, WPARAM wp, LPARAM lp);
    RECT SplitterRect() const;

    HWND hwnd_;
    HWND views_[2] = {nullptr, nullptr};
    HexView* active_ = nullptr;
    HexView* focused_ = nullptr;
    HexEditState state_;
    HexMetrics metrics_;
    COLORREF colors_[HXC_COUNT];
    HFONT ownFont_ = nullptr;
    HFONT textFont_ = nullptr;
    HFONT offsetFont_ = nullptr;
    int split_ = 0;  // thousandths of the height for the upper view, 0 one view
    bool draggingSplit_ = false;
    bool hideSelection_ = false;
    bool revealCaret_ = false;
    bool destroying_ = false;
    bool settling_ = false;
    int depth_ = 0;
    DWORD eventMask_ = 0;
    Snapshot last_{};
    std::string notice_;  // shown in an empty editor after a load was refused
};

class HexView {
public:
    explicit HexView(HWND hwnd) : hwnd_(hwnd) {}
    ~HexView();
    HexView(const HexView&) = delete;
    HexView& operator=(const HexView&) = delete;
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);

    HWND hwnd() const { return hwnd_; }
    int64_t topLine() const { return topLine_; }
    void SetTopLine(int64_t line);
    void SetScrollX(int x);
    int scrollX() const { return scrollX_; }
    int VisibleRows() const;
    void EnsureVisible(int64_t offset);
    void UpdateScrollBars();
    void PlaceCaret();
    void Invalidate() { InvalidateRect(hwnd_, nullptr, FALSE); }
    void CopyPlaceFrom(const HexView& other);
    // Makes the caret anew for the font and mode in use (focused view only).
    void FrameCaret();

private:
    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
    void Paint(HDC target);
    void OnKey(WPARAM key);
    void OnChar(WPARAM ch);
    void OnScroll(int bar, int code);
    int64_t OffsetAt(int x, int y, HexLineLayout::Hit* hit) const;
    void MouseSelect(int x, int y, bool start, bool extend);

    HWND hwnd_;
    HexEditor* editor_ = nullptr;
    int64_t topLine_ = 0;
    int scrollX_ = 0;
    bool dragging_ = false;
    int64_t dragAnchor_ = 0;
    bool dragLine_ = false;
    POINT lastMouse_{};
    int wheelRest_ = 0;
    bool hasCaret_ = false;
    HBITMAP buffer_ = nullptr;
    SIZE bufferSize_{0, 0};
};

}  // namespace corvane::controls
