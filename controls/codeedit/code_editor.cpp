// The code editor container: settings, layout, buttons, and the messages the program sends.
#include "codeedit/code_editor.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "codeedit/editor_library.h"
#include "codeedit/core/column_block.h"
#include "codeedit/core/text_search.h"
#include "codeedit/core/words.h"

namespace corvane::controls {
namespace {

using edit::Pos;

// Pixels between the two text windows of a split. No child covers this strip, so its mouse
// messages reach the container, which shows the sizing cursor there and starts the drag.
constexpr int kSplitterGap = 4;

// Button ids in the order they stand at the bottom left, with their labels and tool tip numbers.
struct ButtonInfo {
    // Serves as the child window's control id, so it comes back in WM_COMMAND and reaches
    // OnCommand.
    int id;
    const char* label;
    bool checkable;
    // SetButtonTip finds the button by this number, not by its place in the table.
    int tip;
};
// Entry i describes buttons_[i], and the loops over both count to a literal 6. A new button needs
// the table, the array and those loops changed together.
constexpr ButtonInfo kButtons[6] = {
    {kEditButtonChanged, "*", true, kTipChanged},          {kEditButtonSplit, "=", true, kTipSplit},
    {kEditButtonLineNumbers, "#", true, kTipLineNumbers},  {kEditButtonExpandAll, "+", false, kTipExpandAll},
    {kEditButtonCollapseAll, "-", false, kTipCollapseAll}, {kEditButtonLock, "L", true, kTipLock},
};

// Entries not named below stay 0, which is black. The selection colours are read from the system
// once, when the editor is made; EDM_SETCOLORS replaces the whole set.
EditColors DefaultColors() {
    EditColors c{};
    c.color[kColorBack] = RGB(255, 255, 255);
    c.color[kColorText] = RGB(0, 0, 0);
    c.color[kColorSelBack] = GetSysColor(COLOR_HIGHLIGHT);
    c.color[kColorSelText] = GetSysColor(COLOR_HIGHLIGHTTEXT);
    c.color[kColorComment] = RGB(0, 128, 0);
    c.color[kColorString] = RGB(163, 21, 21);
    c.color[kColorOperator] = RGB(0, 0, 128);
    c.color[kColorCommentBack] = RGB(255, 255, 255);
    c.color[kColorActiveLine] = RGB(255, 255, 224);
    c.color[kColorIndentMarker] = RGB(192, 192, 192);
    c.color[kColorSelBar] = RGB(240, 240, 240);
    c.color[kColorSelBarPen] = RGB(192, 192, 192);
    c.color[kColorLineNumber] = RGB(128, 128, 128);
    c.color[kColorNumber] = RGB(128, 0, 128);
    c.color[kColorLineChanged] = RGB(255, 200, 0);
    c.color[kColorLineSaved] = RGB(0, 192, 0);
    return c;
}

// Counts decimal digits by dividing until one is left: 100 goes to 10, then 1, which gives 3.
// Everything below 10, zero included, counts as one digit.
int DigitsOf(int n) {
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

}  // namespace

// No child window exists yet; OnCreate makes them when WM_CREATE arrives. The tracker starts from
// the document's present line count, so that both agree before the first edit. The entries in the
// observer list and in the shared editor list hold bare pointers, which the destructor has to take
// out again.
CodeEditor::CodeEditor(HWND hwnd) : hwnd_(hwnd), colors_(DefaultColors()) {
    doc_.AddObserver(this);
    tracker_.Reset(doc_.LineCount());
    SharedEditors().editors.push_back(this);
}

// Takes the editor out of both lists first, so that nothing reaches it through them while its
// members go.
CodeEditor::~CodeEditor() {
    auto& all = SharedEditors().editors;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    doc_.RemoveObserver(this);
    // These fonts belong to the editor. The handles in codeFont_, italicFont_ and lineFont_ came
    // from the program by message and are left alone here.
    for (HFONT f : {boldFont_, boldItalicFont_, madeItalic_})
        if (f) DeleteObject(f);
    if (defaultFont_) DeleteObject(defaultFont_);
    if (buttonFont_) DeleteObject(buttonFont_);
}

// ---- creation and layout -------------------------------------------------------------------------

LRESULT CodeEditor::OnCreate() {
    // A negative height asks for the size of the characters without their internal leading, here
    // 13 and, for the buttons, 10 units.
    defaultFont_ = CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
    buttonFont_ = CreateFontA(-10, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Tahoma");
    // The children are made with no size and get their places from Layout at the end of this
    // method.
    for (int i = 0; i < 6; ++i) {
        const ButtonInfo& b = kButtons[i];
        // An automatic check box flips its own state before its WM_COMMAND is sent, which is why
        // OnCommand can simply read the new state. The push-like style makes it look like a button
        // that stays down.
        const DWORD style = WS_CHILD | WS_VISIBLE | (b.checkable ? (BS_AUTOCHECKBOX | BS_PUSHLIKE) : BS_PUSHBUTTON);
        buttons_[i] = CreateWindowExA(0, "BUTTON", b.label, style, 0, 0, 0, 0, hwnd_,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.id)), CodeEditInstance(), nullptr);
        if (buttons_[i]) SendMessageA(buttons_[i], WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_), FALSE);
    }
    hscroll_ = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 0, 0, 0, 0, hwnd_, nullptr,
                               CodeEditInstance(), nullptr);
    surfaces_[0] = CreateSurface();
    // Answering -1 to WM_CREATE makes the creation of the whole window fail. An editor without a
    // text window could not work, as text messages are handled through active_.
    if (!surfaces_[0]) return -1;
    active_ = surfaces_[0];
    ApplyFonts();
    Layout();
    return 0;
}

// Hands the editor to the new window as its creation parameter and reads the surface object back
// from the window's extra bytes at offset 0. The window procedure must have stored it there by the
// time CreateWindowExA returns. Answers null when the window cannot be made.
EditSurface* CodeEditor::CreateSurface() {
    HWND h = CreateWindowExA(0, kClassCodeEditText, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_CLIPSIBLINGS, 0, 0,
                             0, 0, hwnd_, nullptr, CodeEditInstance(), this);
    if (!h) return nullptr;
    // A text window made after EDM_SUBCLASSTEXT, such as the lower half of a later split, gets the
    // program's procedure too, so both halves behave alike.
    if (subclass_) SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclass_));
    return reinterpret_cast<EditSurface*>(GetWindowLongPtrA(h, 0));
}

// The client area without the bottom strip that holds the buttons and the horizontal scroll bar.
// In a window lower than that strip the height is 0, not negative.
RECT CodeEditor::SurfaceArea() const {
    RECT rc;
    GetClientRect(hwnd_, &rc);
    rc.bottom = std::max<LONG>(0, rc.bottom - GetSystemMetrics(SM_CYHSCROLL));
    return rc;
}

