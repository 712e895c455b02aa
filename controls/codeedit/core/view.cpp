// A view: selection, scrolling, caret moves and the layout of rows.
#include "codeedit/core/view.h"

#include <algorithm>

#include "codeedit/core/words.h"

namespace corvane::controls::edit {
namespace {

// Lines longer than this are not measured character by character for the scroll range: their
// width is estimated from their length, so a huge line costs no time on every keystroke.
constexpr int kMeasureLimit = 1 << 16;

// Rounds towards minus infinity for a positive b, where plain division rounds towards zero. With b
// = 16, a = -1 gives -((1 + 15) / 16) = -1, so a point just above the text falls in the row above
// and not in the top row.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

// The document keeps a pointer to this view from here until the destructor removes it, so the
// document has to outlive the view.
View::View(Document& doc) : doc_(&doc) { doc_->AddObserver(this); }

View::~View() { doc_->RemoveObserver(this); }

// ---- selection -----------------------------------------------------------------------------------

void View::SetSelection(Pos anchor, Pos caret) {
    // Column mode goes off before the new ends are set, because while it is on sel_ has to mirror
    // the corners of column_.
    columnMode_ = false;
    sel_ = {doc_->ClampPos(anchor), doc_->ClampPos(caret)};
    // -1 means that no x is being kept; the next vertical move then measures it afresh from the
    // caret.
    desiredX_ = -1;
    doc_->BreakTyping();
}

void View::SelectWordAt(Pos pos) {
    Pos from = 0;
    Pos to = 0;
    WordAt(*doc_, pos, &from, &to);
    SetSelection(from, to);
}

void View::SelectLines(int fromLine, int toLine) {
    const int last = doc_->LineCount() - 1;
    fromLine = std::clamp(fromLine, 0, last);
    toLine = std::clamp(toLine, 0, last);
    if (toLine >= fromLine)
        SetSelection(doc_->LineStart(fromLine), doc_->LineStart(toLine + 1));
    else
        SetSelection(doc_->LineStart(fromLine + 1), doc_->LineStart(toLine));
}

// Counts the leading blanks and tabs as characters, not as columns. A line of nothing but blanks
// gives its full length, an empty one 0.
int View::FirstNonBlank(int line) const {
    int col = 0;
    const int length = doc_->LineLength(line);
    doc_->ForEachRun(doc_->LineStart(line), length, [&](const char* p, int n) {
        for (int i = 0; i < n; ++i) {
            // Returning false ends the walk over the runs, so only the indent and one character
            // after it are looked at.
            if (p[i] != ' ' && p[i] != '\t') return false;
            ++col;
        }
        return true;
    });
    return col;
}

// Each case only works out the new caret; the lines after the switch store it, pull the anchor
// along unless extending, and renew or drop the kept x.
void View::MoveCaret(Move move, bool extend) {
    columnMode_ = false;
    Pos caret = sel_.caret;
    const int line = doc_->LineFromPos(caret);
    int keepX = -1;
    switch (move) {
        case Move::kLeft:
            // Without extending, a standing selection collapses to its near edge and the caret
            // makes no further step.
            if (!extend && !sel_.Empty()) {
                caret = sel_.Min();
            } else if (caret > 0) {
                // A step from a line start goes to the end of the line before, so the whole break
                // is crossed at once and the caret never stops between its characters.
                caret = caret == doc_->LineStart(line) ? doc_->LineEnd(line - 1) : caret - 1;
            }
            break;
        case Move::kRight:
            if (!extend && !sel_.Empty()) {
                caret = sel_.Max();
            } else if (caret < doc_->Length()) {
                caret = caret == doc_->LineEnd(line) ? doc_->LineStart(line + 1) : caret + 1;
            }
            break;
        case Move::kUp:
        case Move::kDown:
        case Move::kPageUp:
        case Move::kPageDown: {
            // The x of the first vertical move is kept through the following ones. A caret at x =
            // 80 that passes a line only 24 pixels wide stands at that line's end and returns to
            // 80 on the next long line.
            const int x = desiredX_ >= 0 ? desiredX_ : XOfPos(caret);
            keepX = x;
            const bool page = move == Move::kPageUp || move == Move::kPageDown;
            const int64_t step = page ? PageRows() : 1;
            const int64_t delta = (move == Move::kUp || move == Move::kPageUp) ? -step : step;
            const int64_t row = doc_->RowOfLine(line);
            // Vertical moves count rows, not lines, and are turned back into a line by LineOfRow.
            // The clamp lets a page move near either end stop at the first or last row.
            const int64_t target = std::clamp<int64_t>(row + delta, 0, doc_->RowCount() - 1);
            // The view scrolls by the same number of rows as the caret moves, so the caret keeps
            // its height in the window unless either of the two is clamped.
            if (page) SetTopRow(topRow() + delta);
            // On the first or last row there is nowhere further to go, and the caret keeps its
            // exact position instead of being snapped to x again.
            if (target != row) caret = PosAtX(doc_->LineOfRow(target), x);
            break;
        }
        case Move::kWordLeft: caret = WordLeft(*doc_, caret); break;
        case Move::kWordRight: caret = WordRight(*doc_, caret); break;
        case Move::kHome: {
            const Pos start = doc_->LineStart(line);
            const Pos text = start + FirstNonBlank(line);
            // With an indent of 4, a caret at character 10 goes to 4, then to 0, then to 4 again.
            // On a line of blanks the first stop is the line's end.
            caret = caret == text ? start : text;
            break;
        }
        case Move::kEnd: caret = doc_->LineEnd(line); break;
        case Move::kDocStart: caret = 0; break;
        case Move::kDocEnd: caret = doc_->Length(); break;
    }
    sel_.caret = caret;
    if (!extend) sel_.anchor = caret;
    // Still -1 after every move but the vertical ones, so a sideways move forgets the kept x.
    desiredX_ = keepX;
    doc_->BreakTyping();
}

// ---- column selection ----------------------------------------------------------------------------

void View::SyncColumnSelection() {
    const int last = doc_->LineCount() - 1;
    column_.anchorLine = std::clamp(column_.anchorLine, 0, last);
    column_.caretLine = std::clamp(column_.caretLine, 0, last);
    column_.anchorCol = std::clamp(column_.anchorCol, 0, kMaxColumn);
    column_.caretCol = std::clamp(column_.caretCol, 0, kMaxColumn);
    const int tab = metrics_.tabSize;
    sel_.anchor = PosAtColumn(*doc_, tab, column_.anchorLine, column_.anchorCol);
    sel_.caret = PosAtColumn(*doc_, tab, column_.caretLine, column_.caretCol);
}

void View::SetColumnBlock(const ColumnBlock& block) {
    column_ = block;
    columnMode_ = true;
    desiredX_ = -1;
    SyncColumnSelection();
    doc_->BreakTyping();
}

// Leaves an empty selection at the caret corner. The positions between the two corners include
// text outside the rectangle, so keeping them as a plain selection would let an edit remove too
// much.
void View::EndColumn() {
    if (!columnMode_) return;
    columnMode_ = false;
    sel_.anchor = sel_.caret;
}

// Columns count tabs as expanded, so the corners of a plain selection have to be converted from
// positions by ColumnOfPos.
ColumnBlock View::ColumnFromSelection() const {
    if (columnMode_) return column_;
    const int tab = metrics_.tabSize;
    ColumnBlock b;
    b.anchorLine = doc_->LineFromPos(sel_.anchor);
    b.anchorCol = ColumnOfPos(*doc_, tab, sel_.anchor);
    b.caretLine = doc_->LineFromPos(sel_.caret);
    b.caretCol = ColumnOfPos(*doc_, tab, sel_.caret);
    return b;
}

void View::MoveColumnCaret(Move move) {
    ColumnBlock b = ColumnFromSelection();
    const int64_t row = doc_->RowOfLine(b.caretLine);
    // Every move starts from the row the caret corner had on entry. Only the line changes here;
    // the column stays, even where the new line is shorter.
    auto toRow = [&](int64_t delta) {
        const int64_t target = std::clamp<int64_t>(row + delta, 0, doc_->RowCount() - 1);
        b.caretLine = doc_->LineOfRow(target);
    };
    switch (move) {
        case Move::kLeft: b.caretCol = std::max(0, b.caretCol - 1); break;
        // The corner may go past the end of the line, as far as kMaxColumn, which a plain caret
        // cannot do.
        case Move::kRight: b.caretCol = std::min(kMaxColumn, b.caretCol + 1); break;
        case Move::kUp: toRow(-1); break;
        case Move::kDown: toRow(1); break;
        case Move::kPageUp:
            toRow(-PageRows());
            SetTopRow(topRow() - PageRows());
            break;
        case Move::kPageDown:
            toRow(PageRows());
            SetTopRow(topRow() + PageRows());
            break;
        case Move::kHome: {
            // FirstNonBlank counts characters, so the position is turned into a column before it
            // is compared; an indent of one tab is 1 character but tabSize columns.
            const int text = ColumnOfPos(*doc_, metrics_.tabSize, doc_->LineStart(b.caretLine) + FirstNonBlank(b.caretLine));
            b.caretCol = b.caretCol == text ? 0 : text;
            break;
        }
        case Move::kEnd: b.caretCol = LineColumns(*doc_, metrics_.tabSize, b.caretLine); break;
        case Move::kWordLeft:
        case Move::kWordRight: {
            const Pos at = PosAtColumn(*doc_, metrics_.tabSize, b.caretLine, b.caretCol);
            const Pos to = move == Move::kWordLeft ? WordLeft(*doc_, at) : WordRight(*doc_, at);
            // A word step that would end on another line is dropped, so the corner stays in its
            // row.
            if (doc_->LineFromPos(to) == b.caretLine) b.caretCol = ColumnOfPos(*doc_, metrics_.tabSize, to);
            break;
        }
        case Move::kDocStart:
        // These move no corner, but the call below still turns a plain selection into a column
        // one.
        case Move::kDocEnd: break;
    }
    SetColumnBlock(b);
}

// The top line gives only the start and the bottom line only the end; the other half of each span
// is thrown away. The max keeps the range from running backwards.
Selection View::ReportedSelection() const {
    if (!columnMode_) return {sel_.Min(), sel_.Max()};
    const int tab = metrics_.tabSize;
    Pos from = 0;
    Pos to = 0;
    Pos ignored = 0;
    ColumnSpan(*doc_, tab, column_.Top(), column_.Left(), column_.Right(), &from, &ignored);
    ColumnSpan(*doc_, tab, column_.Bottom(), column_.Left(), column_.Right(), &ignored, &to);
    return {from, std::max(from, to)};
}

std::string View::ColumnText() const {
    return columnMode_ ? edit::ColumnText(*doc_, metrics_.tabSize, column_) : std::string();
}

void View::ColumnReplace(const std::vector<std::string>& pieces) {
    if (!columnMode_) return;
    // Taken before the edit, because each change to the document shifts sel_ through OnDocChange.
    const Selection before = sel_;
    // OnDocChange ends column mode on any edit made while this flag is off, and column_ is still
    // needed after the replacement.
    columnEditing_ = true;
    const ColumnEdit done = ReplaceColumns(*doc_, metrics_.tabSize, column_, pieces, before);
    columnEditing_ = false;
    if (done.uniform) {
        // The rectangle narrows to a column after the text on every line, where typing goes on.
        ColumnBlock b = column_;
        b.anchorCol = b.caretCol = done.column;
        SetColumnBlock(b);
    } else {
        // Without one common column for all lines there is no rectangle to go on with, so a plain
        // caret stands after the last replaced piece.
        columnMode_ = false;
        sel_ = {done.lastEnd, done.lastEnd};
    }
    // Comes last, so that the document receives the selection as it is after the edit, whichever
    // branch set it.
    doc_->SetSelectionAfter(sel_);
}

void View::ColumnBackspace() {
    if (!columnMode_) return;
    // A rectangle of no width is first widened by one column to the left: at column 5 it becomes
    // [4, 5). At column 0 there is nothing to the left and no edit is made.
    if (column_.Left() == column_.Right()) {
        if (column_.Left() == 0) return;
        column_.anchorCol = column_.caretCol = column_.Left() - 1;
        column_.caretCol += 1;
    }
    ColumnReplace({std::string()});
}

void View::ColumnDelete() {
    if (!columnMode_) return;
    if (column_.Left() == column_.Right()) column_.caretCol = column_.anchorCol + 1;
    ColumnReplace({std::string()});
}

void View::ColumnOverwrite(const std::string& text) {
    if (!columnMode_) return;
    if (column_.Left() == column_.Right()) column_.caretCol = column_.anchorCol + 1;
    ColumnReplace({text});
}

// Walks columns and pixels side by side, as they differ when character widths do. A tab fills up
// to the next stop: with tabSize 4, one at column 2 adds 2 columns. A column inside a tab gives
// the x after that tab.
int View::XOfColumn(int line, int col) const {
    line = std::clamp(line, 0, doc_->LineCount() - 1);
    const int tab = std::max(1, metrics_.tabSize);
    int x = 0;
    int cur = 0;
    bool reached = false;
    doc_->ForEachRun(doc_->LineStart(line), doc_->LineLength(line), [&](const char* p, int n) {
        for (int i = 0; i < n; ++i) {
            if (cur >= col) {
                reached = true;
                return false;
            }
            cur += p[i] == '\t' ? tab - cur % tab : 1;
            x += metrics_.Advance(static_cast<unsigned char>(p[i]), x);
        }
        return true;
    });
    if (reached || cur >= col) return x;
    // Beyond the text each missing column counts as one blank: text ending at column 10 puts
    // column 13 three blanks further right.
    return x + (col - cur) * metrics_.widths[' '];
}

int View::ColumnAtX(int line, int x) const {
    line = std::clamp(line, 0, doc_->LineCount() - 1);
    const int tab = std::max(1, metrics_.tabSize);
    int cur = 0;
    int px = 0;
    bool found = false;
    doc_->ForEachRun(doc_->LineStart(line), doc_->LineLength(line), [&](const char* p, int n) {
        for (int i = 0; i < n; ++i) {
            const int w = metrics_.Advance(static_cast<unsigned char>(p[i]), px);
            // The nearer edge of a character wins. One 8 pixels wide at px = 40 answers its own
            // column for x below 44 and the next one from 44 on.
            if (x < px + (w + 1) / 2) {
                found = true;
                return false;
            }
            cur += p[i] == '\t' ? tab - cur % tab : 1;
            px += w;
        }
        return true;
    });
    if (found || x <= px) return cur;
    const int space = std::max(1, metrics_.widths[' ']);
    // Past the text the distance is rounded to whole blanks: 12 pixels at a blank width of 8 give
    // (12 + 4) / 8 = 2 columns.
    return std::min(kMaxColumn, cur + (x - px + space / 2) / space);
}

bool View::CaretPoint(int* x, int* y) const {
    if (!columnMode_) return PointOfPos(sel_.caret, x, y);
    // Called for y and for the shown-row test. Its x belongs to the clamped position in the text
    // and is replaced by that of the real column.
    if (!PointOfPos(sel_.caret, x, y)) return false;
    *x = XOfColumn(column_.caretLine, column_.caretCol) - xOffset_;
    return true;
}

// ---- geometry ------------------------------------------------------------------------------------

void View::SetMetrics(const TextMetrics& m) {
    metrics_ = m;
    // Line height and tab size are used as divisors, so neither may be below 1.
    if (metrics_.lineHeight < 1) metrics_.lineHeight = 1;
    if (metrics_.tabSize < 1) metrics_.tabSize = 1;
    // The old maximum was measured with the previous widths; it grows again as lines are painted
    // or scrolled to.
    widest_ = 0;
}

void View::SetTextArea(int width, int height) {
    textWidth_ = std::max(1, width);
    textHeight_ = std::max(1, height);
}

int View::PageRows() const { return std::max(1, textHeight_ / metrics_.lineHeight); }

// The last page is kept full: 100 rows with 18 to a page stop at top row 82. A text shorter than a
// page does not scroll.
int64_t View::MaxTopRow() const { return std::max<int64_t>(0, doc_->RowCount() - PageRows()); }

void View::SetTopRow(int64_t row) {
    topRow_ = std::clamp<int64_t>(row, 0, MaxTopRow());
}

// ScrollWidth never answers less than the present offset plus the text width, so the present
// offset always lies within this limit.
void View::SetXOffset(int x) { xOffset_ = std::clamp(x, 0, std::max(0, ScrollWidth() - textWidth_)); }

int View::XOfPos(Pos pos) const {
    pos = doc_->ClampPos(pos);
    const int line = doc_->LineFromPos(pos);
    const Pos start = doc_->LineStart(line);
    int x = 0;
    doc_->ForEachRun(start, pos - start, [&](const char* p, int n) {
        // The advance depends on the x reached so far because of tabs: with blanks of 8 and
        // tabSize 3, a tab at x = 8 takes 24 - 8 = 16 pixels. This is why the walk has to begin at
        // the line's start.
        for (int i = 0; i < n; ++i) x += metrics_.Advance(static_cast<unsigned char>(p[i]), x);
        return true;
    });
    return x;
}

Pos View::PosAtX(int line, int x) const {
    line = std::clamp(line, 0, doc_->LineCount() - 1);
    const Pos start = doc_->LineStart(line);
    const int length = doc_->LineLength(line);
    Pos pos = start;
    int cur = 0;
    bool found = false;
    doc_->ForEachRun(start, length, [&](const char* p, int n) {
        for (int i = 0; i < n; ++i) {
            const int w = metrics_.Advance(static_cast<unsigned char>(p[i]), cur);
            if (x < cur + (w + 1) / 2) {
                found = true;
                return false;
            }
            cur += w;
            ++pos;
        }
        return true;
    });
    // An x to the right of the text gives the line's end, before its break.
    return found ? pos : start + length;
}

Pos View::PosFromPoint(int x, int y) const {
    const int64_t rows = doc_->RowCount();
    // A negative y leads to rows above the top one, and a y below the area to rows further down,
    // so a point outside the window still finds its text until the clamp stops it at either end.
    int64_t row = topRow_ + FloorDiv(y, metrics_.lineHeight);
    row = std::clamp<int64_t>(row, 0, std::max<int64_t>(0, rows - 1));
    return PosAtX(doc_->LineOfRow(row), x + xOffset_);
}

bool View::PointOfPos(Pos pos, int* x, int* y) const {
    pos = doc_->ClampPos(pos);
    const int line = doc_->LineFromPos(pos);
    // On false neither x nor y has been written.
    if (doc_->Line(line).data.flags & kLineHidden) return false;
    const int64_t row = doc_->RowOfLine(line);
    *y = static_cast<int>((row - topRow_) * metrics_.lineHeight);
    *x = XOfPos(pos) - xOffset_;
    return true;
}

int View::MeasureLine(int line) const {
    const int length = doc_->LineLength(line);
    if (length > kMeasureLimit) {
        int widest = 0;
        for (int w : metrics_.widths) widest = std::max(widest, w);
        // The product is taken in 64 bits and capped at 1 << 30 so that it fits an int even for an
        // enormous line.
        return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(length) * widest, 1 << 30));
    }
    return XOfPos(doc_->LineEnd(line));
}

