// The inner text window of a code editor: draws its view's rows into a back buffer, keeps the caret,
// and turns keys and mouse into commands on its view.
#include <algorithm>
#include <string>

#include "codeedit/code_editor.h"
#include "codeedit/core/words.h"

namespace corvane::controls {
namespace {

using edit::Move;
using edit::Pos;

constexpr UINT_PTR kAutoScrollTimer = 1;

// GetKeyState sets the top bit of a SHORT for a held key, which makes it negative. It tells the
// state as of the message being handled, not of the hardware at this moment.
bool KeyDown(int vk) { return GetKeyState(vk) < 0; }

// Messages an inner window passes to the editor's shared handling, so that the program may send them
// to either window.
bool IsEditorMessage(UINT msg) {
    // OnMessage asks this after its own switch, so a message that returns from a case there does
    // not get here, even if its number falls in one of these ranges.
    return msg == WM_SETTEXT || msg == WM_GETTEXT || msg == WM_GETTEXTLENGTH || msg == WM_SETFONT ||
           msg == WM_GETFONT || (msg >= WM_CUT && msg <= WM_UNDO) || (msg >= EM_GETSEL && msg <= EM_CHARFROMPOS) ||
           (msg >= WM_USER && msg < 0x8000);
}

}  // namespace

// The editor is told first, so that it drops its pointer to this surface. editor_ is still null if
// WM_CREATE never arrived. The bitmap can be deleted because OnPaint does not leave it selected in
// a device context.
EditSurface::~EditSurface() {
    if (editor_) editor_->ForgetSurface(this);
    if (back_) DeleteObject(back_);
}

// The creator must pass a CodeEditor pointer as the creation parameter. Returning -1 makes the
// window creation fail. The view is built on the editor's document, so the text stays with the
// editor while position and selection belong to this surface's view.
LRESULT EditSurface::OnCreate(LPARAM lp) {
    const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lp);
    editor_ = static_cast<CodeEditor*>(cs->lpCreateParams);
    if (!editor_) return -1;
    view_ = std::make_unique<edit::View>(editor_->doc());
    view_->SetMetrics(editor_->metrics());
    return 0;
}

void EditSurface::Layout() {
    if (!view_) return;
    RECT rc;
    GetClientRect(hwnd_, &rc);
    // The view counts text pixels from TextLeft, so the margin is taken off the width here, and
    // callers add or subtract TextLeft when they convert to window coordinates.
    view_->SetTextArea(static_cast<int>(rc.right) - editor_->TextLeft(), rc.bottom);
    view_->SetTopRow(view_->topRow());
}

// Marks the window for repainting and asks for one later Sync. syncPosted_ folds repeated calls
// into one message: a thousand edits before the next message loop turn post it once. With redraw
// switched off nothing is invalidated or posted.
void EditSurface::Refresh(bool repaint) {
    if (!view_ || !editor_->redraw()) return;
    if (repaint) InvalidateRect(hwnd_, nullptr, FALSE);
    // The scroll bar and the caret follow when the message loop comes round (or at the next paint):
    // setting a scroll bar draws it at once, which costs more than an edit, and a program that
    // appends many lines in a row need not pay that for each of them.
    if (!syncPosted_ && PostMessageA(hwnd_, kSyncMessage, 0, 0)) syncPosted_ = true;
    // Posting can fail, for instance when the message queue is full; then the work is done at once
    // instead of being lost.
    if (!syncPosted_) Sync();
}

void EditSurface::Sync() {
    // Cleared first, so that a Refresh from here on can post again. If OnPaint has synced early,
    // the message still in the queue runs this once more and finds the scroll state unchanged.
    syncPosted_ = false;
    if (!view_) return;
    const int64_t rows = view_->doc().RowCount();
    // Rows are counted in 64 bits but scroll bars take an int, hence the cap. Positions start at
    // 0, so 100 rows give a maximum of 99; with a page of 20 Windows then lets the thumb go no
    // further than 80.
    const ScrollState state{static_cast<int>(std::min<int64_t>(rows - 1, 0x7FFFFFFE)), view_->PageRows(),
                            static_cast<int>(view_->topRow())};
    // SetScrollInfo redraws the bar, so it is called only when range, page or position differ from
    // the last values set.
    if (!(state == scroll_)) {
        scroll_ = state;
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 0;
        si.nMax = state.max;
        si.nPage = static_cast<UINT>(state.page);
        si.nPos = state.pos;
        SetScrollInfo(hwnd_, SB_VERT, &si, TRUE);
    }
    // The horizontal bar follows the active surface, so an inactive one must not overwrite it with
    // its own values.
    if (editor_->active() == this) editor_->UpdateHScroll();
    UpdateCaret();
}

void EditSurface::UpdateCaret() {
    if (!hasFocus_ || !view_) return;
    // Inserting shows a bar of 2 pixels, overwriting a block as wide as an 'x', which is never
    // narrower than the bar.
    const int width = editor_->overwrite() ? std::max(2, editor_->metrics().widths['x']) : 2;
    const int height = editor_->metrics().lineHeight;
    // The size of a Windows caret is fixed when it is created, so a change needs a new one. A new
    // caret starts hidden, hence the reset of caretShown_. Losing the focus sets both sizes to 0,
    // which forces this branch when the focus returns.
    if (width != caretWidth_ || height != caretHeight_) {
        DestroyCaret();
        CreateCaret(hwnd_, nullptr, width, height);
        caretWidth_ = width;
        caretHeight_ = height;
        caretShown_ = false;
    }
    int x = 0;
    int y = 0;
    const bool shown = view_->CaretPoint(&x, &y) && x >= 0 && x <= view_->textWidth() &&
                       y >= 0 && y < view_->textHeight();
    if (shown) {
        SetCaretPos(x + editor_->TextLeft(), y);
        // Windows counts hide calls, and two of them need two shows. caretShown_ keeps the calls
        // paired however often this method runs.
        if (!caretShown_) ShowCaret(hwnd_);
        caretShown_ = true;
    } else if (caretShown_) {
        HideCaret(hwnd_);
        caretShown_ = false;
    }
}