// Places all children from the client size, split_ and the window style. Every change to one of
// these has to end here. Along the bottom stand the buttons as squares, then the scroll bar, which
// stops one vertical scroll bar's width before the right edge and leaves a corner free.
void CodeEditor::Layout() {
    RECT rc;
    GetClientRect(hwnd_, &rc);
    const int bar = GetSystemMetrics(SM_CYHSCROLL);
    const int vbar = GetSystemMetrics(SM_CXVSCROLL);
    const RECT area = SurfaceArea();
    int x = 0;
    // The buttons belong to a document's editor; a pane has no use for their folding, split and tab
    // lock, which would act on the program's current document.
    const bool buttons = (Style() & kEditStyleDocument) != 0;
    for (HWND b : buttons_) {
        if (!b) continue;
        ShowWindow(b, buttons ? SW_SHOWNA : SW_HIDE);
        if (!buttons) continue;
        MoveWindow(b, x, area.bottom, bar, bar, TRUE);
        x += bar;
    }
    if (hscroll_) MoveWindow(hscroll_, x, area.bottom, std::max(0, static_cast<int>(rc.right) - x - vbar), bar, TRUE);
    const int height = area.bottom;
    if (split_ > 0 && surfaces_[1]) {
        // split_ is the upper part in thousandths of the height. With a height of 404 and split_
        // 500, the upper window gets 202 pixels and the lower one starts at 206 with 198. The
        // upper limit keeps room for the gap: at 1000 the upper window gets 400 and the lower one
        // nothing.
        const int upper = std::clamp(height * split_ / 1000, 0, std::max(0, height - kSplitterGap));
        MoveWindow(surfaces_[0]->hwnd(), 0, 0, rc.right, upper, TRUE);
        MoveWindow(surfaces_[1]->hwnd(), 0, upper + kSplitterGap, rc.right, std::max(0, height - upper - kSplitterGap),
                   TRUE);
    } else if (surfaces_[0]) {
        MoveWindow(surfaces_[0]->hwnd(), 0, 0, rc.right, height, TRUE);
    }
    // The corner and the gap may have moved, and no child paints them; the erase that follows
    // fills them.
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// Measures the fonts and passes the result on: first the style fonts, then widths and line height
// into metrics_, then each view, its layout and its painting, and last the scroll bar. EDM_SETTABS
// comes through here as well, because the tab size travels to the views in the same metrics_.
void CodeEditor::ApplyFonts() {
    MakeStyleFonts();
    HDC dc = GetDC(hwnd_);
    HGDIOBJ old = SelectObject(dc, codeFont());
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    metrics_.lineHeight = std::max<int>(1, tm.tmHeight);
    INT widths[256];
    // One width for each byte value, never below 1, even for characters to which the font gives no
    // width. If the call fails, all characters count with the font's average width.
    if (GetCharWidth32A(dc, 0, 255, widths)) {
        for (int c = 0; c < 256; ++c) metrics_.widths[c] = std::max(1, static_cast<int>(widths[c]));
    } else {
        metrics_.widths.fill(std::max(1, static_cast<int>(tm.tmAveCharWidth)));
    }
    SelectObject(dc, lineNumberFont());
    SIZE digit{};
    GetTextExtentPoint32A(dc, "0", 1, &digit);
    digitWidth_ = std::max<int>(1, digit.cx);
    // The old font goes back into the device context before it is released, so none of the
    // editor's fonts stays selected in it.
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    for (EditSurface* s : surfaces_) {
        if (!s) continue;
        s->view().SetMetrics(metrics_);
        s->Layout();
        s->Refresh(true);
    }
    UpdateHScroll();
}

// Room for the digits plus 8 pixels: 3 digits of 7 pixels make 29. Hidden line numbers take no
// room at all.
int CodeEditor::LineNumberWidth() const {
    return lineNumbers_ ? marginDigits_ * digitWidth_ + 8 : 0;
}

// A selBarWidth_ of 0 or less means automatic: the line height, but at least 12. Two pixels are
// added in either case, so a line height of 16 gives 18.
int CodeEditor::SelBarWidth() const {
    return (selBarWidth_ > 0 ? selBarWidth_ : std::max(12, metrics_.lineHeight)) + 2;
}

int CodeEditor::MarginWidth() const {
    // The selection bar keeps room for marks whether or not line numbers show.
    return LineNumberWidth() + SelBarWidth();
}

// Takes the upper part's share in thousandths; 0 ends the split. The second text window exists
// just as long as the split does, so this makes it, destroys it, or merely moves the border. If it
// cannot be made, the editor stays undivided.
void CodeEditor::SetSplit(int thousandths) {
    thousandths = std::clamp(thousandths, 0, 1000);
    if (thousandths > 0 && !surfaces_[1]) {
        surfaces_[1] = CreateSurface();
        if (!surfaces_[1]) return;
        // The lower view starts as a copy of the upper one's state, so the new half opens at the
        // same place with the same selection. The metrics go first, since the view was made
        // without them.
        edit::View& upper = surfaces_[0]->view();
        edit::View& lower = surfaces_[1]->view();
        lower.SetMetrics(metrics_);
        lower.SetSelection(upper.sel().anchor, upper.sel().caret);
        lower.SetTopRow(upper.topRow());
        lower.set_hideSelection(upper.hideSelection());
    } else if (thousandths == 0 && surfaces_[1]) {
        HWND lower = surfaces_[1]->hwnd();
        // DestroyWindow sends messages while it runs, so active_ and the surface slot must stop
        // pointing at the window before the call. The focus has to be asked for before it too,
        // because a destroyed window no longer holds it.
        if (active_ == surfaces_[1]) active_ = surfaces_[0];
        const bool hadFocus = GetFocus() == lower;
        surfaces_[1] = nullptr;
        DestroyWindow(lower);
        if (hadFocus) SetFocus(surfaces_[0]->hwnd());
    }
    split_ = surfaces_[1] ? std::max(1, thousandths) : 0;
    const int split = split_;
    // The split can also change by EDM_SETSPLIT, without a click, so the button is set to match
    // here. BM_SETCHECK sends no click back, so this does not end in OnCommand.
    for (int i = 0; i < 6; ++i)
        if (kButtons[i].id == kEditButtonSplit && buttons_[i])
            SendMessageA(buttons_[i], BM_SETCHECK, split ? BST_CHECKED : BST_UNCHECKED, 0);
    Layout();
}

// Turns the mouse's height into thousandths: y 150 in an area 600 high gives 250. The result stays
// within 1 to 999, so dragging to an edge, or past it, does not end the split; 0 would mean that
// there is none.
void CodeEditor::SplitterDrag(int y) {
    const RECT area = SurfaceArea();
    if (area.bottom <= 0) return;
    split_ = std::clamp(static_cast<int>(static_cast<int64_t>(y) * 1000 / area.bottom), 1, 999);
    Layout();
}

// ---- after every change --------------------------------------------------------------------------

void CodeEditor::Commit(EditSurface& origin, bool textChanged, bool scroll, bool marginClick) {
    // Folds are put right before the scrolling, since which rows exist depends on them, and the
    // caret's line is passed along for that. The steps below keep this order: folds, scrolling,
    // margin, painting, and the parent last.
    if (textChanged) KeepFoldsSound(doc_.LineFromPos(origin.view().sel().caret));
    if (scroll) origin.view().ScrollToCaret();
    if (textChanged) {
        // The margin is at least 3 digits wide, so it stays the same up to 999 lines and grows at
        // 1000. Both text windows are laid out again when the count of digits changes, in either
        // direction.
        const int digits = std::max(3, DigitsOf(doc_.LineCount()));
        if (digits != marginDigits_) {
            marginDigits_ = digits;
            for (EditSurface* s : surfaces_)
                if (s) s->Layout();
        }
    }
    for (EditSurface* s : surfaces_)
        if (s) s->Refresh(true);
    // This stays the last step: the parent may close the editor while it answers, and no member
    // may be touched after that.
    Notify(origin, textChanged, marginClick);
}

// Tells the parent about the selection with EDN_SELCHANGE, but keeps quiet when neither text,
// selection, column block nor typing mode differs from what it was last told. A click in the
// margin is reported in any case.
void CodeEditor::Notify(EditSurface& s, bool textChanged, bool marginClick) {
    const edit::Selection& sel = s.view().sel();
    const bool column = s.view().columnMode();
    // The blocks are compared only while column mode is on, as a block left from earlier says
    // nothing in normal mode.
    const bool sameColumn = column == notifiedColumn_ && (!column || s.view().column() == notifiedBlock_);
    // The parent shows the typing mode too (a status bar's "INS"): a switch is told like a caret move.
    const bool sameMode = mode_ == notifiedMode_;
    if (!textChanged && !marginClick && sel.anchor == notified_.anchor && sel.caret == notified_.caret && sameColumn &&
        sameMode)
        return;
    // What is about to be told is stored before it is sent. A parent that answers by setting the
    // same selection again comes back here, finds no difference, and the exchange ends.
    notified_ = sel;
    notifiedMode_ = mode_;
    notifiedColumn_ = column;
    notifiedBlock_ = s.view().column();
    // selStart and selEnd come from the reported selection, while the line below is taken from the
    // view's own caret.
    const edit::Selection reported = s.view().ReportedSelection();
    HWND parent = GetParent(hwnd_);
    if (!parent) return;
    EditSelChange rec{};
    rec.hdr.hwndFrom = hwnd_;
    rec.hdr.idFrom = kEditNotifyId;
    rec.hdr.code = EDN_SELCHANGE;
    rec.selStart = static_cast<int32_t>(reported.anchor);
    rec.selEnd = static_cast<int32_t>(reported.caret);
    // A margin click outranks the other two kinds, even if text is selected.
    rec.selType = marginClick ? kSelMarginClick : (reported.Empty() ? kSelEmpty : kSelText);
    const int line = doc_.LineFromPos(sel.caret);
    rec.line = line;
    rec.lineStart = static_cast<int32_t>(doc_.LineStart(line));
    rec.lineCount = doc_.ReportedLineCount();
    rec.firstVisible = doc_.LineOfRow(s.view().topRow());
    rec.pageLines = s.view().PageRows();
    rec.textChanged = textChanged ? 1 : 0;
    SendMessageA(parent, WM_NOTIFY, static_cast<WPARAM>(kEditNotifyId), reinterpret_cast<LPARAM>(&rec));
}

// Brings the one scroll bar in line with the active view. While WM_SETREDRAW has painting switched
// off it does nothing; switching it on calls it again.
void CodeEditor::UpdateHScroll() {
    if (!hscroll_ || !active_ || !redraw_) return;
    // The range is the widest line any view has met, so a long line shown in the other view of a
    // split can be reached from this one.
    int widest = 0;
    for (EditSurface* s : surfaces_)
        if (s) widest = std::max(widest, s->view().widest());
    for (EditSurface* s : surfaces_)
        if (s) s->view().ShareWidest(widest);
    edit::View& v = active_->view();
    // A scroll bar's range includes its last value, hence the 1 taken off. A width of 800 gives 0
    // to 799, and with a page of 300 the thumb stops at 500, where the last pixel shows.
    const int max = std::max(0, v.ScrollWidth() - 1);
    // Many callers come here after changes that leave the bar as it was; comparing with the last
    // values saves setting and painting it again.
    if (max == hscrollMax_ && v.textWidth() == hscrollPage_ && v.xOffset() == hscrollPos_) return;
    hscrollMax_ = max;
    hscrollPage_ = v.textWidth();
    hscrollPos_ = v.xOffset();
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = max;
    si.nPage = static_cast<UINT>(hscrollPage_);
    si.nPos = hscrollPos_;
    SetScrollInfo(hscroll_, SB_CTL, &si, TRUE);
}

// Works out a new offset for the active view. A line step is two widths of the letter x, a page
// step is the visible text width. Other codes, such as the one that ends a scroll, change nothing.
void CodeEditor::OnHScroll(int code) {
    if (!active_) return;
    edit::View& v = active_->view();
    const int step = std::max(1, metrics_.widths['x']) * 2;
    int x = v.xOffset();
    switch (code) {
        case SB_LINELEFT: x -= step; break;
        case SB_LINERIGHT: x += step; break;
        case SB_PAGELEFT: x -= v.textWidth(); break;
        case SB_PAGERIGHT: x += v.textWidth(); break;
        case SB_LEFT: x = 0; break;
        case SB_RIGHT: x = v.ScrollWidth(); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO si{};
            si.cbSize = sizeof si;
            si.fMask = SIF_TRACKPOS;
            GetScrollInfo(hscroll_, SB_CTL, &si);
            // The message itself carries just 16 bits of the thumb's position, so the full value
            // is read from the bar. Lines wider than 65,535 pixels need it.
            x = si.nTrackPos;
            break;
        }
        default: return;
    }
    v.SetXOffset(x);
    active_->Refresh(true);
    UpdateHScroll();
}