void View::NoteWidth(int line) { widest_ = std::max(widest_, MeasureLine(line)); }

int View::ScrollWidth() const {
    // A little room past the widest line, so its end is not hidden under the edge.
    return std::max(widest_ + 4 * metrics_.widths[' '], xOffset_ + textWidth_);
}

// Scrolls only as far as needed vertically: a caret above goes to the top row, one below to the
// last whole row, so row 30 with 18 to a page gives top row 13.
bool View::ScrollToCaret() {
    const int64_t oldTop = topRow_;
    const int oldX = xOffset_;
    const int line = CaretLine();
    if (!(doc_->Line(line).data.flags & kLineHidden)) {
        const int64_t row = doc_->RowOfLine(line);
        const int page = PageRows();
        if (row < topRow_)
            SetTopRow(row);
        else if (row >= topRow_ + page)
            SetTopRow(row - page + 1);
    }
    // One pass over the line gives the caret's x and the line's width.
    const Pos start = doc_->LineStart(line);
    const int length = doc_->LineLength(line);
    const Pos caretCol = sel_.caret - start;
    int x = 0;
    int caretX = 0;
    if (length <= kMeasureLimit) {
        Pos col = 0;
        doc_->ForEachRun(start, length, [&](const char* p, int n) {
            for (int i = 0; i < n; ++i, ++col) {
                if (col == caretCol) caretX = x;
                x += metrics_.Advance(static_cast<unsigned char>(p[i]), x);
            }
            return true;
        });
        // The walk visits characters only, so a caret at the line's end has not been met by it.
        if (caretCol >= length) caretX = x;
        widest_ = std::max(widest_, x);
    } else {
        NoteWidth(line);
        caretX = XOfPos(sel_.caret);
    }
    const int caretWidth = 2;
    // Horizontally the view jumps so that a quarter of its width lies beyond the caret, which
    // saves scrolling on every keystroke. With a width of 400 and an offset of 0, a caret at 500
    // gives 502 - 400 + 100 = 202.
    if (caretX < xOffset_)
        xOffset_ = std::max(0, caretX - textWidth_ / 4);
    else if (caretX + caretWidth > xOffset_ + textWidth_)
        xOffset_ = caretX + caretWidth - textWidth_ + textWidth_ / 4;
    return topRow_ != oldTop || xOffset_ != oldX;
}