// ---- painting ------------------------------------------------------------------------------------

void EditSurface::OnPaint() {
    // A waiting Sync is done before drawing, so that scroll bar and caret match the rows about to
    // appear.
    if (syncPosted_) Sync();
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT rc;
    GetClientRect(hwnd_, &rc);
    if (rc.right > 0 && rc.bottom > 0 && view_) {
        // The buffer only grows, each side by itself: an 800 by 600 buffer for a window now 500 by
        // 700 becomes 800 by 700. This spares a new bitmap for every step of a resize. If creation
        // fails, back_ is null and the next paint tries again.
        if (!back_ || backWidth_ < rc.right || backHeight_ < rc.bottom) {
            if (back_) DeleteObject(back_);
            backWidth_ = std::max<int>(rc.right, backWidth_);
            backHeight_ = std::max<int>(rc.bottom, backHeight_);
            // Made from the window's context: a fresh memory context holds a monochrome bitmap,
            // and a bitmap compatible with that would have no colours.
            back_ = CreateCompatibleBitmap(dc, backWidth_, backHeight_);
        }
        HDC mem = CreateCompatibleDC(dc);
        if (back_ && mem) {
            HGDIOBJ oldBitmap = SelectObject(mem, back_);
            Paint(mem, ps.rcPaint);
            // Just the invalid rectangle is copied, because Paint may have left older pixels in
            // the rest of the buffer.
            BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
                   ps.rcPaint.bottom - ps.rcPaint.top, mem, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
            // The old bitmap goes back before the context is deleted, which leaves back_ free to
            // be selected or deleted later.
            SelectObject(mem, oldBitmap);
        } else {
            Paint(dc, ps.rcPaint);  // no memory for the buffer: draw straight on
        }
        if (mem) DeleteDC(mem);
    }
    EndPaint(hwnd_, &ps);
    // The widest row the view knows of is compared after painting, and the horizontal bar is
    // worked out again when it differs from the value at the last paint.
    if (view_ && view_->widest() != paintedWidth_) {
        paintedWidth_ = view_->widest();
        editor_->UpdateHScroll();
    }
}