// Clears the slot that points at this surface and moves active_ to the one that remains, the first
// before the second. With both gone active_ is null, and OnMessage then leaves text messages to
// DefWindowProcA.
void CodeEditor::ForgetSurface(EditSurface* surface) {
    for (EditSurface*& s : surfaces_)
        if (s == surface) s = nullptr;
    if (active_ == surface) active_ = surfaces_[0] ? surfaces_[0] : surfaces_[1];
}

// Flips the one bit and leaves the other modes as they are. The selection has not moved, but
// Notify sees that mode_ differs from notifiedMode_ and tells the parent.
void CodeEditor::ToggleOverwrite() {
    mode_ ^= kModeOverwrite;
    for (EditSurface* s : surfaces_)
        if (s) s->UpdateCaret();
    if (active_) Notify(*active_, false, false);
}

// ---- buttons and tips ----------------------------------------------------------------------------

void CodeEditor::OnCommand(int id, HWND from) {
    // The button has already changed its own state by now, so this is the state wanted, not the
    // one before the click.
    const bool checked = IsDlgButtonChecked(hwnd_, id) == BST_CHECKED;
    switch (id) {
        case kEditButtonLineNumbers:
            lineNumbers_ = checked;
            // Both windows are laid out before either is painted, since the width of the margin
            // has changed for the two of them.
            for (EditSurface* s : surfaces_)
                if (s) s->Layout();
            for (EditSurface* s : surfaces_)
                if (s) s->Refresh(true);
            break;
        case kEditButtonChanged:
            showChanged_ = checked;
            for (EditSurface* s : surfaces_)
                if (s) s->Refresh(true);
            break;
        // Decided by split_, not by the button's check: an undivided editor is halved, a split one
        // is joined. SetSplit then sets the check to match.
        case kEditButtonSplit: SetSplit(split_ ? 0 : 500); break;
        case kEditButtonExpandAll:
        case kEditButtonCollapseAll:
            // Folding is the program's call: it answers these buttons with its own messages.
            if (HWND parent = GetParent(hwnd_))
                SendMessageA(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                             reinterpret_cast<LPARAM>(from ? from : GetDlgItem(hwnd_, id)));
            break;
        default: break;
    }
    // A click gives the button the focus; it goes back to the text so that typing continues there.
    // If the focus is elsewhere it is left alone.
    if (active_ && id != kEditButtonExpandAll && id != kEditButtonCollapseAll && GetFocus() == from)
        SetFocus(active_->hwnd());
}

