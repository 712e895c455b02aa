// A view of the hex editor: scrolling, the caret, keyboard and mouse. Painting is in hexedit_paint.cpp.
#include <windowsx.h>

#include <algorithm>
#include <climits>

#include "hexedit/core/hex_text.h"
#include "hexedit/hexedit_window.h"

namespace corvane::controls {
namespace {

// Identifies the one timer this window runs; WM_TIMER compares wp with it, so another timer added
// here needs a different id.
constexpr UINT_PTR kDragTimer = 1;

// GetKeyState sets the high bit of its SHORT for a held key, which makes the value negative. It
// reports the key as of the message being handled, so Shift and Ctrl match the keystroke even when
// input lags behind.
bool Down(int key) { return GetKeyState(key) < 0; }

}  // namespace

// The gutter and offset column, which do not scroll sideways.
int FixedWidth(const HexLineLayout& l) { return l.HexX() - l.gap / 2; }

namespace {

}  // namespace

HexView::~HexView() {
    if (buffer_) DeleteObject(buffer_);
}

// Counts whole rows below the header. A partly shown last row is left out, and the result is at
// least 1, so a tiny window or a missing editor cannot give callers a zero or negative page.
int HexView::VisibleRows() const {
    if (!editor_) return 1;
    RECT rc;
    GetClientRect(hwnd_, &rc);
    const HexMetrics& m = editor_->metrics();
    return std::max(1, static_cast<int>((rc.bottom - m.headerHeight) / std::max(1, m.rowHeight)));
}

// Central way to scroll vertically: callers may pass any line, since it is clamped so that the
// last page stays filled (100 lines with 20 rows stop at 80). An unchanged position returns early
// and costs no repaint. The field must be set before the three calls below, which work from it.
void HexView::SetTopLine(int64_t line) {
    if (!editor_) return;
    const int64_t lines = LineCountFor(editor_->state().size());
    line = std::clamp<int64_t>(line, 0, std::max<int64_t>(0, lines - VisibleRows()));
    if (line == topLine_) return;
    topLine_ = line;
    UpdateScrollBars();
    Invalidate();
    PlaceCaret();
}

// Sideways counterpart of SetTopLine, in pixels. The limit is the line's width less the client
// width, or 0 when the whole line fits.
void HexView::SetScrollX(int x) {
    if (!editor_) return;
    RECT rc;
    GetClientRect(hwnd_, &rc);
    x = std::clamp(x, 0, std::max(0, editor_->metrics().layout.Width() - static_cast<int>(rc.right)));
    if (x == scrollX_) return;
    scrollX_ = x;
    UpdateScrollBars();
    Invalidate();
    PlaceCaret();
}

// Copies the raw position without clamping or repainting. The other view may have a different
// size, so the values are fitted to this window only when UpdateScrollBars next runs.
void HexView::CopyPlaceFrom(const HexView& other) {
    topLine_ = other.topLine_;
    scrollX_ = other.scrollX_;
}

// Brings both positions back into range and then hands them to Windows. It writes the fields
// directly instead of calling SetTopLine or SetScrollX, because those call this method.
void HexView::UpdateScrollBars() {
    if (!editor_) return;
    const int64_t lines = LineCountFor(editor_->state().size());
    const int rows = VisibleRows();
    topLine_ = std::clamp<int64_t>(topLine_, 0, std::max<int64_t>(0, lines - rows));
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    // Windows lets the thumb reach nMax - nPage + 1, so lines - 1 gives the same last position as
    // the clamp above: 100 lines and 20 rows give 99 - 20 + 1 = 80. The count is 64-bit and is
    // capped to fit the int field.
    si.nMax = static_cast<int>(std::min<int64_t>(lines - 1, INT_MAX));
    si.nPage = static_cast<UINT>(rows);
    si.nPos = static_cast<int>(topLine_);
    SetScrollInfo(hwnd_, SB_VERT, &si, TRUE);

    RECT rc;
    GetClientRect(hwnd_, &rc);
    const int width = editor_->metrics().layout.Width();
    scrollX_ = std::clamp(scrollX_, 0, std::max(0, width - static_cast<int>(rc.right)));
    // Without SIF_DISABLENOSCROLL the horizontal bar disappears when the line fits, while the
    // vertical one stays and is merely disabled.
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMax = width - 1;
    si.nPage = static_cast<UINT>(std::max<LONG>(rc.right, 1));
    si.nPos = scrollX_;
    SetScrollInfo(hwnd_, SB_HORZ, &si, TRUE);
}

// Scrolls by the least amount that shows the byte at offset, first by line and then by column in
// the pane that has the caret. A byte already in view moves nothing.
void HexView::EnsureVisible(int64_t offset) {
    if (!editor_) return;
    const int64_t line = LineOfOffset(offset);
    const int rows = VisibleRows();
    if (line < topLine_) {
        SetTopLine(line);
    } else if (line >= topLine_ + rows) {
        SetTopLine(line - rows + 1);
    }
    // The offset column stays put while the bytes scroll sideways under it.
    const HexLineLayout& l = editor_->metrics().layout;
    const int column = static_cast<int>(offset % kBytesPerLine);
    const bool hex = editor_->state().pane() == HexPane::kHex;
    const int left = hex ? l.HexCellX(column) : l.CharCellX(column);
    const int right = left + (hex ? 2 : 1) * l.cellWidth;
    RECT rc;
    GetClientRect(hwnd_, &rc);
    // Bytes left of scrollX_ + HexX() lie under the fixed offset column, so that is the left edge
    // to test against, not the window's. Column 0 of the hex pane scrolls back to exactly 0.
    if (left < scrollX_ + l.HexX()) {
        SetScrollX(left - l.HexX());
    } else if (right > scrollX_ + rc.right) {
        // Leaves one spare cell to the right of the byte; SetScrollX trims it at the end of the
        // line.
        SetScrollX(right - rc.right + l.cellWidth);
    }
}

// Moves the existing caret to where the state says it is, after any change of scroll position,
// caret or pane. It does nothing unless FrameCaret has created a caret for this view.
void HexView::PlaceCaret() {
    if (!editor_ || !hasCaret_) return;
    const HexEditState& s = editor_->state();
    const HexMetrics& m = editor_->metrics();
    const int64_t row = s.caretLine() - topLine_;
    const int column = static_cast<int>(s.caret() % kBytesPerLine);
    // In the hex pane the nibble shifts the caret one cell to the second digit of the byte; the
    // character pane has a single cell for each byte.
    const int x = (s.pane() == HexPane::kHex ? m.layout.HexCellX(column) + s.nibble() * m.layout.cellWidth
                                             : m.layout.CharCellX(column)) - scrollX_;
    // The row equal to VisibleRows() is the partly shown one at the bottom, so the caret may still
    // stand there. A caret that is scrolled away, or would cover the offset column, is parked
    // outside the window, which avoids the nested counting of HideCaret and ShowCaret.
    if (row < 0 || row > VisibleRows() || x < FixedWidth(m.layout)) {
        SetCaretPos(-1000, -1000);
        return;
    }
    SetCaretPos(x, m.headerHeight + static_cast<int>(row) * m.rowHeight);
}

// The caret belongs to the thread's input queue, not to a window, so only the focused view may
// create it. Its size is fixed at creation, hence a change of mode or font needs a new one.
// CreateCaret makes it hidden, so it is placed first and then shown.
void HexView::FrameCaret() {
    if (!editor_ || GetFocus() != hwnd_) return;
    if (hasCaret_) DestroyCaret();
    const HexMetrics& m = editor_->metrics();
    // A block over the digit or character in overwrite mode, a bar between bytes in insert mode.
    const int width = editor_->state().insertMode() ? 2 : m.layout.cellWidth;
    hasCaret_ = CreateCaret(hwnd_, nullptr, width, m.rowHeight) != FALSE;
    PlaceCaret();
    if (hasCaret_) ShowCaret(hwnd_);
}

// Turns a client point into a byte offset from 0 to size, where size is the place after the last
// byte. Points outside the rows are valid, since a captured drag delivers them. Needs editor_ to
// be set.
int64_t HexView::OffsetAt(int x, int y, HexLineLayout::Hit* hit) const {
    const HexMetrics& m = editor_->metrics();
    // Division rounds toward zero, which would put points just above the rows into row 0, so
    // negative distances are counted separately. With a header of 20 and rows of 16, y = 19 and y
    // = 4 give row -1, and y = 3 gives row -2.
    const int64_t row = (y - m.headerHeight) >= 0 ? (y - m.headerHeight) / std::max(1, m.rowHeight)
                                                 : -1 - (m.headerHeight - y - 1) / std::max(1, m.rowHeight);
    const int64_t line = std::max<int64_t>(0, topLine_ + row);
    *hit = x < FixedWidth(m.layout) ? m.layout.HitTest(0) : m.layout.HitTest(x + scrollX_);
    const int64_t size = editor_->state().size();
    // A negative column, which MouseSelect takes as the offset column, counts as the start of the
    // line.
    const int64_t offset = LineStartOffset(line) + std::max(0, hit->column);
    return std::min(offset, size);
}

// Serves press, drag and drag timer. A press (start) fixes the anchor and whether whole lines are
// selected; later calls pass start as false and rebuild the selection from that anchor, so it can
// shrink or flip sides without accumulating errors.
void HexView::MouseSelect(int x, int y, bool start, bool extend) {
    HexEditState& s = editor_->state();
    HexLineLayout::Hit hit{};
    const int64_t offset = OffsetAt(x, y, &hit);
    if (start) {
        dragLine_ = hit.column < 0;
        if (!dragLine_) s.SetPane(hit.pane);
        if (extend) {
            // A press with Shift continues from the anchor of the present selection, not from the
            // byte clicked.
            dragAnchor_ = s.anchor();
        } else {
            dragAnchor_ = dragLine_ ? LineStartOffset(LineOfOffset(offset)) : offset;
        }
    }
    if (dragLine_) {
        // Dragging in the offset column selects whole lines.
        const int64_t anchorLine = LineOfOffset(dragAnchor_);
        const int64_t line = LineOfOffset(offset);
        const int64_t lo = LineStartOffset(std::min(anchorLine, line));
        const int64_t hi = std::min(LineStartOffset(std::max(anchorLine, line) + 1), s.size());
        line >= anchorLine ? s.Select(lo, hi) : s.Select(hi, lo);
        return;
    }
    if (start && !extend) {
        s.SetCaret(offset, hit.nibble);
        return;
    }
    // While dragging both the byte pressed and the byte under the mouse are selected.
    if (offset >= dragAnchor_) {
        // With the anchor at 10, dragging to 14 selects 10 to 15. Dragging back to 6 takes the
        // other branch and selects from 11 to 6, so byte 10 stays in. The bound by size matters
        // when the point lies past the last byte.
        s.Select(dragAnchor_, std::min(offset + 1, s.size()));
    } else {
        s.Select(std::min(dragAnchor_ + 1, s.size()), offset);
    }
}

// Works out a target from the bar's code and leaves the clamping to SetTopLine and SetScrollX,
// which is why the end codes can simply pass a huge number. Codes with no movement, such as
// SB_ENDSCROLL, return early.
void HexView::OnScroll(int bar, int code) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(hwnd_, bar, &si);
    if (bar == SB_VERT) {
        // One row less than a full page, so that a line of the old page remains visible for
        // orientation.
        const int64_t page = std::max(1, VisibleRows() - 1);
        int64_t line = topLine_;
        switch (code) {
            case SB_LINEUP: line -= 1; break;
            case SB_LINEDOWN: line += 1; break;
            case SB_PAGEUP: line -= page; break;
            case SB_PAGEDOWN: line += page; break;
            case SB_TOP: line = 0; break;
            case SB_BOTTOM: line = LLONG_MAX / 2; break;
            // The 32-bit track position, not the 16 bits of the message: big files have millions of lines.
            case SB_THUMBTRACK:
            case SB_THUMBPOSITION: line = si.nTrackPos; break;
            default: return;
        }
        SetTopLine(line);
    } else {
        const int cell = editor_->metrics().layout.cellWidth;
        int x = scrollX_;
        switch (code) {
            case SB_LINELEFT: x -= cell; break;
            case SB_LINERIGHT: x += cell; break;
            case SB_PAGELEFT: x -= static_cast<int>(si.nPage); break;
            case SB_PAGERIGHT: x += static_cast<int>(si.nPage); break;
            case SB_LEFT: x = 0; break;
            case SB_RIGHT: x = INT_MAX / 2; break;
            case SB_THUMBTRACK:
            case SB_THUMBPOSITION: x = si.nTrackPos; break;
            default: return;
        }
        SetScrollX(x);
    }
}

