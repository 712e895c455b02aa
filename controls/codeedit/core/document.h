// The text of one editor, apart from any window that shows it: bytes and lines in counted trees (so no
// edit or lookup costs time in proportion to the document), the per-line data, undo and redo, and the
// modified and Unicode flags. Several views (a split editor) share one document.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "codeedit/core/line_record.h"
#include "codeedit/core/seq_tree.h"

namespace corvane::controls::edit {

using Pos = int64_t;  // character index; every line break counts two (CR LF)

struct Selection {
    Pos anchor = 0;  // the end that stays
    Pos caret = 0;   // the end that moves
    Pos Min() const { return anchor < caret ? anchor : caret; }
    Pos Max() const { return anchor < caret ? caret : anchor; }
    bool Empty() const { return anchor == caret; }
};

// What one primitive edit did; views use it to keep their positions on the same text.
struct DocChange {
    Pos pos = 0;
    Pos removed = 0;   // characters erased at pos
    Pos inserted = 0;  // characters inserted at pos
    int line = 0;      // the line that holds pos
    int linesRemoved = 0;
    int linesInserted = 0;
};

class DocumentObserver {
public:
    virtual void OnDocChange(const DocChange& change) = 0;
    virtual void OnDocReset() = 0;  // the whole text was replaced

protected:
    ~DocumentObserver() = default;
};

// How an edit enters the undo history.
enum class UndoMode {
    kRecord,  // undoable
    kForget,  // not undoable: the history is emptied, since older steps would no longer fit the text
};

// Typing joins the previous step while it continues it; a word typed after a blank starts a new step.
enum class Typing {
    kNone,
    kChar,       // a typed character (or a typed line break), at the caret
    kBackspace,  // erasing backwards from the caret
    kDelete,     // erasing forwards from the caret
};

struct EditRequest {
    Pos from = 0;
    Pos to = 0;              // the range replaced
    std::string_view text;   // in any line-end form; breaks take the kind of the line they split
    Selection before;        // restored by undo
    UndoMode mode = UndoMode::kRecord;
    Typing typing = Typing::kNone;
};

class Document {
public:
    Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // ---- reading ----
    Pos Length() const { return text_.size(); }
    int LineCount() const { return static_cast<int>(lines_.size()); }  // the line after a final break counts
    // The count that EM_GETLINECOUNT answers: an empty last line after a final line break is not
    // counted, so the count is the index at which the next appended line lands (0 for no text).
    int ReportedLineCount() const;
    Pos LineStart(int line) const;
    int LineLength(int line) const;
    Pos LineEnd(int line) const { return LineStart(line) + LineLength(line); }
    int LineFromPos(Pos pos) const;
    LineRecord Line(int line) const;
    char CharAt(Pos pos) const;  // 0 outside the text
    std::string Text(Pos from, Pos count) const;
    std::string LineText(int line) const;
    void CopyText(Pos from, Pos count, char* out) const;
    // Calls fn(const char*, int) for the stored runs of [from, from + count) until it answers false.
    template <typename Fn>
    void ForEachRun(Pos from, Pos count, Fn fn) const {
        text_.ForEachRun(from, count, fn);
    }
    // Calls fn(int line, const LineRecord&) from a line on, until it answers false.
    template <typename Fn>
    void ForEachLine(int first, int count, Fn fn) const {
        int line = first;
        lines_.ForEachRun(first, count, [&](const LineRecord* r, int n) {
            for (int k = 0; k < n; ++k)
                if (!fn(line++, r[k])) return false;
            return true;
        });
    }
    // Into [0, Length], and never between the CR and LF of a break (moves back before the CR).
    Pos ClampPos(Pos pos) const;

    // ---- rows: the lines not hidden, as shown on screen ----
    int64_t RowCount() const { return lines_.total().rows; }
    int LineOfRow(int64_t row) const;
    int64_t RowOfLine(int line) const;

    // ---- per-line data ----
    template <typename Fn>
    void UpdateLine(int line, Fn fn) {
        ForgetCache();
        lines_.Update(line, [&](LineRecord& r) { fn(r.data); });
    }