// Takes a tip number from 1 to 6 and ignores other numbers and null texts. The one tool tip window
// is made at the first use, serves all six buttons, and is destroyed with the editor in
// WM_DESTROY.
void CodeEditor::SetButtonTip(int index, const char* text) {
    if (index < 1 || index > 6 || !text) return;
    if (!tooltip_) {
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
        InitCommonControlsEx(&icc);
        tooltip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, CodeEditInstance(),
                                   nullptr);
        if (!tooltip_) return;
    }
    for (int i = 0; i < 6; ++i) {
        if (kButtons[i].tip != index || !buttons_[i]) continue;
        TOOLINFOA ti{};
        // The size of the structure's first version, which older common controls accept too; they
        // refuse the larger size with the later field.
        ti.cbSize = TTTOOLINFOA_V1_SIZE;
        ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        ti.hwnd = hwnd_;
        // With TTF_IDISHWND the id is the button's window handle, and TTF_SUBCLASS lets the tool
        // tip follow the mouse over it without help from the editor.
        ti.uId = reinterpret_cast<UINT_PTR>(buttons_[i]);
        ti.lpszText = const_cast<char*>(text);
        // Removing the old entry first lets a new text, as after a change of language, replace it
        // instead of adding a second entry for the same button. The first time there is nothing to
        // remove.
        SendMessageA(tooltip_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
        SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
    }
}

// ---- clipboard -----------------------------------------------------------------------------------

// A column copy carries this format beside its text, so that pasting it again lays its lines in a
// rectangle at the caret, as they were copied.
static UINT ColumnClipFormat() {
    // Windows gives the same number to everyone who registers this name, so a column copied in one
    // running program is recognised in another. A 0 means failure, and callers test for it.
    static const UINT format = RegisterClipboardFormatA("Corvane Column Text");
    return format;
}

void CodeEditor::Copy(EditSurface& s) {
    const edit::View& v = s.view();
    std::string text;
    if (v.columnMode()) {
        text = v.ColumnText();
    } else {
        const edit::Selection& sel = v.sel();
        // With nothing selected the clipboard keeps what it had.
        if (sel.Empty()) return;
        text = doc_.Text(sel.Min(), sel.Max() - sel.Min());
    }
    if (text.empty() && !v.columnMode()) return;
    // Clipboard memory has to be movable, and CF_TEXT needs its closing zero, hence the extra
    // byte.
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!mem) return;
    char* p = static_cast<char*>(GlobalLock(mem));
    if (!p) {
        GlobalFree(mem);
        return;
    }
    std::memcpy(p, text.c_str(), text.size() + 1);
    GlobalUnlock(mem);
    if (!OpenClipboard(hwnd_)) {
        GlobalFree(mem);
        return;
    }
    EmptyClipboard();
    // Once this succeeds the block belongs to the system and must not be freed here. It is freed
    // only when the call fails, and the column mark below follows the same rule.
    if (!SetClipboardData(CF_TEXT, mem)) GlobalFree(mem);
    if (v.columnMode() && ColumnClipFormat()) {
        // The content of this byte means nothing; Paste just asks whether the format is present.
        if (HGLOBAL mark = GlobalAlloc(GMEM_MOVEABLE, 1)) {
            if (!SetClipboardData(ColumnClipFormat(), mark)) GlobalFree(mark);
        }
    }
    CloseClipboard();
}

// The text is copied first, as the replacement takes it out of the document. In column mode a
// single empty string replaces the block, and an empty block still counts as something to cut.
void CodeEditor::Cut(EditSurface& s) {
    edit::View& v = s.view();
    if (readOnly() || (!v.columnMode() && v.sel().Empty())) return;
    Copy(s);
    if (v.columnMode())
        v.ColumnReplace({std::string()});
    else
        v.ReplaceSelection({}, edit::UndoMode::kRecord);
    Commit(s, true, true);
}