// ---- editing -------------------------------------------------------------------------------------

Pos View::ReplaceSelection(std::string_view text, UndoMode mode, Typing typing) {
    EndColumn();  // a plain edit never spans the corners of a column selection
    EditRequest r;
    r.from = sel_.Min();
    r.to = sel_.Max();
    r.text = text;
    r.before = sel_;
    r.mode = mode;
    r.typing = typing;
    const Pos end = doc_->Replace(r);
    // Replaces the selection that OnDocChange shifted during the edit: there a caret at the place
    // of an insertion stays before the new text, while here it has to stand after it.
    sel_ = {end, end};
    desiredX_ = -1;
    doc_->SetSelectionAfter(sel_);
    return end;
}

void View::TypeChar(char c, bool overwrite, bool expandTabs) {
    EndColumn();
    if (c == '\t' && expandTabs) {
        const int line = CaretLine();
        const Pos start = doc_->LineStart(line);
        int col = 0;
        doc_->ForEachRun(start, sel_.Min() - start, [&](const char* p, int n) {
            for (int i = 0; i < n; ++i) col = p[i] == '\t' ? (col / metrics_.tabSize + 1) * metrics_.tabSize : col + 1;
            return true;
        });
        // With tabSize 3 and col 4 this makes 3 - 1 = 2 blanks; on a tab stop it makes a full 3,
        // never none.
        const std::string blanks(static_cast<size_t>(metrics_.tabSize - col % metrics_.tabSize), ' ');
        ReplaceSelection(blanks, UndoMode::kRecord, Typing::kChar);
        return;
    }
    EditRequest r;
    r.from = sel_.Min();
    r.to = sel_.Max();
    r.before = sel_;
    r.typing = Typing::kChar;
    // The request holds only a view of this array, which therefore has to live until Replace
    // returns.
    const char text[1] = {c};
    r.text = std::string_view(text, 1);
    // Overwrite takes the character at the caret, never the line break.
    if (overwrite && sel_.Empty() && sel_.caret < doc_->LineEnd(CaretLine())) r.to = sel_.caret + 1;
    const Pos end = doc_->Replace(r);
    sel_ = {end, end};
    desiredX_ = -1;
    doc_->SetSelectionAfter(sel_);
}