    // ---- editing ----
    // Replaces a range by text; answers the position after the inserted text.
    Pos Replace(const EditRequest& request);
    // Replaces everything; line breaks keep their kinds (a file being loaded). Empties the history.
    void SetText(std::string_view raw);
    // Building a whole new text, used by loading: ResetForLoad, then the bytes (every break already
    // CR LF) and a record for each line they complete, then FinishLoad with the last line's length.
    // Bytes are gathered and moved into the tree in large runs.
    void ResetForLoad();
    void AppendLoadedBytes(const char* p, size_t n);
    void AddLoadedLine(int64_t length, Break b);
    void FinishLoad(int64_t lastLineLength);

    // ---- undo ----
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // Take back or do again one step (a group); `sel` receives the selection to show.
    bool Undo(Selection* sel);
    bool Redo(Selection* sel);
    void EmptyUndo();
    void BeginGroup();  // edits until the matching EndGroup are one step
    void EndGroup();
    void BreakTyping() { run_.kind = Typing::kNone; }
    // The selection after the last recorded edit, for undo's partner redo.
    void SetSelectionAfter(const Selection& sel);

    // ---- flags ----
    bool modified() const { return modified_; }
    void set_modified(bool m) { modified_ = m; }
    bool unicode() const { return unicode_; }
    void set_unicode(bool u) { unicode_ = u; }

    void AddObserver(DocumentObserver* o);
    void RemoveObserver(DocumentObserver* o);

    // Checks the trees against each other; for tests.
    bool Verify() const;

private:
    struct TextTraits {
        using Sum = NoSum;
        static constexpr bool kHasSum = false;
        static constexpr int kLeafCap = 4096;
        static constexpr int kFanout = 32;
        static Sum Measure(const char&) { return {}; }
    };
    struct LineSum {
        int64_t bytes = 0;
        int64_t rows = 0;
        LineSum& operator+=(const LineSum& o) {
            bytes += o.bytes;
            rows += o.rows;
            return *this;
        }
        LineSum& operator-=(const LineSum& o) {
            bytes -= o.bytes;
            rows -= o.rows;
            return *this;
        }
        bool operator==(const LineSum& o) const { return bytes == o.bytes && rows == o.rows; }
    };
    struct LineTraits {
        using Sum = LineSum;
        static constexpr bool kHasSum = true;
        static constexpr int kLeafCap = 64;
        static constexpr int kFanout = 32;
        static Sum Measure(const LineRecord& r) {
            return {r.length + BreakWidth(r.brk), (r.data.flags & kLineHidden) ? 0 : 1};
        }
    };

    // What an erase took away, enough to put it back exactly.
    struct Removed {
        std::string text;
        std::vector<Break> kinds;     // of the breaks in text, in order
        std::vector<LineData> datas;  // of the lines that went with them
    };
    struct Action {
        bool insert = false;  // the edit inserted `text` at pos (else it erased it)
        Pos pos = 0;
        Removed content;
        uint32_t group = 0;
        Selection before;
        Selection after;
    };

    Pos InsertNormalized(Pos at, std::string_view text, const std::vector<Break>& kinds,
                         const std::vector<LineData>* datas);
    Removed EraseRange(Pos at, Pos count);
    Break KindForNewBreaks(int line) const;
    uint32_t GroupFor(const EditRequest& r, bool* joins);
    void Notify(const DocChange& c);
    void NotifyReset();

    SeqTree<char, TextTraits> text_;
    SeqTree<LineRecord, LineTraits> lines_;
    std::vector<Action> undo_;
    std::vector<Action> redo_;
    uint32_t groupCounter_ = 0;
    int groupDepth_ = 0;
    uint32_t explicitGroup_ = 0;
    struct TypingRun {
        Typing kind = Typing::kNone;
        Pos next = 0;           // where the next step must start to join
        bool lastWasWord = false;
        uint32_t group = 0;
    } run_;
    bool modified_ = false;
    bool unicode_ = false;
    std::vector<DocumentObserver*> observers_;
    // The line last looked up: edits and the queries around them mostly concern one line, which
    // then costs no descent of the trees.
    struct LineCache {
        int line = -1;
        Pos start = 0;
        int64_t rowsBefore = 0;
        LineRecord rec{};
    };
    const LineCache& CacheLine(int line) const;
    void ForgetCache() const { cache_.line = -1; }
    mutable LineCache cache_;
    // Loading state: the trees are built from their first item to their last.
    std::unique_ptr<SeqTree<char, TextTraits>::Builder> textBuilder_;
    std::unique_ptr<SeqTree<LineRecord, LineTraits>::Builder> lineBuilder_;
};

}  // namespace corvane::controls::edit