void CodeEditor::Paste(EditSurface& s) {
    if (readOnly() || !OpenClipboard(hwnd_)) return;
    std::string text;
    // The handle stays the clipboard's property, so it is locked and unlocked but not freed.
    // Windows makes CF_TEXT from Unicode text by itself if that is all there is.
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        const SIZE_T size = GlobalSize(data);
        if (const char* p = static_cast<const char*>(GlobalLock(data))) {
            // The clipboard's text ends at its zero, or at the block's end when it has none.
            text.assign(p, strnlen(p, size));
            GlobalUnlock(data);
        }
    }
    // Asked while the clipboard is still open, so that the mark and the text come from the same
    // copy.
    const bool column = ColumnClipFormat() && IsClipboardFormatAvailable(ColumnClipFormat());
    CloseClipboard();
    if (text.empty()) return;
    edit::View& v = s.view();
    // A marked rectangle goes in as a block only at a bare caret. If ordinary text is selected,
    // the rectangle's text replaces it like any other; a column selection that is already there
    // takes the lines in any case.
    if (!v.columnMode() && column && v.sel().Empty()) {
        // A rectangle copied before goes in as one: its lines at the caret's column, one a line.
        const edit::ColumnBlock at = v.ColumnFromSelection();
        v.SetColumnBlock(at);
    }
    if (v.columnMode())
        v.ColumnReplace(edit::SplitLines(text));
    else
        v.ReplaceSelection(text, edit::UndoMode::kRecord);
    Commit(s, true, true);
}

// ---- streams and search --------------------------------------------------------------------------

LRESULT CodeEditor::StreamIn(EditSurface& s, WPARAM format, EDITSTREAM* es) {
    if (!es || !es->pfnCallback) return 0;
    es->dwError = 0;
    // Fits the program's callback to the form the stream code calls. The count starts at 0, so a
    // callback that leaves it unset is taken to have delivered nothing.
    auto read = [es](uint8_t* buffer, int32_t size, int32_t* done) -> uint32_t {
        LONG got = 0;
        const DWORD answer = es->pfnCallback(es->dwCookie, buffer, size, &got);
        *done = got;
        return answer;
    };
    const bool unicode = (format & SF_UNICODE) != 0;
    edit::StreamResult r;
    // For a selection the whole stream is gathered first and then put in as one recorded
    // replacement. Otherwise the stream goes straight into the document.
    if (format & SFF_SELECTION) {
        std::string text;
        r = edit::StreamIntoText(text, read, unicode, SystemCodePage());
        s.view().ReplaceSelection(text, edit::UndoMode::kRecord);
    } else {
        r = edit::StreamIntoDocument(doc_, read, unicode, SystemCodePage());
    }
    es->dwError = r.error;
    // Loading a whole document leaves the view where it is; text put in at the selection scrolls
    // the caret into sight.
    Commit(s, true, !(format & SFF_SELECTION) ? false : true);
    return static_cast<LRESULT>(r.bytes);
}

LRESULT CodeEditor::StreamOut(EditSurface& s, WPARAM format, EDITSTREAM* es) {
    if (!es || !es->pfnCallback) return 0;
    es->dwError = 0;
    auto write = [es](uint8_t* buffer, int32_t size, int32_t* done) -> uint32_t {
        LONG put = 0;
        const DWORD answer = es->pfnCallback(es->dwCookie, buffer, size, &put);
        *done = put;
        return answer;
    };
    // A document marked as Unicode is written so even when the caller did not ask for it.
    const bool unicode = doc_.unicode() || (format & SF_UNICODE);
    edit::StreamResult r;
    if ((format & SFF_SELECTION) && s.view().columnMode()) {
        // A column selection streams its rectangle, as copying gives it, not the range between its corners.
        edit::Document rectangle;
        // The stream code reads from a document, so the rectangle's text is put into a temporary
        // one and written from start to end.
        rectangle.SetText(s.view().ColumnText());
        r = edit::StreamFromDocument(rectangle, 0, rectangle.Length(), unicode, doc_.unicode(), write, SystemCodePage());
    } else {
        Pos from = 0;
        Pos to = doc_.Length();
        if (format & SFF_SELECTION) {
            from = s.view().sel().Min();
            to = s.view().sel().Max();
        }
        r = edit::StreamFromDocument(doc_, from, to, unicode, doc_.unicode(), write, SystemCodePage());
    }
    es->dwError = r.error;
    return static_cast<LRESULT>(r.bytes);
}

// Turns the message's flags and range into a search of the document. The surface does not matter,
// as both halves of a split show the same text. Answers the position found, or -1.
LRESULT CodeEditor::Find(EditSurface&, WPARAM flags, const CHARRANGE& range, const char* text, CHARRANGE* found) {
    if (!text) return -1;
    edit::FindRequest r;
    r.from = range.cpMin;
    r.to = range.cpMax;
    r.what = text;
    r.down = (flags & FR_DOWN) != 0;
    r.wholeWord = (flags & FR_WHOLEWORD) != 0;
    r.matchCase = (flags & FR_MATCHCASE) != 0;
    // A negative start means the natural one for the direction: the beginning when searching down,
    // the end when searching up. The range's end is passed on as it came.
    if (r.down && r.from < 0) r.from = 0;
    if (!r.down && r.from < 0) r.from = doc_.Length();
    Pos end = -1;
    const Pos at = edit::SearchText(doc_, r, &end);
    // Without a match both ends are set to -1, so a caller that looks only at the range can tell
    // as well.
    if (found) {
        found->cpMin = static_cast<LONG>(at);
        found->cpMax = static_cast<LONG>(at < 0 ? -1 : end);
    }
    return static_cast<LRESULT>(at);
}

// ---- messages ------------------------------------------------------------------------------------