void View::TypeBreak() { ReplaceSelection("\r\n", UndoMode::kRecord, Typing::kChar); }

void View::Backspace() {
    EndColumn();
    if (!sel_.Empty()) {
        ReplaceSelection({}, UndoMode::kRecord);
        return;
    }
    const Pos caret = sel_.caret;
    if (caret == 0) return;
    const int line = CaretLine();
    // At a line start the range covers the whole break before it, however many characters that
    // has, and so joins the two lines.
    const Pos from = caret == doc_->LineStart(line) ? doc_->LineEnd(line - 1) : caret - 1;
    EditRequest r;
    r.from = from;
    r.to = caret;
    r.before = sel_;
    r.typing = Typing::kBackspace;
    const Pos end = doc_->Replace(r);
    sel_ = {end, end};
    desiredX_ = -1;
    doc_->SetSelectionAfter(sel_);
}

void View::DeleteForward() {
    EndColumn();
    if (!sel_.Empty()) {
        ReplaceSelection({}, UndoMode::kRecord);
        return;
    }
    const Pos caret = sel_.caret;
    if (caret >= doc_->Length()) return;
    const int line = CaretLine();
    // At a line's end the whole break is taken, which joins the next line to this one.
    const Pos to = caret == doc_->LineEnd(line) ? doc_->LineStart(line + 1) : caret + 1;
    EditRequest r;
    r.from = caret;
    r.to = to;
    r.before = sel_;
    r.typing = Typing::kDelete;
    const Pos end = doc_->Replace(r);
    sel_ = {end, end};
    desiredX_ = -1;
    doc_->SetSelectionAfter(sel_);
}

