// The kClassHexEdit window: registration, its views and split, fonts and colours, and the settling
// step that repaints and notifies the parent after each message.
#include <windowsx.h>

#include <algorithm>
#include <cstring>

#include "hexedit/hexedit_window.h"
#include "library/classes.h"
#include "library/window_object.h"

namespace corvane::controls {

// Runs the editor window that owns the document state and up to two child views of it, one above
// the other. OnMessage handles window matters itself and leaves the rest to OnEditMessage. Changes
// of state are not reported where they happen: Settle compares a snapshot of the state with the
// last one, updates the views and tells the parent. Fonts, colours and the split are outside that
// snapshot, so their setters repaint directly.
static_assert(kHexBytesPerLine == kBytesPerLine, "the interface and the layout count the same line");

namespace {

// Set by RegisterHexEditClass and used to create the views; their class is local to this instance,
// so registration has to come first.
HINSTANCE g_instance = nullptr;

constexpr int kSplitterHeight = 5;

// The program's default colour record, so an editor looks right before its first HXM_SETCOLORS.
constexpr COLORREF kDefaultColors[HXC_COUNT] = {
    16777215, 0, 8404992, 16777215, 33587200, 0, 255, 16777215, 15393755, 15329769,
    15987699, 11184810, 0, 0, 16777215, 16777215, 16777215, 16777215, 65535, 65280,
};

// True when `other` is the italic version of an upright `plain` with the same height and face
// name. `other` may be no font at all, so its object type is checked before it is read.
bool SameFaceItalicTwin(HFONT plain, HFONT other) {
    LOGFONTA a{};
    LOGFONTA b{};
    if (!plain || !other || GetObjectType(other) != OBJ_FONT) return false;
    if (!GetObjectA(plain, sizeof a, &a) || !GetObjectA(other, sizeof b, &b)) return false;
    return !a.lfItalic && b.lfItalic && a.lfHeight == b.lfHeight && lstrcmpiA(a.lfFaceName, b.lfFaceName) == 0;
}

}  // namespace

bool RegisterHexEditClass(HINSTANCE instance) {
    g_instance = instance;
    // The views are private to the library: not a global class.
    if (!RegisterLocalObjectClass<HexView>(instance, kHexViewClass, CS_DBLCLKS, IDC_IBEAM)) return false;
    return RegisterObjectClass<HexEditor>(instance, kClassHexEdit, CS_DBLCLKS, IDC_IBEAM);
}

HexEditor::HexEditor(HWND hwnd) : hwnd_(hwnd) {
    std::copy(std::begin(kDefaultColors), std::end(kDefaultColors), colors_);
    // A negative height asks for a character height of 15 units rather than a cell height.
    ownFont_ = CreateFontA(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
    textFont_ = ownFont_ ? ownFont_ : static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
}

HexEditor::~HexEditor() {
    // Only the font created by the constructor is deleted. Fonts received through SetFonts stay
    // the property of whoever made them.
    if (ownFont_) DeleteObject(ownFont_);
}

// The values whose change calls for a repaint. A new piece of state that should show on screen by
// itself has to be added here, or Settle won't notice it.
HexEditor::Snapshot HexEditor::Take() const {
    return {state_.caret(),
            state_.anchor(),
            state_.nibble(),
            static_cast<int>(state_.pane()),
            state_.doc().version(),
            state_.bookmarkVersion(),
            state_.insertMode(),
            state_.readOnly(),
            hideSelection_};
}

void HexEditor::Settle() {
    // Notify sends a message to the parent, which may call back into the editor. A nested call
    // returns here, and the loop of the outer call picks up what changed.
    if (destroying_ || settling_) return;
    settling_ = true;
    // Exceptions end here so that settling_ is still cleared below; left set, it would turn later
    // calls away.
    try {
        // The parent may answer a notification with messages of its own; they settle here too.
        for (int round = 0; round < 8; ++round) {
            SettleOnce();
            if (Take() == last_ && !revealCaret_) break;
        }
    } catch (...) {
    }
    settling_ = false;
}

void HexEditor::SettleOnce() {
    const Snapshot now = Take();
    const bool textChanged = now.version != last_.version;
    // A text change counts as a selection change even when the caret stays put, because the
    // notification also carries the size and the text flag.
    const bool selectionChanged = textChanged || now.caret != last_.caret || now.anchor != last_.anchor ||
                                  now.nibble != last_.nibble || now.pane != last_.pane;
    // The parent shows the typing mode too (a status bar's "INS"): a switch is told like a caret move.
    const bool modeChanged = now.insert != last_.insert;
    if (!(now == last_) || revealCaret_) {
        for (HWND v : views_) {
            // The first slot of a view window's extra bytes holds its HexView pointer; it is null
            // where no object is attached.
            if (auto* view = v ? reinterpret_cast<HexView*>(GetWindowLongPtrA(v, 0)) : nullptr) {
                view->UpdateScrollBars();
            }
        }
        // Only the active view scrolls to the caret, so the other half of a split can stay at
        // another place.
        if ((selectionChanged || revealCaret_) && active_) active_->EnsureVisible(state_.caret());
        revealCaret_ = false;
        RepaintViews();
    }
    // Stored before the parent is told, and from the values taken at the start: whatever the
    // parent changes during the notification then differs from last_ and brings another round.
    last_ = now;
    // Changes of bookmarks, read-only state or selection hiding repaint the views but are not
    // notified.
    if (selectionChanged || modeChanged) Notify(textChanged);
}

void HexEditor::Notify(bool textChanged) {
    HWND parent = GetParent(hwnd_);
    if (!parent) return;
    HexSelChange n{};
    n.hdr.hwndFrom = hwnd_;
    n.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd_));
    n.hdr.code = HXN_SELCHANGE;
    n.caret = static_cast<int32_t>(state_.caret());
    n.selStart = static_cast<int32_t>(state_.selectionStart());
    n.selEnd = static_cast<int32_t>(state_.selectionEnd());
    n.line = static_cast<int32_t>(state_.caretLine());
    n.column = static_cast<int32_t>(state_.caret() % kBytesPerLine);
    n.nibble = state_.nibble();
    n.pane = static_cast<int32_t>(state_.pane());
    n.textChanged = textChanged ? 1 : 0;
    n.size = static_cast<int32_t>(state_.size());
    // The record lives on the stack, which is enough because SendMessage returns only after the
    // parent has handled it. The parent must copy what it wants to keep.
    SendMessageA(parent, WM_NOTIFY, n.hdr.idFrom, reinterpret_cast<LPARAM>(&n));
}