// Carries out navigation and commands; text arrives separately through OnChar. An edit that fails
// is reported through Refused only when the state is read-only, so Delete at the end of the data
// or Undo with nothing to undo stays silent.
void HexView::OnKey(WPARAM key) {
    HexEditState& s = editor_->state();
    const bool shift = Down(VK_SHIFT);
    const bool ctrl = Down(VK_CONTROL);
    const int rows = VisibleRows();
    bool refused = false;
    switch (key) {
        case VK_LEFT: s.MoveLeft(shift); break;
        case VK_RIGHT: s.MoveRight(shift); break;
        case VK_UP:
            if (ctrl) {
                SetTopLine(topLine_ - 1);
            } else {
                s.MoveLines(-1, shift);
            }
            break;
        case VK_DOWN:
            if (ctrl) {
                SetTopLine(topLine_ + 1);
            } else {
                s.MoveLines(1, shift);
            }
            break;
        case VK_PRIOR:
            // View and caret move by the same number of rows, so the caret keeps its row on
            // screen. Near the ends the view stops at its limit while the caret is still moved.
            SetTopLine(topLine_ - rows);
            s.MoveLines(-rows, shift);
            break;
        case VK_NEXT:
            SetTopLine(topLine_ + rows);
            s.MoveLines(rows, shift);
            break;
        case VK_HOME: ctrl ? s.MoveToStart(shift) : s.MoveToLineStart(shift); break;
        case VK_END: ctrl ? s.MoveToEnd(shift) : s.MoveToLineEnd(shift); break;
        case VK_TAB:
            s.SetPane(s.pane() == HexPane::kHex ? HexPane::kChars : HexPane::kHex);
            // The caret keeps its offset when the pane changes, but its place on screen is now in
            // another column, which may be scrolled out of view.
            editor_->RevealCaret();
            break;
        case VK_INSERT:
            if (ctrl) {
                editor_->Copy();
            } else if (shift) {
                editor_->Paste();
            } else {
                s.SetInsertMode(!s.insertMode());
                // The caret's width depends on the mode, so it has to be created again.
                FrameCaret();
            }
            break;
        case VK_DELETE:
            if (shift) {
                editor_->Cut();
            } else {
                refused = !s.DeleteForward() && s.readOnly();
            }
            break;
        case VK_BACK: refused = !s.Backspace() && s.readOnly(); break;
        default:
            if (!ctrl) return;
            switch (key) {
                case 'A': s.SelectAll(); break;
                case 'C': editor_->Copy(); break;
                case 'X': editor_->Cut(); break;
                case 'V': editor_->Paste(); break;
                case 'Z': refused = !(shift ? s.Redo() : s.Undo()) && s.readOnly(); break;
                case 'Y': refused = !s.Redo() && s.readOnly(); break;
                default: return;
            }
    }
    if (refused) editor_->Refused();
}