LRESULT CodeEditor::EditMessage(EditSurface& s, UINT msg, WPARAM wp, LPARAM lp, bool* handled) {
    *handled = true;
    edit::View& v = s.view();
    // This is a copy from before the message. A case that changes the selection must ask the view
    // again for the new one, as EM_EXSETSEL does for its answer.
    const edit::Selection sel = v.sel();
    switch (msg) {
        case WM_SETTEXT:
            // A null pointer empties the document. The text arrives as bytes, so the Unicode mark
            // of an earlier load is taken off.
            doc_.SetText(lp ? reinterpret_cast<const char*>(lp) : "");
            doc_.set_unicode(false);
            Commit(s, true, false);
            return TRUE;
        case WM_GETTEXT: {
            char* out = reinterpret_cast<char*>(lp);
            if (!out || wp == 0) return 0;
            // The caller's size includes the closing zero: with room for 10, at most 9 characters
            // are copied and the zero follows them.
            const Pos n = std::min<Pos>(doc_.Length(), static_cast<Pos>(wp) - 1);
            doc_.CopyText(0, n, out);
            out[n] = '\0';
            return static_cast<LRESULT>(n);
        }
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(doc_.Length());
        case WM_SETFONT: {
            HFONT font = reinterpret_cast<HFONT>(wp);
            // A plain WM_SETFONT brings one font, so italic text uses it too until EDM_SETFONTS
            // names another. The font of the line numbers stays as it was.
            codeFont_ = font;
            italicFont_ = font;
            ApplyFonts();
            return 0;
        }
        case WM_GETFONT: return reinterpret_cast<LRESULT>(codeFont());
        case WM_CUT: Cut(s); return 0;
        case WM_COPY: Copy(s); return 0;
        case WM_PASTE: Paste(s); return 0;
        case WM_CLEAR:
            if (!readOnly() && v.columnMode()) {
                v.ColumnReplace({std::string()});
                Commit(s, true, true);
            } else if (!readOnly() && !sel.Empty()) {
                v.ReplaceSelection({}, edit::UndoMode::kRecord);
                Commit(s, true, true);
            }
            return 0;
        case WM_UNDO:
        case EM_UNDO: {
            const bool done = v.Undo();
            // With nothing to undo there is no commit, so the parent hears of no change.
            if (done) Commit(s, true, true);
            return done ? TRUE : FALSE;
        }
        case EM_REDO: {
            const bool done = v.Redo();
            if (done) Commit(s, true, true);
            return done ? TRUE : FALSE;
        }
        case EM_CANUNDO: return doc_.CanUndo() ? TRUE : FALSE;
        case EM_CANREDO: return doc_.CanRedo() ? TRUE : FALSE;
        case EM_EMPTYUNDOBUFFER: doc_.EmptyUndo(); return 0;
        case EM_GETMODIFY: return doc_.modified() ? TRUE : FALSE;
        case EM_SETMODIFY: doc_.set_modified(wp != 0); return 0;
        case EM_GETLINECOUNT: return doc_.ReportedLineCount();
        case EM_LINEINDEX: {
            int line = static_cast<int>(wp);
            // -1 asks for the line that holds the caret; other numbers outside the document get -1
            // back.
            if (line == -1) line = doc_.LineFromPos(sel.caret);
            if (line < 0 || line >= doc_.LineCount()) return -1;
            return static_cast<LRESULT>(doc_.LineStart(line));
        }
        case EM_LINELENGTH: {
            const int index = static_cast<int>(wp);
            if (index == -1) {
                // The characters of the selection's lines that lie outside it.
                const int l1 = doc_.LineFromPos(sel.Min());
                const int l2 = doc_.LineFromPos(sel.Max());
                // For a line of 20 characters that starts at 100, with 105 to 108 selected, 5 lie
                // before and 12 after, which makes 17.
                const Pos before = sel.Min() - doc_.LineStart(l1);
                const Pos after = std::max<Pos>(0, doc_.LineEnd(l2) - sel.Max());
                return static_cast<LRESULT>(before + after);
            }
            // The number is a character position, not a line. The position right after the last
            // character is still valid and belongs to the last line.
            if (index < 0 || index > doc_.Length()) return 0;
            return doc_.LineLength(doc_.LineFromPos(index));
        }
        case EM_LINEFROMCHAR: {
            const int index = static_cast<int>(wp);
            return doc_.LineFromPos(index == -1 ? sel.caret : index);
        }
        case EM_EXLINEFROMCHAR: return doc_.LineFromPos(static_cast<Pos>(static_cast<LONG>(lp)));
        case EM_GETLINE: {
            char* out = reinterpret_cast<char*>(lp);
            const int line = static_cast<int>(wp);
            if (!out || line < 0 || line >= doc_.LineCount()) return 0;
            WORD size = 0;
            // The caller puts the buffer's size into its first two bytes. It must be read before
            // the text overwrites it, and byte by byte, since a character buffer need not be
            // aligned for a WORD.
            std::memcpy(&size, out, sizeof size);
            const Pos n = std::min<Pos>(doc_.LineLength(line), size);
            doc_.CopyText(doc_.LineStart(line), n, out);
            // The edit controls write no zero; one is added when there is room, as callers often expect.
            if (n < size) out[n] = '\0';
            return static_cast<LRESULT>(n);
        }
        case EM_GETSEL: {
            const edit::Selection r = v.ReportedSelection();
            if (wp) *reinterpret_cast<DWORD*>(wp) = static_cast<DWORD>(r.anchor);
            if (lp) *reinterpret_cast<DWORD*>(lp) = static_cast<DWORD>(r.caret);
            // The answer has 16 bits for each end, so positions above 65,535 come back as 65,535.
            // The two pointers receive the full values.
            return MAKELRESULT(std::min<Pos>(r.anchor, 0xFFFF), std::min<Pos>(r.caret, 0xFFFF));
        }
        case EM_SETSEL: {
            const int a = static_cast<int>(wp);
            const int c = static_cast<int>(lp);
            // A start of -1 drops the selection and leaves the caret in place. An end of -1 stands
            // for the end of the text, so 0 and -1 select everything.
            if (a == -1)
                v.SetSelection(sel.caret, sel.caret);
            else
                v.SetSelection(a < 0 ? doc_.Length() : a, c < 0 ? doc_.Length() : c);
            Commit(s, false, false);
            return 0;
        }
        case EM_EXGETSEL: {
            if (auto* r = reinterpret_cast<CHARRANGE*>(lp)) {
                const edit::Selection reported = v.ReportedSelection();
                r->cpMin = static_cast<LONG>(reported.anchor);
                r->cpMax = static_cast<LONG>(reported.caret);
            }
            return 0;
        }
        case EM_EXSETSEL: {
            const auto* r = reinterpret_cast<const CHARRANGE*>(lp);
            if (!r) return static_cast<LRESULT>(sel.Max());
            const Pos length = doc_.Length();
            if (r->cpMin == -1 && r->cpMax != -1) {
                v.SetSelection(sel.caret, sel.caret);  // -1 alone takes the selection away
            } else {
                // Negative and overlong ends both land at the end of the text. So 0 and -1 select
                // all, and -1 twice puts the caret at the very end.
                const Pos a = (r->cpMin < 0 || r->cpMin > length) ? length : r->cpMin;
                const Pos c = (r->cpMax < 0 || r->cpMax > length) ? length : r->cpMax;
                v.SetSelection(a, c);
            }
            // The parent may answer the notification by closing the editor: nothing of it is read after.
            const LRESULT result = static_cast<LRESULT>(v.sel().Max());
            Commit(s, false, false);
            return result;
        }
        case EM_REPLACESEL: {
            const char* text = lp ? reinterpret_cast<const char*>(lp) : "";
            // wp says whether the change is recorded for undo. Only a recorded replacement is
            // spread over the lines of a column selection.
            if (v.columnMode() && wp)
                v.ColumnReplace(edit::SplitLines(text));  // on each line of the column selection
            else
                v.ReplaceSelection(text, wp ? edit::UndoMode::kRecord : edit::UndoMode::kForget);
            Commit(s, true, true);
            return 0;
        }
        case EM_GETSELTEXT: {
            char* out = reinterpret_cast<char*>(lp);
            if (!out) return 0;
            if (v.columnMode()) {
                // Never longer than the range EM_EXGETSEL answers, which callers size the buffer by: the
                // blanks of cut tabs could make it so, and then the tabs are given whole.
                std::string text = v.ColumnText();
                const edit::Selection range = v.ReportedSelection();
                if (text.size() > static_cast<size_t>(range.Max() - range.Min()))
                    text = edit::ColumnText(doc_, v.metrics().tabSize, v.column(), false);
                std::memcpy(out, text.c_str(), text.size() + 1);
                return static_cast<LRESULT>(text.size());
            }
            // The message carries no buffer size: the caller must have room for the selection and
            // the closing zero.
            const Pos n = sel.Max() - sel.Min();
            doc_.CopyText(sel.Min(), n, out);
            out[n] = '\0';
            return static_cast<LRESULT>(n);
        }
        case EM_GETTEXTRANGE: {
            auto* r = reinterpret_cast<TEXTRANGEA*>(lp);
            if (!r || !r->lpstrText) return 0;
            const Pos length = doc_.Length();
            const Pos a = std::clamp<Pos>(r->chrg.cpMin, 0, length);
            // An end that is negative or too large means the end of the text, and one before the
            // start gives an empty range: 10 to 4 copies nothing and writes just the zero.
            const Pos b = (r->chrg.cpMax < 0 || r->chrg.cpMax > length) ? length : std::max<Pos>(a, r->chrg.cpMax);
            doc_.CopyText(a, b - a, r->lpstrText);
            r->lpstrText[b - a] = '\0';
            return static_cast<LRESULT>(b - a);
        }
        case EM_HIDESELECTION:
            // Applied to both halves of a split, so that they show the selection alike.
            for (EditSurface* each : surfaces_)
                if (each) {
                    each->view().set_hideSelection(wp != 0);
                    each->Refresh(true);
                }
            return 0;
        // Nothing has changed here, so this scrolls and paints, and the parent is told only if
        // something differs from its last notification.
        case EM_SCROLLCARET: Commit(s, false, true); return 0;
        case EM_SCROLL: {
            const int64_t before = v.topRow();
            const int page = v.PageRows();
            switch (wp) {
                case SB_LINEUP: v.SetTopRow(before - 1); break;
                case SB_LINEDOWN: v.SetTopRow(before + 1); break;
                case SB_PAGEUP: v.SetTopRow(before - page); break;
                case SB_PAGEDOWN: v.SetTopRow(before + page); break;
                default: return 0;
            }
            s.Refresh(true);
            // The low half is the number of rows the view really moved, found by comparing its top
            // row before and after; moving up gives a negative number in 16 bits.
            return MAKELRESULT(static_cast<WORD>(v.topRow() - before), TRUE);
        }
        case EM_LINESCROLL:
            // lp counts rows and wp characters, both signed. Across, a character is as wide as the
            // letter x, whatever the text there.
            v.SetTopRow(v.topRow() + static_cast<int>(lp));
            v.SetXOffset(v.xOffset() + static_cast<int>(wp) * metrics_.widths['x']);
            s.Refresh(true);
            UpdateHScroll();
            return TRUE;
        // The view counts its top in rows, the caller wants a line of the document, so the row is
        // converted.
        case EM_GETFIRSTVISIBLELINE: return doc_.LineOfRow(v.topRow());
        case EM_SETREADONLY: readOnly_ = wp != 0; return TRUE;
        case EM_CANPASTE: {
            const UINT format = static_cast<UINT>(wp);
            // Format 0 asks about any text. Windows converts between these three formats, so
            // whichever of them is present, Paste can get its CF_TEXT.
            if (format != 0 && format != CF_TEXT && format != CF_OEMTEXT && format != CF_UNICODETEXT) return FALSE;
            return (IsClipboardFormatAvailable(CF_TEXT) || IsClipboardFormatAvailable(CF_OEMTEXT) ||
                    IsClipboardFormatAvailable(CF_UNICODETEXT))
                       ? TRUE
                       : FALSE;
        }
        case EM_FINDTEXT: {
            const auto* f = reinterpret_cast<const FINDTEXTA*>(lp);
            return f ? Find(s, wp, f->chrg, f->lpstrText, nullptr) : -1;
        }
        case EM_FINDTEXTEX: {
            auto* f = reinterpret_cast<FINDTEXTEXA*>(lp);
            return f ? Find(s, wp, f->chrg, f->lpstrText, &f->chrgText) : -1;
        }
        case EM_FINDWORDBREAK:
            return static_cast<LRESULT>(edit::FindWordBreak(doc_, static_cast<int>(wp), static_cast<LONG>(lp)));
        case EM_STREAMIN: return StreamIn(s, wp, reinterpret_cast<EDITSTREAM*>(lp));
        case EM_STREAMOUT: return StreamOut(s, wp, reinterpret_cast<EDITSTREAM*>(lp));
        case EM_FORMATRANGE: return FormatRange(wp != 0, reinterpret_cast<const FORMATRANGE*>(lp));
        case EM_POSFROMCHAR: {
            auto* pt = reinterpret_cast<POINTL*>(wp);
            if (!pt) return -1;
            int x = 0;
            int y = 0;
            v.PointOfPos(static_cast<Pos>(static_cast<LONG>(lp)), &x, &y);
            // The view counts x from the start of the text, so the margin is added. Mapping to the
            // container then adds the window's own offset, which matters for the lower half of a
            // split.
            POINT p{x + TextLeft(), y};
            MapWindowPoints(s.hwnd(), hwnd_, &p, 1);
            pt->x = p.x;
            pt->y = p.y;
            return 0;
        }
        case EM_CHARFROMPOS: {
            const auto* pt = reinterpret_cast<const POINTL*>(lp);
            if (!pt) return -1;
            POINT p{pt->x, pt->y};
            // The window whose height holds the point answers for it. A point in the gap or
            // outside both stays with the active one.
            EditSurface* target = &s;
            for (EditSurface* each : surfaces_) {
                if (!each) continue;
                RECT rc;
                GetWindowRect(each->hwnd(), &rc);
                MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&rc), 2);
                if (p.y >= rc.top && p.y < rc.bottom) target = each;
            }
            // The reverse of EM_POSFROMCHAR: from the container to the text window, then the
            // margin comes off.
            MapWindowPoints(hwnd_, target->hwnd(), &p, 1);
            return static_cast<LRESULT>(target->view().PosFromPoint(p.x - TextLeft(), p.y));
        }
        // ---- own messages ----
        case EDM_SETFONTS: {
            const auto* f = reinterpret_cast<const EditFonts*>(lp);
            if (!f) return 0;
            // The handles are kept as they are and not deleted by the editor, so the program has
            // to keep the fonts alive while they are in use here. Without an italic font the code
            // font stands in.
            codeFont_ = f->code;
            italicFont_ = f->italic ? f->italic : f->code;
            lineFont_ = f->lineNumbers;
            ApplyFonts();
            return 0;
        }
        case EDM_SETCOLORS:
            if (const auto* c = reinterpret_cast<const EditColors*>(lp)) {
                // The whole record is copied, so the caller may discard its own afterwards.
                colors_ = *c;
                for (EditSurface* each : surfaces_)
                    if (each) each->Refresh(true);
            }
            return 0;
        case EDM_GETCOLORS:
            if (auto* c = reinterpret_cast<EditColors*>(lp)) *c = colors_;
            return 0;
        case EDM_SETTABS:
            // Tab sizes are held between 1 and 20. ApplyFonts follows because it hands the metrics
            // to the views and lays them out anew.
            metrics_.tabSize = std::clamp(static_cast<int>(wp), 1, 20);
            expandTabs_ = lp != 0;
            ApplyFonts();
            return 0;
        case EDM_SUBCLASSTEXT: {
            // Read before it is replaced: the program's procedure needs the previous one to pass
            // messages on to. With lp null this is just a question and nothing changes.
            WNDPROC previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(surfaces_[0]->hwnd(), GWLP_WNDPROC));
            if (!lp) return reinterpret_cast<LRESULT>(previous);
            subclass_ = reinterpret_cast<WNDPROC>(lp);
            for (EditSurface* each : surfaces_)
                if (each) SetWindowLongPtrA(each->hwnd(), GWLP_WNDPROC, lp);
            return reinterpret_cast<LRESULT>(previous);
        }
        case EDM_SETSPLIT: SetSplit(static_cast<int>(wp)); return 0;
        case EDM_GETSPLIT: return split_;
        case EDM_GETMODE: return static_cast<LRESULT>(mode_);
        case EDM_UNDOGROUP:
            // Edits between a nonzero and a zero wp form one group, so the program has to send the
            // two in pairs.
            if (wp)
                doc_.BeginGroup();
            else
                doc_.EndGroup();
            return 0;
        case EDM_GETUNICODE: return doc_.unicode() ? 1 : 0;
        case EDM_SETUNICODE: doc_.set_unicode(wp != 0); return 0;
        case EDM_SETBUTTONTIP: SetButtonTip(static_cast<int>(wp), reinterpret_cast<const char*>(lp)); return 0;
        // Messages not listed above go on to FeatureMessage, which can clear handled; OnMessage
        // then passes them to DefWindowProcA.
        default: return FeatureMessage(s, msg, wp, lp, handled);
    }
}