// Draws in layers, and their order matters: backgrounds, active line, selection, text, then boxes,
// brackets and marks on top. It needs a view and works on any device context, so OnPaint uses it
// with or without the buffer and WM_PRINTCLIENT with the caller's context.
void EditSurface::Paint(HDC dc, const RECT& area) {
    const EditColors& colors = editor_->colors();
    // The top byte of a COLORREF selects palette forms, so it is cleared to leave a plain RGB
    // value.
    auto color = [&](int index) { return static_cast<COLORREF>(colors.color[index] & 0x00FFFFFF); };
    RECT rc;
    GetClientRect(hwnd_, &rc);
    const int margin = editor_->MarginWidth();
    const int left = editor_->TextLeft();
    const int numbers = editor_->LineNumberWidth();
    const int lh = editor_->metrics().lineHeight;
    const edit::View& v = *view_;

    // ExtTextOut without text but with ETO_OPAQUE fills the box in the background colour, which
    // saves creating and deleting a brush. It does so even in transparent mode.
    auto fill = [&](int l, int t, int r, int b, COLORREF c) {
        RECT box{l, t, r, b};
        SetBkColor(dc, c);
        ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
    };
    fill(margin, area.top, rc.right, area.bottom, color(kColorBack));
    fill(0, area.top, margin, area.bottom, color(kColorSelBar));
    HPEN pen = CreatePen(PS_SOLID, 1, color(kColorSelBarPen));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // The edge line takes the last pixel column of the margin; text and selection are kept from
    // margin onwards.
    MoveToEx(dc, margin - 1, area.top, nullptr);
    LineTo(dc, margin - 1, area.bottom);
    SelectObject(dc, oldPen);
    DeleteObject(pen);

    // Glyphs must not paint their own background, or they would wipe out the selection and line
    // colours filled before them.
    SetBkMode(dc, TRANSPARENT);
    // The bottom of the area is exclusive, hence the -1 below. With rows 16 pixels high, an area
    // from 40 to 64 covers rows 2 (40 / 16) to 3 (63 / 16) below the top row.
    const int64_t firstRow = v.topRow() + std::max<LONG>(0, area.top) / lh;
    const int64_t lastRow = v.topRow() + std::max<LONG>(0, area.bottom - 1) / lh;
    const int xOffset = v.xOffset();
    const int textWidth = v.textWidth();
    const int64_t rows = v.doc().RowCount();
    // The window may reach past the last row, so the row is capped before it is turned into a
    // line. The editor gets this line before the loop asks for the InState of the lines drawn.
    const int lastLine = v.doc().LineOfRow(std::min<int64_t>(lastRow, rows - 1));
    const ScanConfig& scan = editor_->Colouring(lastLine);
    const bool commentBack = editor_->highlightComments();
    const int caretLine = v.doc().LineFromPos(v.sel().caret);
    edit::RowPlan plan;
    std::string lineText;
    HGDIOBJ oldFont = SelectObject(dc, editor_->codeFont());
    for (int64_t row = firstRow; row <= lastRow; ++row) {
        const int y = static_cast<int>((row - v.topRow()) * lh);
        v.PlanRow(row, xOffset, xOffset + textWidth, plan);
        // Past the last row there is nothing to draw; the background there was filled before the
        // loop.
        if (!plan.valid) break;
        const edit::LineRecord& rec = v.doc().Line(plan.line);
        // Text scrolled sideways would start left of the margin edge, and this rectangle cuts it
        // off there.
        RECT clip{margin, y, rc.right, y + lh};
        if (rec.data.spare == kActiveLineMark || (editor_->highlightActiveLine() && plan.line == caretLine))
            fill(margin, y, rc.right, y + lh, color(kColorActiveLine));
        if (plan.selTo > plan.selFrom) {
            // The ends are text pixels and may lie outside the window. With left at 50 and a
            // scroll of 100, a selection from 80 would start at 30, so it is raised to the margin.
            const int a = std::max(margin, left + plan.selFrom - xOffset);
            const int b = std::min<int>(rc.right, left + plan.selTo - xOffset);
            if (b > a) fill(a, y, b, y + lh, color(kColorSelBack));
        }
        lineText = v.doc().LineText(plan.line);
        // The whole line is scanned from the state it begins in, even if part of it is out of
        // view, because the colour runs count from the line start, as plan.offsets does.
        ScanLine(lineText, editor_->InState(plan.line), scan, &colourRuns_);
        size_t k = 0;  // the colour run of the character at hand; characters come in line order
        for (const auto& run : plan.runs) {
            int i = run.first;
            const int end = run.first + run.count;
            int x = left + run.x - xOffset;
            // Each pass draws the longest piece with one look. The plan splits the row by
            // selection and the scanner by token: if a run holds offsets 0 to 9 and the token
            // covers 0 to 3, the first piece stops at 4 and the next pass goes on from there.
            while (i < end) {
                const int offset = plan.offsets[static_cast<size_t>(i)];
                while (k + 1 < colourRuns_.size() && colourRuns_[k].start + colourRuns_[k].length <= offset) ++k;
                int stop = end;
                // The plain look serves a line for which the scanner gave no colour runs.
                RunLook look{color(kColorText), false, false};
                bool comment = false;
                if (k < colourRuns_.size()) {
                    const ColourRun& cr = colourRuns_[k];
                    look = LookOf(cr, colors.color);
                    comment = cr.kind == TokenKind::Comment;
                    const int runEnd = cr.start + cr.length;
                    stop = i;
                    while (stop < end && plan.offsets[static_cast<size_t>(stop)] < runEnd) ++stop;
                    // If the last colour run ends before this character, no character fits the
                    // piece. Taking one anyway keeps the loop moving; otherwise it would never
                    // end.
                    if (stop == i) stop = i + 1;
                }
                int width = 0;
                for (int j = i; j < stop; ++j) width += plan.advances[static_cast<size_t>(j)];
                const bool selected = run.style == edit::RowPlan::kSelected;
                // The comment background is left out under a selection, since it would cover the
                // selection colour filled earlier.
                if (comment && commentBack && !selected) fill(std::max(margin, x), y, x + width, y + lh, color(kColorCommentBack));
                SelectObject(dc, editor_->FontFor(look.bold, look.italic));
                SetTextColor(dc, selected ? color(kColorSelText) : static_cast<COLORREF>(look.colour & 0x00FFFFFF));
                // The measured advances are passed along, so bold and italic pieces keep the same
                // character positions as the caret and the selection.
                ExtTextOutA(dc, x, y, ETO_CLIPPED, &clip, plan.chars.data() + i, static_cast<UINT>(stop - i),
                            plan.advances.data() + i);
                x += width;
                i = stop;
            }
        }
        // A collapsed block says so after its first line.
        if (rec.data.state == kLineBlockCollapsed) {
            // The box starts one blank's width after the end of the text. A '.' 4 pixels wide
            // makes it 3 * 4 + 6 = 18 wide.
            const int x = left + plan.endX - xOffset + editor_->metrics().widths[' '];
            const int w = 3 * std::max(3, editor_->metrics().widths['.']) + 6;
            HBRUSH frame = CreateSolidBrush(color(kColorLineNumber));
            RECT box{x, y + 1, x + w, y + lh - 1};
            FrameRect(dc, &box, frame);
            DeleteObject(frame);
            SelectObject(dc, editor_->codeFont());
            SetTextColor(dc, color(kColorLineNumber));
            DrawTextA(dc, "...", 3, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        // The matched brackets at the caret get a frame.
        for (const Pos b : {editor_->bracketA(), editor_->bracketB()}) {
            // A negative position means there is no bracket to frame.
            if (b < 0) continue;
            const Pos lineStart = v.doc().LineStart(plan.line);
            if (b < lineStart || b >= lineStart + rec.length) continue;
            const int column = static_cast<int>(b - lineStart);
            // bx adds up the advances inside one run. It goes back to 0 for the next run, because
            // run.x already holds the distance from the line start.
            int bx = 0;
            for (const auto& run : plan.runs) {
                for (int j = run.first; j < run.first + run.count; ++j) {
                    if (plan.offsets[static_cast<size_t>(j)] == column) {
                        const int x = left + bx + run.x - xOffset;
                        HBRUSH frame = CreateSolidBrush(color(kColorOperator));
                        RECT box{x, y, x + plan.advances[static_cast<size_t>(j)], y + lh};
                        FrameRect(dc, &box, frame);
                        DeleteObject(frame);
                    }
                    bx += plan.advances[static_cast<size_t>(j)];
                }
                bx = 0;
            }
        }
        if (editor_->showChanged() && rec.data.changed != edit::kUnchanged) {
            // The strip is 3 pixels wide: with a margin of 40 it covers 35 to 37 and leaves the
            // edge line at 39 alone.
            const int x = margin - 5;
            fill(x, y, x + 3, y + lh, color(rec.data.changed == edit::kChanged ? kColorLineChanged : kColorLineSaved));
        }
        if (numbers > 0) {
            SelectObject(dc, editor_->lineNumberFont());
            SetTextColor(dc, color(kColorLineNumber));
            char digits[16];
            // Lines count from 0 inside and from 1 on screen. Sixteen characters are enough for
            // the longest int with its sign and the closing zero.
            const int n = wsprintfA(digits, "%d", plan.line + 1);
            RECT box{0, y, numbers - 4, y + lh};
            DrawTextA(dc, digits, n, &box, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        PaintMark(dc, rec.data, numbers, y);
        // Drawn last, so the line stays visible over the text; it takes the topmost pixel of the
        // row.
        if (rec.data.flags & edit::kLineSeparator) fill(margin, y, rc.right, y + 1, color(kColorIndentMarker));
    }
    // The fonts belong to the editor, and the context may belong to a WM_PRINTCLIENT sender, so it
    // gets its own font back.
    SelectObject(dc, oldFont);
}

// The mark of a line's state in the selection bar, right of the line numbers: fold boxes for block
// starts, a bookmark tab, a header bar, a warning triangle, an error disc, an information dot.
void EditSurface::PaintMark(HDC dc, const edit::LineData& d, int left, int y) {
    const int lh = editor_->metrics().lineHeight;
    const int bar = editor_->SelBarWidth();
    // With a line height of 18 and a bar of 20 this is min(14, 13, 17) = 13; with a height of 14
    // it is 10, made 11 by the last bit. The lower limit of 5 applies to very small fonts.
    const int size = std::max(5, std::min({lh - 4, 13, bar - 3})) | 1;  // odd, so a box has a middle
    const int x0 = left + std::max(0, (bar - 1 - size) / 2);  // centred left of the bar's edge line
    const int y0 = y + (lh - size) / 2;
    const int mid = size / 2;
    // Selects a brush and a pen, draws, and puts the old ones back before deleting, because GDI
    // objects must not be deleted while they are selected.
    auto brushed = [&](COLORREF fillColour, COLORREF penColour, auto draw) {
        HBRUSH brush = CreateSolidBrush(fillColour);
        HPEN pen = CreatePen(PS_SOLID, 1, penColour);
        HGDIOBJ ob = SelectObject(dc, brush);
        HGDIOBJ op = SelectObject(dc, pen);
        draw();
        SelectObject(dc, ob);
        SelectObject(dc, op);
        DeleteObject(brush);
        DeleteObject(pen);
    };
    const COLORREF text = static_cast<COLORREF>(editor_->colors().color[kColorLineNumber] & 0x00FFFFFF);
    switch (d.state) {
        case kLineBlockOpen:
        case kLineBlockCollapsed:
            brushed(RGB(255, 255, 255), text, [&] {
                Rectangle(dc, x0, y0, x0 + size, y0 + size);
                // A minus for an open block; the upright stroke below makes it a plus for a
                // collapsed one. LineTo leaves out its end point, so in a box of 13 the stroke
                // covers 2 to 10 and keeps one pixel clear of the frame on both sides.
                MoveToEx(dc, x0 + 2, y0 + mid, nullptr);
                LineTo(dc, x0 + size - 2, y0 + mid);
                if (d.state == kLineBlockCollapsed) {
                    MoveToEx(dc, x0 + mid, y0 + 2, nullptr);
                    LineTo(dc, x0 + mid, y0 + size - 2);
                }
            });
            break;
        case kLineBookmark:
        case kLineFoundAgain:
            // Both states share the shape, and the found mark is paler, so the two can be told
            // apart.
            brushed(d.state == kLineBookmark ? RGB(66, 133, 244) : RGB(160, 190, 240), RGB(40, 90, 180), [&] {
                RoundRect(dc, x0, y0 + 1, x0 + size, y0 + size - 1, 4, 4);
            });
            break;
        case kLineFileHeader:
            brushed(RGB(120, 120, 120), RGB(120, 120, 120), [&] { Rectangle(dc, x0, y0 + mid - 1, x0 + size, y0 + mid + 2); });
            break;
        case kLineWarning:
            brushed(RGB(250, 190, 30), RGB(190, 130, 0), [&] {
                POINT p[3] = {{x0 + mid, y0}, {x0 + size - 1, y0 + size - 1}, {x0, y0 + size - 1}};
                Polygon(dc, p, 3);
            });
            break;
        case kLineError:
            brushed(RGB(220, 50, 47), RGB(170, 20, 20), [&] { Ellipse(dc, x0, y0, x0 + size, y0 + size); });
            break;
        case kLineInfo:
            brushed(RGB(90, 150, 220), RGB(90, 150, 220), [&] { Ellipse(dc, x0 + 2, y0 + 2, x0 + size - 2, y0 + size - 2); });
            break;
        default: break;
    }
    // An error number shows as a disc over whatever mark the state has drawn. A line in the error
    // state already has its disc.
    if (d.errorId != 0 && d.state != kLineError)
        brushed(RGB(220, 50, 47), RGB(170, 20, 20), [&] { Ellipse(dc, x0 + 1, y0 + 1, x0 + size - 1, y0 + size - 1); });
}

// ---- keyboard ------------------------------------------------------------------------------------

// The move of a cursor key, for the column selection keys; false for other keys.
static bool ColumnMoveOf(WPARAM vk, bool ctrl, Move* m) {
    switch (vk) {
        case VK_LEFT: *m = ctrl ? Move::kWordLeft : Move::kLeft; return true;
        case VK_RIGHT: *m = ctrl ? Move::kWordRight : Move::kRight; return true;
        case VK_UP: *m = Move::kUp; return true;
        case VK_DOWN: *m = Move::kDown; return true;
        case VK_HOME: *m = Move::kHome; return true;
        case VK_END: *m = Move::kEnd; return true;
        case VK_PRIOR: *m = Move::kPageUp; return true;
        case VK_NEXT: *m = Move::kPageDown; return true;
        default: return false;
    }
}

// Alt+Shift with a cursor key (or Shift alone in block mode) grows a column selection.
bool EditSurface::ColumnKey(WPARAM vk) {
    Move m;
    if (!ColumnMoveOf(vk, KeyDown(VK_CONTROL), &m)) return false;
    view_->MoveColumnCaret(m);
    // In these handlers the second argument of Commit is true after a change to the text and false
    // after moves and selections.
    editor_->Commit(*this, false, true);
    return true;
}

// Keys are tried in order: column growth in block mode, the keys with their own meaning in a
// column selection, cursor and editing keys, and last the Ctrl shortcuts. A key that no stage
// takes does nothing here.
void EditSurface::OnKeyDown(WPARAM vk) {
    const bool shift = KeyDown(VK_SHIFT);
    const bool ctrl = KeyDown(VK_CONTROL);
    edit::View& v = *view_;
    // Ctrl+Home and Ctrl+End are kept out because ColumnMoveOf would read them as moves within the
    // line; below they go to the ends of the document.
    if (shift && editor_->blockMode() && !(ctrl && (vk == VK_HOME || vk == VK_END)) && ColumnKey(vk)) return;
    if (v.columnMode()) {
        switch (vk) {
            case VK_ESCAPE:
                v.EndColumn();
                editor_->Commit(*this, false, true);
                return;
            case VK_DELETE:
                // This leaves just the inner switch, so Shift+Delete still cuts and Ctrl+Delete
                // still reaches the word deletion below.
                if (shift || ctrl) break;
                if (!editor_->readOnly()) {
                    v.ColumnDelete();
                    editor_->Commit(*this, true, true);
                }
                return;
            default: break;
        }
    }
    auto move = [&](Move m) {
        v.MoveCaret(m, shift);
        editor_->Commit(*this, false, true);
    };
    switch (vk) {
        case VK_LEFT: move(ctrl ? Move::kWordLeft : Move::kLeft); return;
        case VK_RIGHT: move(ctrl ? Move::kWordRight : Move::kRight); return;
        case VK_UP:
        case VK_DOWN:
            if (ctrl) {
                // Ctrl+Up and Ctrl+Down scroll by a line and leave the caret where it is.
                v.SetTopRow(v.topRow() + (vk == VK_UP ? -1 : 1));
                editor_->Commit(*this, false, false);
                return;
            }
            move(vk == VK_UP ? Move::kUp : Move::kDown);
            return;
        case VK_HOME: move(ctrl ? Move::kDocStart : Move::kHome); return;
        case VK_END: move(ctrl ? Move::kDocEnd : Move::kEnd); return;
        case VK_PRIOR: move(Move::kPageUp); return;
        case VK_NEXT: move(Move::kPageDown); return;
        case VK_INSERT:
            if (ctrl)
                editor_->Copy(*this);
            else if (shift)
                editor_->Paste(*this);
            else
                editor_->ToggleOverwrite();
            return;
        case VK_DELETE:
            if (shift) {
                editor_->Cut(*this);
                return;
            }
            if (editor_->readOnly()) return;
            if (ctrl)
                v.DeleteWordRight();
            else
                v.DeleteForward();
            editor_->Commit(*this, true, true);
            return;
        default: break;
    }
    // Ctrl with Alt is AltGr on many keyboards: its keys type characters, they are no shortcuts.
    if (!ctrl || KeyDown(VK_MENU)) return;
    switch (vk) {
        case 'A':
            // The first argument is the anchor and the second the caret, so the caret ends up at
            // the end of the text.
            v.SetSelection(0, v.doc().Length());
            editor_->Commit(*this, false, true);
            return;
        case 'C': editor_->Copy(*this); return;
        case 'X': editor_->Cut(*this); return;
        case 'V': editor_->Paste(*this); return;
        case 'Z':
        case 'Y': {
            const bool redo = vk == 'Y' || shift;
            if (editor_->readOnly()) return;
            // Undo and Redo report whether they did anything; with nothing to take back the editor
            // is not told of a change. Ctrl+Shift+Z counts as redo.
            if (redo ? v.Redo() : v.Undo()) editor_->Commit(*this, true, true);
            return;
        }
        default: return;
    }
}

// Receives characters as bytes of the ANSI code page. Plain typing ends in the one Commit at the
// bottom; the column branch commits by itself, and input that is ignored returns without one.
void EditSurface::OnChar(WPARAM ch) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (editor_->readOnly()) return;
    edit::View& v = *view_;
    if (v.columnMode()) {
        // Typing goes to every line of the column selection; Enter ends it and breaks the caret line.
        if (c == 8 || c == 127) {
            v.ColumnBackspace();
            editor_->Commit(*this, true, true);
            return;
        }
        if (c == '\t' || c >= 32) {
            std::string text(1, static_cast<char>(c));
            const bool blanks = c == '\t' && editor_->expandTabs();
            if (blanks) {
                const int tab = std::max(1, editor_->metrics().tabSize);
                // Fills up to the next tab stop from the left edge of the block: with a tab size
                // of 4 and a left column of 6, 4 - 6 % 4 = 2 blanks lead to column 8. The lower
                // limit of 1 prevents a division by zero.
                text.assign(static_cast<size_t>(tab - v.column().Left() % tab), ' ');
            }
            // Blanks for a tab go in even when overwriting, as they do at a plain caret.
            if (editor_->overwrite() && !blanks)
                v.ColumnOverwrite(text);
            else
                v.ColumnReplace({text});
            editor_->Commit(*this, true, true);
            return;
        }
        // Other control characters leave the column selection as it is. Enter ends it and goes on
        // to the switch below.
        if (c != '\r') return;
        v.EndColumn();
    }
    switch (c) {
        case 8: v.Backspace(); break;
        case 127: v.DeleteWordLeft(); break;  // Ctrl+Backspace
        case '\r':
            if (editor_->autoIndent() && v.sel().Empty()) {
                // The new line starts with the blanks that lead the line it was split from (no more
                // than stand before the caret).
                const int line = v.doc().LineFromPos(v.sel().caret);
                const std::string text = v.doc().LineText(line);
                const size_t caret = static_cast<size_t>(v.sel().caret - v.doc().LineStart(line));
                size_t n = 0;
                while (n < text.size() && n < caret && (text[n] == ' ' || text[n] == '\t')) ++n;
                if (n > 0) {
                    // Break and blanks go in as a single replacement. In a line with four leading
                    // blanks and the caret after the second, two are copied and the two behind the
                    // caret follow, so the new line again starts with four.
                    v.ReplaceSelection("\r\n" + text.substr(0, n), edit::UndoMode::kRecord, edit::Typing::kChar);
                    break;
                }
            }
            v.TypeBreak();
            break;
        case '\t': v.TypeChar('\t', editor_->overwrite(), editor_->expandTabs()); break;
        default:
            // Other control characters come from Ctrl+letter shortcuts, which the key-down handled.
            if (c < 32) return;
            v.TypeChar(static_cast<char>(c), editor_->overwrite(), false);
            break;
    }
    editor_->Commit(*this, true, true);
}

// ---- mouse ---------------------------------------------------------------------------------------

int EditSurface::LineAtY(int y) const {
    // Uses the same lookup as a click in the text, so a y outside the rows is resolved alike in
    // both.
    const Pos pos = view_->PosFromPoint(0, y);
    return view_->doc().LineFromPos(pos);
}

void EditSurface::OnButtonDown(int x, int y, WPARAM keys, bool dbl) {
    SetFocus(hwnd_);
    edit::View& v = *view_;
    const bool shift = (keys & MK_SHIFT) != 0;
    const int margin = editor_->MarginWidth();
    const DWORD now = GetMessageTime();
    // The third click arrives as an ordinary button press, so it is recognised by its time and
    // place after the last double click. The unsigned subtraction stays right when the tick count
    // wraps: 0x10 - 0xFFFFFFF0 is 32.
    const bool triple = !dbl && now - lastDblTime_ <= GetDoubleClickTime() &&
                        std::abs(x - lastDblPoint_.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                        std::abs(y - lastDblPoint_.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
    // With the capture held, moves and the release still arrive when the mouse leaves the window.
    SetCapture(hwnd_);
    if (x < margin) {
        // The left margin: the caret goes to the line's start and the parent hears of a margin click;
        // dragging from here selects whole lines.
        const int line = LineAtY(y);
        if (shift) {
            anchorLine_ = v.doc().LineFromPos(v.sel().anchor);
            v.SelectLines(anchorLine_, line);
        } else {
            anchorLine_ = line;
            const Pos start = v.doc().LineStart(line);
            v.SetSelection(start, start);
        }
        drag_ = DragUnit::kLine;
        editor_->Commit(*this, false, true, true);
        return;
    }
    const Pos pos = v.PosFromPoint(x - editor_->TextLeft(), y);
    if (dbl) {
        v.SelectWordAt(pos);
        // The first word is remembered, so that ExtendDrag can keep it selected whichever way the
        // mouse goes.
        wordFrom_ = v.sel().Min();
        wordTo_ = v.sel().Max();
        drag_ = DragUnit::kWord;
        lastDblTime_ = now;
        lastDblPoint_ = {x, y};
    } else if (triple) {
        anchorLine_ = v.doc().LineFromPos(pos);
        v.SelectLines(anchorLine_, anchorLine_);
        drag_ = DragUnit::kLine;
        // Forgets the double click, so that a quick fourth click is not normally taken for another
        // triple one.
        lastDblTime_ = 0;
    } else if (KeyDown(VK_MENU) || editor_->blockMode()) {
        // Alt+drag, and any drag in block mode, selects a rectangle; the click itself only sets the
        // caret (Shift+click spans the rectangle from the selection's anchor).
        const int line = v.doc().LineFromPos(pos);
        // The column comes from the x coordinate with the sideways scroll added back: x 150,
        // TextLeft 50 and a scroll of 40 give text pixel 140.
        const int col = v.ColumnAtX(line, x - editor_->TextLeft() + v.xOffset());
        columnAnchor_ = shift ? v.ColumnFromSelection() : edit::ColumnBlock{line, col, line, col};
        if (shift) {
            columnAnchor_.caretLine = line;
            columnAnchor_.caretCol = col;
            v.SetColumnBlock(columnAnchor_);
        } else {
            v.SetSelection(pos, pos);
        }
        drag_ = DragUnit::kColumn;
        // Remembered so that letting go of Alt afterwards does not open the menu.
        altUsed_ = KeyDown(VK_MENU);
    } else {
        v.SetSelection(shift ? v.sel().anchor : pos, pos);
        drag_ = DragUnit::kChar;
    }
    editor_->Commit(*this, false, true);
}

// Called for mouse moves and for the auto-scroll timer. It works out the selection anew from the
// stored start of the drag, in the unit that OnButtonDown chose.
void EditSurface::ExtendDrag(int x, int y) {
    edit::View& v = *view_;
    const Pos pos = v.PosFromPoint(x - editor_->TextLeft(), y);
    switch (drag_) {
        case DragUnit::kChar: v.SetSelection(v.sel().anchor, pos); break;
        case DragUnit::kWord: {
            Pos from = 0;
            Pos to = 0;
            edit::WordAt(v.doc(), pos, &from, &to);
            // In "one two three" with "two" (4 to 7) clicked, dragging to 1 sets the anchor at 7
            // and the caret at 0; dragging to 9 selects 4 to 13. The larger end is needed where
            // WordAt picks the word before: in "ab((" with "((" clicked, position 2 yields "ab",
            // which ends at 2, and the end must stay at 4.
            if (pos < wordFrom_)
                v.SetSelection(wordTo_, from);
            else
                v.SetSelection(wordFrom_, std::max(to, wordTo_));
            break;
        }
        case DragUnit::kLine: v.SelectLines(anchorLine_, v.doc().LineFromPos(pos)); break;
        case DragUnit::kColumn: {
            edit::ColumnBlock b = columnAnchor_;
            b.caretLine = v.doc().LineFromPos(pos);
            b.caretCol = v.ColumnAtX(b.caretLine, x - editor_->TextLeft() + v.xOffset());
            // As long as the mouse has not left its starting cell, a click must not become an
            // empty column block. Once a block exists, coming back to that cell still updates it.
            if (b.caretLine == b.anchorLine && b.caretCol == b.anchorCol && !v.columnMode()) return;
            v.SetColumnBlock(b);
            break;
        }
        case DragUnit::kNone: return;
    }
    editor_->Commit(*this, false, true);
}

void EditSurface::StopDrag() {
    if (drag_ == DragUnit::kNone) return;
    // Cleared before the capture is released, because ReleaseCapture sends WM_CAPTURECHANGED
    // straight back to this window, which then finds the drag already over.
    drag_ = DragUnit::kNone;
    KillTimer(hwnd_, kAutoScrollTimer);
    if (GetCapture() == hwnd_) ReleaseCapture();
}

void EditSurface::OnVScroll(int code) {
    edit::View& v = *view_;
    const int64_t top = v.topRow();
    switch (code) {
        case SB_LINEUP: v.SetTopRow(top - 1); break;
        case SB_LINEDOWN: v.SetTopRow(top + 1); break;
        case SB_PAGEUP: v.SetTopRow(top - v.PageRows()); break;
        case SB_PAGEDOWN: v.SetTopRow(top + v.PageRows()); break;
        case SB_TOP: v.SetTopRow(0); break;
        case SB_BOTTOM: v.SetTopRow(v.MaxTopRow()); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO si{};
            si.cbSize = sizeof si;
            // The position sent with the message has just 16 bits, so the thumb is asked for its
            // full 32-bit position; row 70000 would not fit otherwise.
            si.fMask = SIF_TRACKPOS;
            GetScrollInfo(hwnd_, SB_VERT, &si);
            v.SetTopRow(si.nTrackPos);
            break;
        }
        default: return;
    }
    if (v.topRow() != top) Refresh(true);
}

void EditSurface::OnWheel(int delta) {
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // Fine wheels send parts of a notch, which are collected here: three deltas of 50 give 0, 0
    // and then 1 notch with 30 left over. Division rounds towards zero, so it works the same in
    // both directions.
    wheelRest_ += delta;
    const int notches = wheelRest_ / WHEEL_DELTA;
    wheelRest_ -= notches * WHEEL_DELTA;
    if (notches == 0) return;
    edit::View& v = *view_;
    const int64_t step = lines == WHEEL_PAGESCROLL ? v.PageRows() : static_cast<int64_t>(lines);
    // A positive delta means the wheel was turned away from the user, which goes towards the top.
    v.SetTopRow(v.topRow() - notches * step);
    Refresh(true);
}

// ---- messages ------------------------------------------------------------------------------------

LRESULT EditSurface::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) return DefWindowProcA(hwnd_, msg, wp, lp);
    if (msg == WM_CREATE) return OnCreate(lp);
    // The handlers below use view_ without a check, so whatever arrives before WM_CREATE has built
    // it goes to the default procedure.
    if (!view_) return DefWindowProcA(hwnd_, msg, wp, lp);
    switch (msg) {
        case WM_PAINT: OnPaint(); return 0;
        case kSyncMessage: Sync(); return 0;
        case WM_PRINTCLIENT: {
            RECT rc;
            GetClientRect(hwnd_, &rc);
            Paint(reinterpret_cast<HDC>(wp), rc);
            return 0;
        }
        case WM_ERASEBKGND: return 1;  // everything is drawn through the back buffer
        case WM_SIZE:
            Layout();
            Refresh(true);
            return 0;
        case WM_SETFOCUS:
            hasFocus_ = true;
            // The surface becomes active before the horizontal bar is updated, so the bar shows
            // this view. hasFocus_ must be set before UpdateCaret, which does nothing without it.
            editor_->SetActive(this);
            editor_->UpdateHScroll();
            UpdateCaret();
            return 0;
        case WM_KILLFOCUS:
            hasFocus_ = false;
            // Windows has one caret per message queue, so it is given up with the focus. Zero
            // sizes make UpdateCaret create a new one later.
            DestroyCaret();
            caretWidth_ = caretHeight_ = 0;
            caretShown_ = false;
            StopDrag();
            return 0;
        // Within a dialog this keeps Tab, Enter and the arrow keys coming here instead of moving
        // between controls.
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
        case WM_KEYDOWN:
            editor_->SetActive(this);
            OnKeyDown(wp);
            return 0;
        case WM_CHAR:
            editor_->SetActive(this);
            OnChar(wp);
            return 0;
        case WM_SYSKEYDOWN:
            // Bit 30 is set when the key was already down. Without the test, the repeats of a held
            // Alt would clear the mark that a column selection has set.
            if (wp == VK_MENU && !(lp & (1 << 30))) altUsed_ = false;  // a fresh press of Alt
            // Alt+Shift with the cursor keys selects a column; other Alt keys go on to the menus.
            if (KeyDown(VK_SHIFT) && ColumnKey(wp)) {
                editor_->SetActive(this);
                altUsed_ = true;
                return 0;
            }
            break;
        case WM_SYSKEYUP:
            // Alt let go after it served a column selection opens no menu.
            if (wp == VK_MENU && altUsed_) {
                altUsed_ = false;
                return 0;
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            editor_->SetActive(this);
            // The coordinates are signed 16-bit values: 0xFFF6 means -10, not 65526, which matters
            // on screens left of or above the main one and while the mouse is captured.
            OnButtonDown(static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp)), wp, msg == WM_LBUTTONDBLCLK);
            return 0;
        case WM_MOUSEMOVE:
            if (drag_ != DragUnit::kNone) {
                const int y = static_cast<short>(HIWORD(lp));
                ExtendDrag(static_cast<short>(LOWORD(lp)), y);
                // Outside the rows the view scrolls on by itself while the button is held.
                if (y < 0 || y >= view_->textHeight())
                    SetTimer(hwnd_, kAutoScrollTimer, 50, nullptr);
                else
                    KillTimer(hwnd_, kAutoScrollTimer);
            }
            return 0;
        case WM_TIMER:
            if (wp == kAutoScrollTimer && drag_ != DragUnit::kNone) {
                // A mouse held still sends no moves, so the timer asks for the pointer itself,
                // scrolls by one row and extends the selection to the rows that came into view.
                POINT p;
                GetCursorPos(&p);
                ScreenToClient(hwnd_, &p);
                if (p.y < 0)
                    view_->SetTopRow(view_->topRow() - 1);
                else if (p.y >= view_->textHeight())
                    view_->SetTopRow(view_->topRow() + 1);
                ExtendDrag(p.x, p.y);
            }
            return 0;
        case WM_LBUTTONUP: StopDrag(); return 0;
        case WM_CAPTURECHANGED:
            // Another window has taken the capture, so the release of the button will not arrive
            // here. The drag ends without a call to ReleaseCapture, as there is nothing left to
            // release.
            if (reinterpret_cast<HWND>(lp) != hwnd_) {
                drag_ = DragUnit::kNone;
                KillTimer(hwnd_, kAutoScrollTimer);
            }
            return 0;
        case WM_RBUTTONDOWN: {
            // A right click outside the selection moves the caret there first, as the menu acts on it.
            SetFocus(hwnd_);
            const int x = static_cast<short>(LOWORD(lp)) - editor_->TextLeft();
            const Pos pos = view_->PosFromPoint(x, static_cast<short>(HIWORD(lp)));
            // A negative x lies left of the text and moves nothing. Both ends of the selection
            // count as inside it.
            if (x >= 0 && (pos < view_->sel().Min() || pos > view_->sel().Max())) {
                view_->SetSelection(pos, pos);
                editor_->Commit(*this, false, false);
            }
            return 0;
        }
        case WM_MOUSEWHEEL: OnWheel(static_cast<short>(HIWORD(wp))); return 0;
        case WM_VSCROLL: OnVScroll(LOWORD(wp)); return 0;
        case WM_SETCURSOR:
            // Over the scroll bar and other parts outside the client area the default procedure
            // picks the cursor.
            if (LOWORD(lp) == HTCLIENT) {
                POINT p;
                GetCursorPos(&p);
                ScreenToClient(hwnd_, &p);
                SetCursor(LoadCursorA(nullptr, p.x < editor_->MarginWidth() ? IDC_ARROW : IDC_IBEAM));
                return TRUE;
            }
            break;
        default: break;
    }
    if (IsEditorMessage(msg)) {
        bool handled = false;
        // The editor may decline a message from these ranges; handled then stays false and the
        // default procedure gets it.
        const LRESULT r = editor_->EditMessage(*this, msg, wp, lp, &handled);
        if (handled) return r;
    }
    return DefWindowProcA(hwnd_, msg, wp, lp);
}

}  // namespace corvane::controls