void HexEditor::RepaintViews() {
    for (HWND v : views_) {
        if (auto* view = v ? reinterpret_cast<HexView*>(GetWindowLongPtrA(v, 0)) : nullptr) {
            view->Invalidate();
            view->PlaceCaret();
        }
    }
}

void HexEditor::ViewFocused(HexView* view) {
    // active_ outlives the loss of focus and tells where keys and scrolling go; focused_ is set
    // only while a view really has the focus.
    active_ = view;
    focused_ = view;
    RepaintViews();
}

void HexEditor::ViewLostFocus(HexView* view) {
    // The check keeps a late report from one view from clearing the focus the other has already
    // taken.
    if (focused_ == view) focused_ = nullptr;
    RepaintViews();
}

void HexEditor::Refused() { MessageBeep(MB_OK); }

void HexEditor::Remeasure() {
    HDC dc = GetDC(hwnd_);
    if (!dc) return;
    HGDIOBJ old = SelectObject(dc, textFont_);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    SIZE digits{};
    GetTextExtentPoint32A(dc, "0123456789ABCDEF", 16, &digits);
    // The average digit width is rounded up, so 130 pixels for 16 digits give 145 / 16 = 9. The
    // lower bound of 1 keeps cells from vanishing when measuring fails.
    const int cell = std::max<int>({1, static_cast<int>(tm.tmAveCharWidth), static_cast<int>((digits.cx + 15) / 16)});
    SelectObject(dc, offsetFont());
    TEXTMETRICA otm{};
    GetTextMetricsA(dc, &otm);
    SIZE offsetSize{};
    const int offsetDigits = OffsetDigitsFor(state_.size());
    const std::string zeros(static_cast<size_t>(offsetDigits), '0');
    GetTextExtentPoint32A(dc, zeros.c_str(), offsetDigits, &offsetSize);
    // The old font goes back before the context is released, so none of the editor's fonts stays
    // selected in it.
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);

    HexMetrics m;
    // The taller font sets the row and both are centred in it: heights 15 and 13 give a row of 17,
    // with the text at 1 and the offsets at 2.
    m.rowHeight = std::max<int>(tm.tmHeight, otm.tmHeight) + 2;
    m.textTop = (m.rowHeight - tm.tmHeight) / 2;
    m.offsetTop = (m.rowHeight - otm.tmHeight) / 2;
    m.headerHeight = m.rowHeight + 5;
    m.layout.cellWidth = cell;
    m.layout.gutter = std::max(12, m.rowHeight * 3 / 4) + 4;
    m.layout.offsetDigits = offsetDigits;
    m.layout.offsetWidth = static_cast<int>(offsetSize.cx);
    m.layout.gap = std::max(8, cell * 2);
    m.layout.byteGap = std::max(3, cell / 2);
    m.layout.groupGap = cell;
    metrics_ = m;
}