void View::DeleteWordLeft() {
    EndColumn();
    // The word is first selected and then deleted as a selection; a standing selection is deleted
    // as it is, without growing to a word.
    if (sel_.Empty()) sel_.anchor = WordLeft(*doc_, sel_.caret);
    ReplaceSelection({}, UndoMode::kRecord);
}

void View::DeleteWordRight() {
    EndColumn();
    if (sel_.Empty()) sel_.anchor = WordRight(*doc_, sel_.caret);
    ReplaceSelection({}, UndoMode::kRecord);
}

bool View::Undo() {
    Selection s;
    // When there is nothing to undo the selection and the kept x stay as they were.
    if (!doc_->Undo(&s)) return false;
    sel_ = s;
    desiredX_ = -1;
    return true;
}

bool View::Redo() {
    Selection s;
    if (!doc_->Redo(&s)) return false;
    sel_ = s;
    desiredX_ = -1;
    return true;
}

// ---- painting ------------------------------------------------------------------------------------

void View::PlanRow(int64_t row, int xFrom, int xTo, RowPlan& out) const {
    // The plan is emptied but its buffers are reused, so one RowPlan can serve row after row; for
    // a row outside the document it stays empty and invalid.
    out.valid = false;
    out.chars.clear();
    out.advances.clear();
    out.offsets.clear();
    out.runs.clear();
    out.selFrom = out.selTo = 0;
    out.endX = 0;
    if (row < 0 || row >= doc_->RowCount()) return;
    const int line = doc_->LineOfRow(row);
    out.valid = true;
    out.line = line;
    const Pos start = doc_->LineStart(line);
    const LineRecord rec = doc_->Line(line);
    const Pos end = start + rec.length;
    // A column selection selects the characters of the line that overlap its columns.
    const bool inColumn = columnMode_ && !hideSelection_ && line >= column_.Top() && line <= column_.Bottom();
    Pos selMin = hideSelection_ ? 0 : sel_.Min();
    Pos selMax = hideSelection_ ? 0 : sel_.Max();
    // In column mode the positions between the corners do not describe what is selected, so the
    // range is taken anew for this line and stays empty outside the rectangle.
    if (columnMode_) {
        selMin = selMax = 0;
        if (inColumn) ColumnSpan(*doc_, metrics_.tabSize, line, column_.Left(), column_.Right(), &selMin, &selMax);
    }
    int x = 0;
    int runEnd = -1;
    Pos pos = start;
    int selFromX = -1;
    int selToX = -1;
    bool stopped = false;
    doc_->ForEachRun(start, rec.length, [&](const char* p, int n) {
        for (int i = 0; i < n; ++i, ++pos) {
            // Nothing right of xTo is drawn, so a long line costs no more than the part up to
            // there. A selection edge beyond it keeps its -1.
            if (x >= xTo) {
                stopped = true;
                return false;
            }
            if (pos == selMin) selFromX = x;
            if (pos == selMax) selToX = x;
            const unsigned char c = static_cast<unsigned char>(p[i]);
            const int w = metrics_.Advance(c, x);
            // Characters left of xFrom are left out but still add to x, on which later tab stops
            // depend. One that is partly visible is kept whole.
            if (x + w > xFrom && c != '\t') {
                const RowPlan::Style style = (pos >= selMin && pos < selMax) ? RowPlan::kSelected : RowPlan::kNormal;
                // A tab puts no character into the plan but moves x on, so runEnd no longer
                // matches and the text after it starts a new run at its own x.
                if (out.runs.empty() || out.runs.back().style != style || runEnd != x) {
                    RowPlan::Run run;
                    run.x = x;
                    run.first = static_cast<int>(out.chars.size());
                    run.style = style;
                    out.runs.push_back(run);
                }
                out.chars.push_back(static_cast<char>(c));
                out.advances.push_back(w);
                out.offsets.push_back(static_cast<int>(pos - start));
                ++out.runs.back().count;
                runEnd = x + w;
            }
            x += w;
        }
        return true;
    });
    out.endX = x;
    if (!stopped) {
        // The end of the line is a position too, but the loop sees only characters, so an edge
        // standing there is caught here.
        if (pos == selMin) selFromX = x;
        if (pos == selMax) selToX = x;
        // Only a line walked to its end has a known width; a stopped one would count merely the
        // visible part.
        if (rec.length <= kMeasureLimit) widest_ = std::max(widest_, x);
    }
    if (inColumn) {
        // The rectangle is drawn past the line's end too; one of no width still shows as a thin bar
        // on each of its lines, where the typing goes.
        out.selFrom = XOfColumn(line, column_.Left());
        out.selTo = column_.Right() > column_.Left() ? XOfColumn(line, column_.Right()) : out.selFrom + 2;
    } else if (selMax > selMin) {
        // The break counts as selected when the selection goes on past the line's text. It is
        // drawn one blank wide, so that selected empty lines can be seen as well.
        const bool breakSelected = rec.brk != Break::kNone && selMin <= end && selMax > end;
        const bool textSelected = selMin < end && selMax > start;
        if (breakSelected || textSelected) {
            const int stopX = stopped ? xTo : x;
            // A selection that began on an earlier line starts at 0. An edge that was not met lies
            // right of the planned part and is drawn at its limit.
            out.selFrom = selMin <= start ? 0 : (selFromX >= 0 ? selFromX : stopX);
            if (selMax > end)
                out.selTo = stopX + (breakSelected && !stopped ? metrics_.widths[' '] : 0);
            else
                out.selTo = selToX >= 0 ? selToX : stopX;
        }
    }
}

