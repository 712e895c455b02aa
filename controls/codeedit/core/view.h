// One view of a document (an edit surface): its selection, scroll position and the geometry of its
// text, and what the keys do to them. Knows no window: the window layer gives it the font's widths
// and its size, and draws what PlanRow says.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codeedit/core/column_block.h"
#include "codeedit/core/document.h"

namespace corvane::controls::edit {

struct TextMetrics {
    int lineHeight = 16;
    std::array<int, 256> widths{};  // advance of each character code in pixels
    int tabSize = 3;                // tab stops every tabSize blanks

    TextMetrics() { widths.fill(8); }
    int TabWidth() const { return std::max(1, tabSize * widths[' ']); }
    int Advance(unsigned char c, int x) const { return c == '\t' ? TabWidth() - x % TabWidth() : widths[c]; }
};

enum class Move {
    kLeft,
    kRight,
    kUp,
    kDown,
    kWordLeft,
    kWordRight,
    kHome,  // smart: first non-blank, then the line start
    kEnd,
    kPageUp,
    kPageDown,
    kDocStart,
    kDocEnd,
};

// What to draw for one row: the visible characters with their advances, cut into runs of one style
// at the selection's edges and at tabs, and the span of the selection's background.
struct RowPlan {
    enum Style : uint8_t { kNormal = 0, kSelected = 1 };
    struct Run {
        int x = 0;       // text coordinates: from the line's start, before scrolling
        int first = 0;   // index into chars
        int count = 0;
        Style style = kNormal;
    };
    bool valid = false;  // false below the last line
    int line = 0;
    std::string chars;
    std::vector<int> advances;  // one per character in chars
    std::vector<int> offsets;   // one per character in chars: its index in the line (for colouring)
    std::vector<Run> runs;
    int selFrom = 0;  // selection background [selFrom, selTo) in text coordinates; empty when equal
    int selTo = 0;
    int endX = 0;     // where the line's text ends (or where the plan stopped)
};

class View : public DocumentObserver {
public:
    explicit View(Document& doc);
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Document& doc() { return *doc_; }
    const Document& doc() const { return *doc_; }

    // ---- selection ----
    const Selection& sel() const { return sel_; }
    // Clamps both ends; a user's move ends the typing run of the undo history.
    void SetSelection(Pos anchor, Pos caret);
    void SelectWordAt(Pos pos);
    void SelectLines(int fromLine, int toLine);  // whole lines with their breaks, caret at the end
    int CaretLine() const { return doc_->LineFromPos(sel_.caret); }
    void MoveCaret(Move move, bool extend);
    bool hideSelection() const { return hideSelection_; }
    void set_hideSelection(bool h) { hideSelection_ = h; }

    // ---- column (block) selection ----
    // While a column selection stands, sel() holds the positions of its anchor and caret corners
    // (clamped to their lines); every other way of setting the selection ends it, as does any edit
    // of the text that the column operations below did not make.
    bool columnMode() const { return columnMode_; }
    const ColumnBlock& column() const { return column_; }
    void SetColumnBlock(const ColumnBlock& block);
    void EndColumn();
    // Alt+Shift with a move key: the caret corner moves (a plain selection becomes a column one).
    void MoveColumnCaret(Move move);
    // The corner a column selection starts from: the anchor of the present selection.
    ColumnBlock ColumnFromSelection() const;
    // The selection as the edit messages report it: a column selection from its top left to its
    // bottom right character.
    Selection ReportedSelection() const;
    std::string ColumnText() const;
    // Typing, pasting and deleting on each line of the column selection, one undo step each.
    void ColumnReplace(const std::vector<std::string>& pieces);
    void ColumnBackspace();
    void ColumnDelete();
    // Typing in overwrite mode: over a rectangle of no width the text takes the place of the
    // character at its column on each line; a wider one it replaces as ColumnReplace does.
    void ColumnOverwrite(const std::string& text);
    // The column at a point of a line (text coordinates), past the line's end by blanks' widths.
    int ColumnAtX(int line, int x) const;
    int XOfColumn(int line, int col) const;
    // The caret's point relative to the text area (scroll applied); a column selection's caret stands
    // at its column, which may lie past the line's end. False when its row is not a shown one.
    bool CaretPoint(int* x, int* y) const;

    // ---- geometry: text coordinates run from the line start (x) and the first row (y) ----
    void SetMetrics(const TextMetrics& m);
    const TextMetrics& metrics() const { return metrics_; }
    void SetTextArea(int width, int height);  // the part of the window that shows text
    int textWidth() const { return textWidth_; }
    int textHeight() const { return textHeight_; }
    int PageRows() const;  // whole rows that fit, at least 1
    int64_t topRow() const { return topRow_; }
    int64_t MaxTopRow() const;
    void SetTopRow(int64_t row);
    int xOffset() const { return xOffset_; }
    void SetXOffset(int x);
    int XOfPos(Pos pos) const;
    Pos PosAtX(int line, int x) const;
    // Window point relative to the text area's top left (scroll applied) to a position.
    Pos PosFromPoint(int x, int y) const;
    // The point of a position relative to the text area (scroll applied); false when its row is
    // not a shown one.
    bool PointOfPos(Pos pos, int* x, int* y) const;
    // The widest line met so far, for the horizontal scroll range; views of one document share it.
    int ScrollWidth() const;
    int widest() const { return widest_; }
    void ShareWidest(int width) { widest_ = std::max(widest_, width); }
    // Brings the caret into view; answers whether the view scrolled.
    bool ScrollToCaret();

    // ---- editing at the selection (a column selection first narrows to its caret) ----
    Pos ReplaceSelection(std::string_view text, UndoMode mode, Typing typing = Typing::kNone);
    void TypeChar(char c, bool overwrite, bool expandTabs);
    void TypeBreak();
    void Backspace();
    void DeleteForward();
    void DeleteWordLeft();
    void DeleteWordRight();
    bool Undo();
    bool Redo();

    // ---- painting ----
    // Plans the row `row` of the document for the text span [xFrom, xTo) (text coordinates).
    void PlanRow(int64_t row, int xFrom, int xTo, RowPlan& out) const;

    // DocumentObserver
    void OnDocChange(const DocChange& change) override;
    void OnDocReset() override;

private:
    int FirstNonBlank(int line) const;
    void SyncColumnSelection();
    int MeasureLine(int line) const;
    void NoteWidth(int line);

    Document* doc_;
    Selection sel_;
    int desiredX_ = -1;  // the column kept by up and down moves
    bool hideSelection_ = false;
    TextMetrics metrics_;
    int textWidth_ = 400;
    int textHeight_ = 300;
    int64_t topRow_ = 0;
    int xOffset_ = 0;
    mutable int widest_ = 0;  // grows as lines are measured or painted
    bool columnMode_ = false;
    bool columnEditing_ = false;  // the column operations' own edits do not end the column selection
    ColumnBlock column_;
};

}  // namespace corvane::controls::edit