void HexEditor::SetFonts(HFONT text, HFONT offsets) {
    // A null font means the default: the editor's own font, or the stock one if that could not be
    // created.
    textFont_ = text ? text : (ownFont_ ? ownFont_ : static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT)));
    offsetFont_ = offsets;
    // Measuring comes first, so that the views adjust to the new metrics and not to the old ones.
    Remeasure();
    for (HWND v : views_) {
        if (auto* view = v ? reinterpret_cast<HexView*>(GetWindowLongPtrA(v, 0)) : nullptr) {
            view->UpdateScrollBars();
            view->FrameCaret();
        }
    }
    RevealCaret();
    RepaintViews();
}

void HexEditor::UseFontRecord(const HFONT* handles, WPARAM count) {
    // The program hands the hex editor {byte font, line-number font}, but its common settings step
    // sends every editor the code editors' {font, italic font, line-number font}; the italic twin
    // of the first font tells the longer record apart.
    HFONT text = handles[0];
    HFONT offsets = handles[1];
    // The third handle is read only once the record is known to have one; a record of two must not
    // be read past its end.
    if (count == 3 || SameFaceItalicTwin(handles[0], handles[1])) {
        offsets = GetObjectType(handles[2]) == OBJ_FONT ? handles[2] : nullptr;
    }
    if (text && GetObjectType(text) != OBJ_FONT) text = nullptr;
    if (offsets && GetObjectType(offsets) != OBJ_FONT) offsets = nullptr;
    // An unusable text font keeps the present one, whereas passing null on to SetFonts would bring
    // back the default.
    SetFonts(text ? text : textFont_, offsets);
}

RECT HexEditor::SplitterRect() const {
    RECT rc;
    GetClientRect(hwnd_, &rc);
    const int height = rc.bottom;
    // split_ is the bar's position in thousandths of the height: 500 of 400 pixels gives 200, less
    // half the bar, so it covers 198 to 203. The product is formed in 64 bits so it cannot
    // overflow.
    int top = static_cast<int>(static_cast<int64_t>(height) * split_ / 1000) - kSplitterHeight / 2;
    // The inner max keeps the upper limit from falling below 0 in a window lower than the bar,
    // which std::clamp does not allow.
    top = std::clamp(top, 0, std::max(0, height - kSplitterHeight));
    return {0, top, rc.right, top + kSplitterHeight};
}