LRESULT CodeEditor::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CREATE: return OnCreate();
        case WM_SIZE: Layout(); return 0;
        case WM_STYLECHANGED:
            // The style decides whether the buttons show, so the children are placed again.
            // Changes of the extended style are ignored.
            if (wp == static_cast<WPARAM>(GWL_STYLE)) {
                Layout();
                RestartColouring();
            }
            return 0;
        case WM_SETFOCUS:
            // The container does not keep the focus itself; it belongs to the text window last
            // active.
            if (active_) SetFocus(active_->hwnd());
            return 0;
        case WM_COMMAND:
            // The id is read as a signed 16-bit number, so that a negative id survives the trip:
            // 0xFFFB comes back as -5.
            OnCommand(static_cast<short>(LOWORD(wp)), reinterpret_cast<HWND>(lp));
            return 0;
        case WM_HSCROLL:
            if (reinterpret_cast<HWND>(lp) == hscroll_) OnHScroll(LOWORD(wp));
            return 0;
        case WM_ERASEBKGND: {
            // Only what no child covers (the corner and the splitter) is filled, so that nothing
            // flickers even when the editor is made without WS_CLIPCHILDREN.
            HDC dc = reinterpret_cast<HDC>(wp);
            for (HWND child = GetWindow(hwnd_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                if (!IsWindowVisible(child)) continue;
                RECT box;
                GetWindowRect(child, &box);
                // The two points are the rectangle's corners, converted from the screen to this
                // window.
                MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&box), 2);
                ExcludeClipRect(dc, box.left, box.top, box.right, box.bottom);
            }
            RECT rc;
            GetClientRect(hwnd_, &rc);
            FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
            return 1;
        }
        case WM_SETREDRAW:
            // Kept as a flag and not passed to DefWindowProcA, which would take away the window's
            // visible style. Switching painting on makes up for what was left out meanwhile.
            redraw_ = wp != 0;
            if (redraw_) {
                for (EditSurface* s : surfaces_)
                    if (s) s->Refresh(true);
                UpdateHScroll();
            }
            return 0;
        case WM_SETCURSOR:
            // wp names the window under the mouse, so this applies to the container's own area,
            // not to a child that passes the message up.
            if (LOWORD(lp) == HTCLIENT && reinterpret_cast<HWND>(wp) == hwnd_ && split_) {
                SetCursor(LoadCursorA(nullptr, IDC_SIZENS));
                return TRUE;
            }
            break;
        case WM_LBUTTONDOWN:
            if (split_) {
                splitterDrag_ = true;
                // With the mouse captured, moves keep coming while the pointer is over the text
                // windows or outside the editor.
                SetCapture(hwnd_);
            }
            return 0;
        case WM_MOUSEMOVE:
            // The height is read as signed, because a captured mouse can be above the window: -10
            // would otherwise become 65,526.
            if (splitterDrag_) SplitterDrag(static_cast<short>(HIWORD(lp)));
            return 0;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            if (splitterDrag_) {
                // Cleared before the release, since ReleaseCapture sends WM_CAPTURECHANGED, which
                // arrives at this same case. Losing the capture in another way ends the drag here
                // too.
                splitterDrag_ = false;
                if (msg == WM_LBUTTONUP) ReleaseCapture();
            }
            return 0;
        case WM_DESTROY:
            if (tooltip_) DestroyWindow(tooltip_);
            tooltip_ = nullptr;
            return 0;
        default: break;
    }
    // What the container does not answer itself goes to the active text window's state, so a
    // program can send the usual edit messages to the editor as a whole.
    if (active_) {
        bool handled = false;
        const LRESULT r = EditMessage(*active_, msg, wp, lp, &handled);
        if (handled) return r;
    }
    return DefWindowProcA(hwnd_, msg, wp, lp);
}

}  // namespace corvane::controls