// ---- document changes ----------------------------------------------------------------------------

void View::OnDocChange(const DocChange& c) {
    if (!columnEditing_) columnMode_ = false;
    // With pos 10, removed 3 and inserted 5, position 10 stays, 12 lay in the removed text and
    // becomes 10, and 20 becomes 22. An insertion exactly at the caret leaves the caret before it.
    auto adjust = [&](Pos p) {
        if (p <= c.pos) return p;
        if (p >= c.pos + c.removed) return p - c.removed + c.inserted;
        return c.pos;
    };
    sel_.anchor = adjust(sel_.anchor);
    sel_.caret = adjust(sel_.caret);
    if (c.linesInserted != c.linesRemoved && doc_->RowCount() > 0) {
        // The top row keeps showing the same text when lines come or go above it.
        const int64_t changeRow = doc_->RowOfLine(c.line);
        // A change in the top row itself or below it leaves the scroll position alone.
        if (changeRow < topRow_) topRow_ += c.linesInserted - c.linesRemoved;
    }
    // Also needed when no lines went above: removing lines below can leave fewer rows than the old
    // top row assumes.
    topRow_ = std::clamp<int64_t>(topRow_, 0, MaxTopRow());
}

// Positions and widths of the old text mean nothing in the new one, so the view starts again at
// the top left; metrics and window size stay.
void View::OnDocReset() {
    columnMode_ = false;
    sel_ = {};
    desiredX_ = -1;
    topRow_ = 0;
    xOffset_ = 0;
    widest_ = 0;
}

}  // namespace corvane::controls::edit