void HexEditor::Layout() {
    RECT rc;
    GetClientRect(hwnd_, &rc);
    if (!views_[0]) return;
    if (split_ == 0 || !views_[1]) {
        MoveWindow(views_[0], 0, 0, rc.right, rc.bottom, TRUE);
        if (views_[1]) ShowWindow(views_[1], SW_HIDE);
        return;
    }
    const RECT bar = SplitterRect();
    MoveWindow(views_[0], 0, 0, rc.right, bar.top, TRUE);
    MoveWindow(views_[1], 0, bar.bottom, rc.right, std::max<int>(0, rc.bottom - bar.bottom), TRUE);
    // Shows the lower view without activating it.
    ShowWindow(views_[1], SW_SHOWNA);
    InvalidateRect(hwnd_, &bar, TRUE);
}

void HexEditor::SetSplit(int thousandths) {
    thousandths = std::clamp(thousandths, 0, 999);
    if (thousandths == split_) return;
    auto* upper = reinterpret_cast<HexView*>(GetWindowLongPtrA(views_[0], 0));
    auto* lower = views_[1] ? reinterpret_cast<HexView*>(GetWindowLongPtrA(views_[1], 0)) : nullptr;
    if (!lower) return;
    const bool opening = split_ == 0;
    split_ = thousandths;
    // A newly opened lower view starts from the upper view's place; later changes of the split
    // leave its place alone.
    if (opening) lower->CopyPlaceFrom(*upper);
    if (split_ == 0) {
        // On closing, the focus leaves the lower view before Layout hides it. The next line covers
        // a lower view that was active without having the focus; keys would otherwise go to a
        // hidden window.
        if (GetFocus() == views_[1]) SetFocus(views_[0]);
        if (active_ == lower) active_ = upper;
    }
    Layout();
    upper->UpdateScrollBars();
    lower->UpdateScrollBars();
    RepaintViews();
}

