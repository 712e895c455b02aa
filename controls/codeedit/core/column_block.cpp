// Column selections: columns of lines, the rectangle's text and the edits made on each of its lines.
#include "codeedit/core/column_block.h"

#include <algorithm>

namespace corvane::controls::edit {
namespace {

// A tab reaches to the next multiple of `tabSize`: with stops of 4 it is 3 wide at column 5 and 4
// wide at column 8. `tabSize` must be at least 1 here, or the remainder divides by zero, so the
// callers clamp it first.
int Advance(char c, int col, int tabSize) { return c == '\t' ? tabSize - col % tabSize : 1; }

// A tab that covers `col` past its first column becomes the blanks it stands for.
void SplitTabAt(Document& doc, int tabSize, int line, int col, const Selection& before) {
    // The covering lookup finds the tab that starts left of `col`; the plain one would step over
    // it to the next character.
    const Pos at = PosAtColumn(doc, tabSize, line, col, true);
    if (at >= doc.LineEnd(line) || doc.Text(at, 1) != "\t") return;
    const int start = ColumnOfPos(doc, tabSize, at);
    // A tab that starts right at `col` is not cut by the edge and stays a tab.
    if (start >= col) return;
    // With stops of 4, the tab in "\tx" covers columns 0 to 3; for `col` 2 it becomes four blanks,
    // so "x" stays at column 4 and a position now exists at column 2.
    const std::string blanks(static_cast<size_t>(Advance('\t', start, std::max(1, tabSize))), ' ');
    EditRequest r;
    r.from = at;
    r.to = at + 1;
    r.text = blanks;
    r.before = before;
    doc.Replace(r);
}

}  // namespace

int TextColumns(std::string_view text, int tabSize, int col) {
    tabSize = std::max(1, tabSize);
    const int start = col;
    // The width depends on the running column, so the start matters: with stops of 4 a lone tab
    // takes 4 columns from column 0 but 1 from column 3.
    for (char c : text) col += Advance(c, col, tabSize);
    return col - start;
}

int ColumnOfPos(const Document& doc, int tabSize, Pos pos) {
    tabSize = std::max(1, tabSize);
    pos = doc.ClampPos(pos);
    const Pos start = doc.LineStart(doc.LineFromPos(pos));
    int col = 0;
    doc.ForEachRun(start, pos - start, [&](const char* p, int n) {
        for (int i = 0; i < n; ++i) col += Advance(p[i], col, tabSize);
        // Counting ends once a run takes the column to 2^29, so a huge line yields a partial width
        // instead of going on toward the int limit.
        return col < (1 << 29);
    });
    return col;
}

int LineColumns(const Document& doc, int tabSize, int line) {
    if (line < 0 || line >= doc.LineCount()) return 0;
    return ColumnOfPos(doc, tabSize, doc.LineEnd(line));
}

Pos PosAtColumn(const Document& doc, int tabSize, int line, int col, bool covering) {
    tabSize = std::max(1, tabSize);
    line = std::clamp(line, 0, doc.LineCount() - 1);
    const Pos start = doc.LineStart(line);
    const int length = doc.LineLength(line);
    Pos pos = start;
    int cur = 0;
    bool found = false;
    doc.ForEachRun(start, length, [&](const char* p, int n) {
        for (int i = 0; i < n; ++i) {
            const int next = cur + Advance(p[i], cur, tabSize);
            // With stops of 4 in "a\tb" the tab covers columns 1 to 3. Asked for column 2, the
            // plain search passes the tab and stops at "b" (column 4), while the covering one
            // stops at the tab, whose end 4 lies past 2.
            if (cur >= col || (covering && next > col)) {
                found = true;
                return false;
            }
            cur = next;
            ++pos;
        }
        return true;
    });
    return found ? pos : start + length;
}

// The left edge is looked up as covering and the right one is not, so a tab cut by either edge
// falls inside the range. A rectangle without width gives an empty range, an insertion point. The
// `max` keeps the range from running backwards.
void ColumnSpan(const Document& doc, int tabSize, int line, int left, int right, Pos* from, Pos* to) {
    *from = PosAtColumn(doc, tabSize, line, left, right > left);
    *to = right > left ? std::max(*from, PosAtColumn(doc, tabSize, line, right)) : *from;
}

std::vector<int> ColumnLines(const Document& doc, const ColumnBlock& block) {
    std::vector<int> lines;
    const int top = std::max(0, block.Top());
    const int bottom = std::min(doc.LineCount() - 1, block.Bottom());
    if (bottom < top) return lines;
    lines.reserve(static_cast<size_t>(bottom - top + 1));
    doc.ForEachLine(top, bottom - top + 1, [&](int line, const LineRecord& r) {
        if (!(r.data.flags & kLineHidden)) lines.push_back(line);
        return true;
    });
    return lines;
}

std::string ColumnText(const Document& doc, int tabSize, const ColumnBlock& block, bool splitTabs) {
    tabSize = std::max(1, tabSize);
    const int left = block.Left();
    const int right = block.Right();
    std::string out;
    bool first = true;
    for (int line : ColumnLines(doc, block)) {
        // The break goes before every line but the first, so a line too short to reach the
        // rectangle still yields an empty piece and the rows stay aligned when pasted.
        if (!first) out += "\r\n";
        first = false;
        Pos from = 0;
        Pos to = 0;
        ColumnSpan(doc, tabSize, line, left, right, &from, &to);
        const std::string part = doc.Text(from, to - from);
        if (!splitTabs || part.find('\t') == std::string::npos) {
            out += part;
            continue;
        }
        // `from` may be a tab that starts left of the rectangle, so counting begins at its real
        // column and not at `left`.
        int col = ColumnOfPos(doc, tabSize, from);
        for (char c : part) {
            const int next = col + Advance(c, col, tabSize);
            // Only a cut tab turns into blanks, as many as lie inside the rectangle. With stops of
            // 4 and columns 2 to 6, a tab at column 0 ends at 4 and gives min(4, 6) - max(0, 2) =
            // 2 blanks.
            if (c == '\t' && (col < left || next > right))
                out.append(static_cast<size_t>(std::max(0, std::min(next, right) - std::max(col, left))), ' ');
            else
                out += c;
            col = next;
        }
    }
    return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
    // Starting with one piece means an empty text gives one empty piece, and "a\r\n" gives "a" and
    // "".
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

// Works down a list of line numbers gathered up front and looks up positions afresh on each line,
// so text growing on one line does not upset the next. The pieces must hold no line breaks, since
// a break would shift the lines still to come.
ColumnEdit ReplaceColumns(Document& doc, int tabSize, const ColumnBlock& block, const std::vector<std::string>& pieces,
                          const Selection& before) {
    ColumnEdit result;
    result.column = block.Left();
    if (pieces.empty() || doc.LineCount() == 0) return result;
    std::vector<int> lines = ColumnLines(doc, block);
    if (lines.empty()) return result;
    const bool one = pieces.size() == 1;
    const bool paired = pieces.size() == lines.size();
    result.uniform = one || std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) { return p == pieces[0]; });
    // The group opens only after the early returns, so each BeginGroup here meets its EndGroup.
    doc.BeginGroup();
    // A block paste of more pieces than lines runs on down the lines below the rectangle.
    while (!one && lines.size() < pieces.size()) {
        const int next = lines.back() + 1;
        // A break added at the very end of the document creates the line `next` refers to.
        if (next >= doc.LineCount()) {
            EditRequest r;
            r.from = r.to = doc.Length();
            r.text = "\r\n";
            r.before = before;
            doc.Replace(r);
        }
        lines.push_back(next);
    }
    const int left = block.Left();
    const int right = block.Right();
    const bool caretShown = std::find(lines.begin(), lines.end(), block.caretLine) != lines.end();
    // When the caret's line is not among the edited ones, for example because it is folded away,
    // the first line supplies the resulting column.
    const int caretLine = caretShown ? block.caretLine : lines.front();
    for (size_t k = 0; k < lines.size(); ++k) {
        const int line = lines[k];
        // With fewer pieces than lines, the remaining lines get an empty piece: their columns are
        // removed and nothing is put in.
        const std::string& piece = one ? pieces[0] : (paired || k < pieces.size() ? pieces[k] : std::string());
        const bool inside = line >= block.Top() && line <= block.Bottom();
        // Lines below the rectangle only receive text at the left column; nothing of theirs is
        // removed.
        const int lineRight = inside ? right : left;
        if (lineRight > left || !piece.empty()) {
            // Splitting leaves every column of the line where it was, so the order does not matter.
            SplitTabAt(doc, tabSize, line, left, before);
            if (lineRight > left) SplitTabAt(doc, tabSize, line, lineRight, before);
        }
        Pos from = 0;
        Pos to = 0;
        ColumnSpan(doc, tabSize, line, left, lineRight, &from, &to);
        const int fromCol = ColumnOfPos(doc, tabSize, from);
        std::string text;
        int startCol = fromCol;
        // The line ends short of the rectangle. If it is 3 columns wide and `left` is 6, three
        // blanks go in before the piece, and "ab" then ends at column 8.
        if (fromCol < left && from == doc.LineEnd(line)) {
            if (piece.empty()) continue;  // nothing to take from a line that ends before the rectangle
            text.assign(static_cast<size_t>(left - fromCol), ' ');
            startCol = left;
        }
        text += piece;
        if (text.empty() && from == to) continue;
        EditRequest r;
        r.from = from;
        r.to = to;
        r.text = text;
        r.before = before;
        const Pos end = doc.Replace(r);
        result.lastEnd = end;
        // Measured from where the piece itself begins, after any padding, because tabs in it widen
        // according to their column.
        if (line == caretLine) result.column = startCol + TextColumns(piece, tabSize, startCol);
    }
    doc.EndGroup();
    return result;
}

}  // namespace corvane::controls::edit