// Feeds a typed character to the pane with the caret: a hex digit changes half a byte, while the
// character pane takes the code as a whole byte, which is why codes above 0xFF are dropped.
void HexView::OnChar(WPARAM ch) {
    // Control characters come from keys handled above (Tab, Backspace, Ctrl+letters).
    if (ch < 0x20 || ch > 0xFF) return;
    HexEditState& s = editor_->state();
    bool ok;
    if (s.pane() == HexPane::kHex) {
        const int digit = HexDigitValue(static_cast<char>(ch));
        if (digit < 0) {
            editor_->Refused();
            return;
        }
        ok = s.TypeHexDigit(digit);
    } else {
        ok = s.TypeByte(static_cast<uint8_t>(ch));
    }
    if (!ok) editor_->Refused();
}

// The editor pointer comes with WM_NCCREATE, and Windows sends some messages, such as
// WM_GETMINMAXINFO, before that; those get default handling. For the rest, the Scope must surround
// Handle so that all changes made by one message are settled together when it ends.
LRESULT HexView::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        editor_ = static_cast<HexEditor*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams);
        return DefWindowProcA(hwnd_, msg, wp, lp);
    }
    if (!editor_) return DefWindowProcA(hwnd_, msg, wp, lp);
    HexEditor::Scope scope(*editor_);
    return Handle(msg, wp, lp);
}

