// Column (block) selections: a rectangle of display columns over a run of lines, as code editors let
// a user select with Alt held. Columns count characters with tabs expanded to their stops, and may lie
// past a line's end (the rectangle is drawn there, typing pads the line with blanks to reach it).
// Lines folded away inside the rectangle take no part: they are not shown, so nothing of them is
// copied or changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "codeedit/core/document.h"

namespace corvane::controls::edit {

struct ColumnBlock {
    int anchorLine = 0;
    int anchorCol = 0;
    int caretLine = 0;
    int caretCol = 0;
    int Top() const { return anchorLine < caretLine ? anchorLine : caretLine; }
    int Bottom() const { return anchorLine < caretLine ? caretLine : anchorLine; }
    int Left() const { return anchorCol < caretCol ? anchorCol : caretCol; }
    int Right() const { return anchorCol < caretCol ? caretCol : anchorCol; }
    bool operator==(const ColumnBlock& o) const {
        return anchorLine == o.anchorLine && anchorCol == o.anchorCol && caretLine == o.caretLine &&
               caretCol == o.caretCol;
    }
};

// Columns a rectangle may reach past the line ends; keeps a held key from growing lines without end.
inline constexpr int kMaxColumn = 4096;

// The display column where the character at `pos` starts (its line's width for the line end).
int ColumnOfPos(const Document& doc, int tabSize, Pos pos);
// The width of a line in columns.
int LineColumns(const Document& doc, int tabSize, int line);
// The first position of the line whose character starts at `col` or later (the line end when none).
// With `covering`, the character that covers `col` counts too (a tab that spans it).
Pos PosAtColumn(const Document& doc, int tabSize, int line, int col, bool covering = false);
// The columns a text takes when it starts at `col`.
int TextColumns(std::string_view text, int tabSize, int col);

// The characters of [left, right) on one line: a character counts when it overlaps the span.
void ColumnSpan(const Document& doc, int tabSize, int line, int left, int right, Pos* from, Pos* to);

// The rectangle's text: the part of every shown line, joined by CR LF. Without `splitTabs` a cut tab
// is taken whole, which keeps the text no longer than the document range between the corners.
std::string ColumnText(const Document& doc, int tabSize, const ColumnBlock& block, bool splitTabs = true);

// The shown lines of the rectangle, top to bottom.
std::vector<int> ColumnLines(const Document& doc, const ColumnBlock& block);

// Replaces the rectangle's columns on each of its lines, as one undo step. One piece goes to every
// line (typing, deleting with ""); as many pieces as lines go one to a line; any other number goes
// one to a line from the top line down, past the rectangle onto the following lines when there are
// more pieces (a block paste), lines added at the end as needed. A line shorter than the left column
// is padded with blanks when it receives text. Answers the column after the inserted text of the
// caret line, which is where the typing goes on. Tabs that the rectangle's edges cut on a line that
// changes become blanks first, in the same undo step.
struct ColumnEdit {
    int column = 0;
    bool uniform = true;  // every line got the same text: the edit can go on as a column
    Pos lastEnd = 0;      // after the text of the last line that got one
};
ColumnEdit ReplaceColumns(Document& doc, int tabSize, const ColumnBlock& block, const std::vector<std::string>& pieces,
                          const Selection& before);

// Splits a text at its line breaks (CR LF, LF, CR) into pieces for ReplaceColumns.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace corvane::controls::edit