LRESULT HexEditor::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    Scope scope(*this);
    switch (msg) {
        case WM_NCCREATE:
            return DefWindowProcA(hwnd_, msg, wp, lp);
        case WM_CREATE: {
            const LONG style = GetWindowLongA(hwnd_, GWL_STYLE);
            state_.SetReadOnly((style & ES_READONLY) != 0);
            Remeasure();
            for (int i = 0; i < 2; ++i) {
                views_[i] = CreateWindowExA(0, kHexViewClass, "", WS_CHILD | WS_VSCROLL | WS_HSCROLL | (i == 0 ? WS_VISIBLE : 0),
                                            0, 0, 0, 0, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(i + 1)),
                                            g_instance, this);
                // Answering -1 to WM_CREATE makes the creation of the editor fail as a whole.
                if (!views_[i]) return -1;
            }
            active_ = reinterpret_cast<HexView*>(GetWindowLongPtrA(views_[0], 0));
            Layout();
            // Starts the comparison from the finished state, so that creation itself is not
            // notified as a change.
            last_ = Take();
            return 0;
        }
        case WM_DESTROY:
            // From here on Settle does nothing, so neither the views nor the parent are called
            // while the window goes away.
            destroying_ = true;
            return 0;
        case WM_SIZE:
            Layout();
            return 0;
        case WM_SETFOCUS:
            if (active_) SetFocus(active_->hwnd());
            return 0;
        case WM_ERASEBKGND:
            // Claims the background as erased; WM_PAINT fills it, which avoids flicker.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd_, &ps);
            if (split_ != 0) {
                RECT bar = SplitterRect();
                FillRect(dc, &bar, GetSysColorBrush(COLOR_BTNFACE));
                DrawEdge(dc, &bar, EDGE_RAISED, BF_TOP | BF_BOTTOM);
            } else {
                FillRect(dc, &ps.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
            }
            EndPaint(hwnd_, &ps);
            return 0;
        }
        case WM_SETCURSOR:
            // Child windows pass this message up to their parent first, so wp is checked to leave
            // the cursor over the views alone.
            if (reinterpret_cast<HWND>(wp) == hwnd_ && split_ != 0 && LOWORD(lp) == HTCLIENT) {
                SetCursor(LoadCursorA(nullptr, IDC_SIZENS));
                return TRUE;
            }
            return DefWindowProcA(hwnd_, msg, wp, lp);
        case WM_LBUTTONDOWN:
            // The views cover everything but the bar while split, so a click that reaches the
            // editor itself is on the bar.
            if (split_ != 0) {
                draggingSplit_ = true;
                SetCapture(hwnd_);
            }
            return 0;
        case WM_MOUSEMOVE:
            if (draggingSplit_) {
                RECT rc;
                GetClientRect(hwnd_, &rc);
                const int y = GET_Y_LPARAM(lp);
                // Captured moves can lie outside the window, where y may be negative: -10 of 400
                // gives -25 and is held at 20. A drag therefore cannot close the split, which only
                // 0 does.
                if (rc.bottom > 0) SetSplit(std::clamp(static_cast<int>(static_cast<int64_t>(y) * 1000 / rc.bottom), 20, 980));
            }
            return 0;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            if (draggingSplit_) {
                // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED straight back here;
                // that call then finds nothing to do.
                draggingSplit_ = false;
                if (msg == WM_LBUTTONUP) ReleaseCapture();
            }
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
        case WM_KEYDOWN:
        case WM_CHAR:
        case WM_MOUSEWHEEL:
            // Keys sent to the editor itself go where the focus would take them.
            if (active_) return SendMessageA(active_->hwnd(), msg, wp, lp);
            return 0;
        case WM_SETFONT:
            SetFonts(reinterpret_cast<HFONT>(wp), offsetFont_);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(textFont_);
        case WM_STYLECHANGED:
            if (wp == static_cast<WPARAM>(GWL_STYLE)) {
                state_.SetReadOnly((reinterpret_cast<const STYLESTRUCT*>(lp)->styleNew & ES_READONLY) != 0);
            }
            return 0;
        case HXM_SETFONTS:
            if (lp) UseFontRecord(reinterpret_cast<const HFONT*>(lp), wp);
            return 0;
        case HXM_SETCOLORS:
            if (lp) {
                // Copies a full set of colours, so the caller's record must be at least as large
                // as colors_.
                std::memcpy(colors_, reinterpret_cast<const COLORREF*>(lp), sizeof colors_);
                RepaintViews();
            }
            return 0;
        case HXM_GETCOLORS:
            if (lp) std::memcpy(reinterpret_cast<COLORREF*>(lp), colors_, sizeof colors_);
            return 0;
        case HXM_SETSPLIT:
        case HXM_SETSPLIT_TAB:
            // The position may come in either parameter; wp wins unless it is 0, and 0 in both
            // closes the split.
            SetSplit(static_cast<int>(static_cast<int32_t>(wp != 0 ? wp : static_cast<WPARAM>(lp))));
            return 0;
        case HXM_GETSPLIT:
        case HXM_GETSPLIT_TAB:
            return split_;
        case HXM_GETMODE: return state_.insertMode() ? 0 : static_cast<LRESULT>(kModeOverwrite);
        default: {
            bool handled = false;
            // A separate flag tells whether the message was taken, since 0 is also a valid result.
            const LRESULT result = OnEditMessage(msg, wp, lp, &handled);
            if (handled) return result;
            // Other numbers of the editors' range mean nothing here; they answer 0 rather than
            // whatever the default procedure makes of them.
            if (msg >= EDM_FIRST && msg <= EDM_LAST) return 0;
            return DefWindowProcA(hwnd_, msg, wp, lp);
        }
    }
}

}  // namespace corvane::controls