LRESULT HexView::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_ERASEBKGND:
            // Claims the background as erased, so that Windows does not fill it before WM_PAINT
            // and cause flicker.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd_, &ps);
            Paint(dc);
            EndPaint(hwnd_, &ps);
            return 0;
        }
        case WM_PRINTCLIENT:
            Paint(reinterpret_cast<HDC>(wp));
            return 0;
        case WM_SIZE:
            UpdateScrollBars();
            Invalidate();
            return 0;
        case WM_SETFOCUS:
            editor_->ViewFocused(this);
            FrameCaret();
            return 0;
        case WM_KILLFOCUS:
            if (hasCaret_) DestroyCaret();
            // Cleared so that PlaceCaret does not move a caret that by now may belong to another
            // window.
            hasCaret_ = false;
            editor_->ViewLostFocus(this);
            return 0;
        case WM_GETDLGCODE:
            // Inside a dialog, Tab, the arrows and Enter would otherwise be taken for moving
            // between controls.
            return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
        case WM_KEYDOWN:
            OnKey(wp);
            return 0;
        case WM_CHAR:
            OnChar(wp);
            return 0;
        case WM_VSCROLL:
            OnScroll(SB_VERT, LOWORD(wp));
            return 0;
        case WM_HSCROLL:
            OnScroll(SB_HORZ, LOWORD(wp));
            return 0;
        case WM_MOUSEWHEEL: {
            UINT lines = 3;
            SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
            if (lines == WHEEL_PAGESCROLL) lines = static_cast<UINT>(VisibleRows());
            // Fine wheels send parts of a notch, so the remainder is kept: three deltas of 40 add
            // up to 120 and make one notch. Division and remainder keep the sign, so both
            // directions work alike.
            wheelRest_ += GET_WHEEL_DELTA_WPARAM(wp);
            const int notches = wheelRest_ / WHEEL_DELTA;
            wheelRest_ %= WHEEL_DELTA;
            if (notches) SetTopLine(topLine_ - static_cast<int64_t>(notches) * static_cast<int64_t>(lines));
            return 0;
        }
        case WM_LBUTTONDOWN:
        // A second quick click may arrive as a double-click instead of a press, and it has to
        // start a drag just the same.
        case WM_LBUTTONDBLCLK: {
            SetFocus(hwnd_);
            const int y = GET_Y_LPARAM(lp);
            if (y < editor_->metrics().headerHeight) return 0;
            MouseSelect(GET_X_LPARAM(lp), y, true, (wp & MK_SHIFT) != 0);
            dragging_ = true;
            lastMouse_ = {GET_X_LPARAM(lp), y};
            SetCapture(hwnd_);
            return 0;
        }
        case WM_MOUSEMOVE:
            if (dragging_) {
                lastMouse_ = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
                MouseSelect(lastMouse_.x, lastMouse_.y, false, true);
                RECT rc;
                GetClientRect(hwnd_, &rc);
                // Outside the rows the selection keeps growing while the view scrolls.
                if (lastMouse_.y < editor_->metrics().headerHeight || lastMouse_.y >= rc.bottom) {
                    // A mouse held still sends no moves, so the timer keeps the scrolling going.
                    // Setting it again with the same id replaces it and does not add another.
                    SetTimer(hwnd_, kDragTimer, 50, nullptr);
                } else {
                    KillTimer(hwnd_, kDragTimer);
                }
            }
            return 0;
        case WM_TIMER:
            if (wp == kDragTimer && dragging_) {
                RECT rc;
                GetClientRect(hwnd_, &rc);
                if (lastMouse_.y < editor_->metrics().headerHeight) {
                    SetTopLine(topLine_ - 1);
                } else if (lastMouse_.y >= rc.bottom) {
                    SetTopLine(topLine_ + 1);
                }
                // The point is unchanged, but after the scroll it lies over another line, so
                // selecting again extends the selection to it.
                MouseSelect(lastMouse_.x, lastMouse_.y, false, true);
            }
            return 0;
        case WM_LBUTTONUP:
            if (dragging_) {
                // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED to this window
                // while the call is still running.
                dragging_ = false;
                KillTimer(hwnd_, kDragTimer);
                ReleaseCapture();
            }
            return 0;
        // Also ends the drag when another window takes the capture and the button release never
        // arrives here.
        case WM_CAPTURECHANGED:
            dragging_ = false;
            KillTimer(hwnd_, kDragTimer);
            return 0;
        case WM_SETCURSOR:
            if (LOWORD(lp) == HTCLIENT) {
                POINT p;
                GetCursorPos(&p);
                ScreenToClient(hwnd_, &p);
                const bool offsets = p.x < FixedWidth(editor_->metrics().layout);
                SetCursor(LoadCursorA(nullptr, offsets || p.y < editor_->metrics().headerHeight ? IDC_ARROW : IDC_IBEAM));
                // TRUE stops further processing, which could replace the cursor just set. Outside
                // the client area the default handler picks the shape, for example over the scroll
                // bars.
                return TRUE;
            }
            return DefWindowProcA(hwnd_, msg, wp, lp);
        default:
            return DefWindowProcA(hwnd_, msg, wp, lp);
    }
}

}  // namespace corvane::controls
