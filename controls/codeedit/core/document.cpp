// The document: text and line trees kept in step, per-line data that follows its line, undo and redo.
#include "codeedit/core/document.h"

#include <algorithm>
#include <cstring>

#include "codeedit/core/line_breaks.h"
#include "codeedit/core/text_loader.h"
#include "library/core/char_table.h"

namespace corvane::controls::edit {
namespace {

// `length` counts the text without its break, and the fields not set here start out
// value-initialised.
LineRecord NewLine(int64_t length, Break b) {
    LineRecord r{};
    r.length = static_cast<int32_t>(length);
    r.brk = b;
    return r;
}

}  // namespace

// Even an empty document has one line, and the last line is the one without a break. The clamps to
// `LineCount() - 1` below rely on this.
Document::Document() {
    const LineRecord first = NewLine(0, Break::kNone);
    lines_.Append(&first, 1);
}

// ---- reading -------------------------------------------------------------------------------------

int Document::ReportedLineCount() const {
    // An empty last line is not counted: "a\r\n" has two lines inside but reports one, and an
    // empty document reports none.
    const int n = LineCount();
    // Read past the cache, which keeps the line that edits are working on.
    return lines_.Back().length == 0 ? n - 1 : n;
}

// Keeps a single line with the bytes and rows before it, so repeated questions about the same line
// need no tree descent. `line` must be in range. The reference is to the shared cache, so a later
// call for another line overwrites what it shows.
const Document::LineCache& Document::CacheLine(int line) const {
    if (cache_.line != line) {
        LineSum before;
        cache_.rec = lines_.AtWithSum(line, &before);
        cache_.line = line;
        cache_.start = before.bytes;
        cache_.rowsBefore = before.rows;
    }
    return cache_;
}

// A line past the end starts at the document's length, so callers may ask for the line after the
// last one.
Pos Document::LineStart(int line) const {
    if (line >= LineCount()) return Length();
    return CacheLine(std::max(line, 0)).start;
}

int Document::LineLength(int line) const {
    if (line < 0 || line >= LineCount()) return 0;
    return CacheLine(line).rec.length;
}

LineRecord Document::Line(int line) const { return CacheLine(std::clamp(line, 0, LineCount() - 1)).rec; }

int Document::LineFromPos(Pos pos) const {
    if (pos <= 0) return 0;
    // A cached line also owns the positions of its break: starting at 10 with 5 characters and a
    // CR LF, it answers for 10 to 16, and 17 belongs to the next. The last line has no successor,
    // so it takes everything from its start on.
    if (cache_.line >= 0 && pos >= cache_.start &&
        (pos < cache_.start + cache_.rec.length + BreakWidth(cache_.rec.brk) || cache_.line == LineCount() - 1))
        return cache_.line;
    LineSum before;
    const LineRecord* rec = nullptr;
    const int64_t line = lines_.Find(pos, [](const LineSum& s) { return s.bytes; }, &before, &rec);
    // The position at the very end lies past all the bytes the tree counts, and belongs to the
    // last line.
    if (line >= LineCount()) return LineCount() - 1;
    // The search has already found all that the cache holds, so the usual follow-up call for this
    // line's start or length costs nothing more.
    cache_.line = static_cast<int>(line);
    cache_.start = before.bytes;
    cache_.rowsBefore = before.rows;
    cache_.rec = *rec;
    return static_cast<int>(line);
}

char Document::CharAt(Pos pos) const {
    if (pos < 0 || pos >= Length()) return 0;
    return text_.At(pos);
}

// The range must lie within the document and `out` must have room for `count` bytes; Text() clamps
// before it calls this.
void Document::CopyText(Pos from, Pos count, char* out) const {
    text_.ForEachRun(from, count, [&](const char* p, int n) {
        std::memcpy(out, p, n);
        out += n;
        return true;
    });
}

std::string Document::Text(Pos from, Pos count) const {
    from = std::clamp<Pos>(from, 0, Length());
    // `from` is clamped first, because the room left for `count` depends on it.
    count = std::clamp<Pos>(count, 0, Length() - from);
    std::string s(static_cast<size_t>(count), '\0');
    CopyText(from, count, s.data());
    return s;
}

std::string Document::LineText(int line) const {
    if (line < 0 || line >= LineCount()) return {};
    return Text(LineStart(line), LineLength(line));
}

Pos Document::ClampPos(Pos pos) const {
    pos = std::clamp<Pos>(pos, 0, Length());
    // Between CR and LF means one past the end of a line's text.
    const int line = LineFromPos(pos);
    const LineCache& c = CacheLine(line);
    // For "ab" at position 0 the CR is at 2 and the LF at 3, so position 3 moves back to 2. Edits
    // clamp their ends this way, so none can part a CR from its LF.
    if (c.rec.brk != Break::kNone && pos == c.start + c.rec.length + 1) --pos;
    return pos;
}

int Document::LineOfRow(int64_t row) const {
    if (row <= 0) row = 0;
    // With no line hidden a row is its line, and no descent is needed.
    if (lines_.total().rows == lines_.size()) return static_cast<int>(std::min<int64_t>(row, LineCount() - 1));
    // Hidden lines add nothing to the row sums, so the search by rows lands on a shown line.
    const int64_t line = lines_.Find(row, [](const LineSum& s) { return s.rows; }, nullptr);
    if (line >= LineCount()) {
        // Past the last row: the last line that is not hidden.
        const int64_t rows = RowCount();
        // With every line hidden there is no row to find, and the first line is the answer.
        if (rows == 0) return 0;
        return static_cast<int>(lines_.Find(rows - 1, [](const LineSum& s) { return s.rows; }, nullptr));
    }
    return static_cast<int>(line);
}

// A row is the count of shown lines above, so a hidden line answers with the row of the next shown
// line after it.
int64_t Document::RowOfLine(int line) const {
    line = std::clamp(line, 0, LineCount() - 1);
    if (lines_.total().rows == lines_.size()) return line;
    return CacheLine(line).rowsBefore;
}

// ---- primitive edits -----------------------------------------------------------------------------

Break Document::KindForNewBreaks(int line) const {
    // A new break takes the kind of the line it splits, so a file with LF line ends keeps them.
    const Break own = Line(line).brk;
    if (own != Break::kNone) return own;
    // The last line has no break of its own, so the line above decides; a document of one line
    // falls back to CR LF.
    if (line > 0) return Line(line - 1).brk;
    return Break::kCrLf;
}

// Puts text into both trees without recording undo, and returns the number of bytes added. Each
// break in `text` must already be CR LF, and `at` must not lie inside one. `kinds` holds the kind
// to remember for each break in order, and `datas`, given by undo and redo, the line data to put
// back.
Pos Document::InsertNormalized(Pos at, std::string_view text, const std::vector<Break>& kinds,
                               const std::vector<LineData>* datas) {
    if (text.empty()) return 0;
    const int line = LineFromPos(at);
    const Pos start = LineStart(line);
    const int64_t col = at - start;
    // The record and the rows before the line are read while the cache and the trees still agree;
    // both are needed after the cache is dropped.
    const LineRecord rec = Line(line);
    const int64_t rowsBefore = RowOfLine(line);
    ForgetCache();

    // Lengths of the pieces between breaks. What can fail for want of memory is done before the
    // trees change, so that they never disagree.
    std::vector<int64_t> pieces;
    size_t from = 0;
    for (;;) {
        const void* cr = std::memchr(text.data() + from, '\r', text.size() - from);
        if (!cr) break;
        const size_t at_cr = static_cast<const char*>(cr) - text.data();
        pieces.push_back(static_cast<int64_t>(at_cr - from));
        // Steps over the CR and its LF. "a\r\nbc" gives pieces of 1 and 2 bytes and one new line.
        from = at_cr + 2;
    }
    const int k = static_cast<int>(pieces.size());
    pieces.push_back(static_cast<int64_t>(text.size() - from));

    DocChange change;
    change.pos = at;
    change.inserted = static_cast<Pos>(text.size());
    change.line = line;
    change.linesInserted = k;
    if (k == 0) {
        text_.Insert(at, text.data(), static_cast<int64_t>(text.size()));
        LineRecord now = rec;
        now.length += static_cast<int32_t>(text.size());
        now.data.changed = kChanged;
        lines_.Update(line, [&](LineRecord& r) { r = now; });
        // The line's start and the rows before it stay; the cache keeps the line for what follows.
        cache_ = {line, start, rowsBefore, now};
        modified_ = true;
        // Observers are told only after the text, the lines and the cache agree, so they can query
        // the document from the callback.
        Notify(change);
        return change.inserted;
    }
    auto kindAt = [&](int i) { return i < static_cast<int>(kinds.size()) ? kinds[i] : Break::kCrLf; };
    auto dataAt = [&](int i) {
        LineData d{};
        if (datas && i < static_cast<int>(datas->size())) d = (*datas)[i];
        return d;
    };
    // Lines line .. line+k. The original line's data follows its content: at a line start all of the
    // content ends up in the last piece, otherwise its beginning stays in the first.
    std::vector<LineRecord> added(k);
    // Inserting "x\r\ny" into "abcd" at column 2 leaves a first line of 2 + 1 = 3 ("abx") and a
    // last one of 1 + (4 - 2) = 3 ("ycd").
    LineRecord first = NewLine(col + pieces[0], kindAt(0));
    for (int i = 1; i < k; ++i) added[i - 1] = NewLine(pieces[i], kindAt(i));
    // The last piece inherits the split line's own break, so the document's last line remains the
    // one without a break.
    added[k - 1] = NewLine(pieces[k] + (rec.length - col), rec.brk);
    // EraseRange collects line data by the same split on column 0, so data it removed returns to
    // the lines it came from.
    if (col == 0) {
        first.data = dataAt(0);
        for (int i = 1; i < k; ++i) added[i - 1].data = dataAt(i);
        added[k - 1].data = rec.data;
    } else {
        first.data = rec.data;
        for (int i = 0; i < k; ++i) added[i].data = dataAt(i);
    }
    // The mark is set after the data is copied, so lines put back by undo count as changed too.
    first.data.changed = kChanged;
    for (auto& r : added) r.data.changed = kChanged;
    text_.Insert(at, text.data(), static_cast<int64_t>(text.size()));
    lines_.Update(line, [&](LineRecord& r) { r = first; });
    lines_.Insert(line + 1, added.data(), k);
    modified_ = true;
    Notify(change);
    return change.inserted;
}

// The reverse of InsertNormalized: takes a range out of both trees and returns its text, break
// kinds and line data, which is what putting it back needs. Neither end may lie between a CR and
// its LF. It records no undo itself.
Document::Removed Document::EraseRange(Pos at, Pos count) {
    Removed removed;
    if (count <= 0) return removed;
    const Pos end = at + count;
    const int l1 = LineFromPos(at);
    const int l2 = LineFromPos(end);
    const Pos s1 = LineStart(l1);
    const int64_t c1 = at - s1;
    // The text is copied before anything changes, with its breaks as CR LF, the form
    // InsertNormalized expects.
    removed.text = Text(at, count);
    const int64_t c2 = end - LineStart(l2);
    const LineRecord first = Line(l1);
    const int64_t rows = RowOfLine(l1);
    ForgetCache();
    DocChange change;
    change.pos = at;
    change.removed = count;
    change.line = l1;
    change.linesRemoved = l2 - l1;
    if (l1 == l2) {
        LineRecord now = first;
        now.length -= static_cast<int32_t>(count);
        now.data.changed = kChanged;
        ForgetCache();
        text_.Erase(at, count);
        lines_.Update(l1, [&](LineRecord& r) { r = now; });
        // Only this line's length and mark changed, so the cache can be refilled and the next edit
        // on the line starts without a search.
        cache_ = {l1, s1, rows, now};
        modified_ = true;
        Notify(change);
        return removed;
    }
    const int k = l2 - l1;
    // All lines from the first to the last touched are copied, since their kinds, data and lengths
    // are needed after the tree drops them.
    std::vector<LineRecord> recs;
    recs.reserve(k + 1);
    lines_.ForEachRun(l1, k + 1, [&](const LineRecord* r, int n) {
        recs.insert(recs.end(), r, r + n);
        return true;
    });
    removed.kinds.reserve(k);
    removed.datas.reserve(k);
    // Of the k + 1 lines touched, the first k lose their break; the last one's break lies past the
    // range.
    for (int i = 0; i < k; ++i) removed.kinds.push_back(recs[i].brk);
    LineRecord survivor;
    if (c1 == 0) {
        // Erasing from a line start: what remains is the end of the last line, with its data.
        for (int i = 0; i < k; ++i) removed.datas.push_back(recs[i].data);
        survivor = recs[k];
        survivor.length = static_cast<int32_t>(recs[k].length - c2);
    } else {
        for (int i = 1; i <= k; ++i) removed.datas.push_back(recs[i].data);
        survivor = recs[0];
        // Erasing from column 2 of "abcd" across a line to column 1 of "efgh" leaves 2 + 4 - 1 = 5
        // characters, "abfgh".
        survivor.length = static_cast<int32_t>(c1 + recs[k].length - c2);
        // The first line's own break was erased, so the joined line ends the way the last one did.
        survivor.brk = recs[k].brk;
    }
    survivor.data.changed = kChanged;
    text_.Erase(at, count);
    // The joined line keeps the index `l1`, and the k lines after it go.
    lines_.Erase(l1 + 1, k);
    lines_.Update(l1, [&](LineRecord& r) { r = survivor; });
    modified_ = true;
    Notify(change);
    return removed;
}

// ---- requests and undo ---------------------------------------------------------------------------

uint32_t Document::GroupFor(const EditRequest& r, bool* joins) {
    *joins = false;
    // Inside BeginGroup and EndGroup every edit shares one number, and a typing run cannot
    // continue across it.
    if (groupDepth_ > 0) {
        run_.kind = Typing::kNone;
        return explicitGroup_;
    }
    // A run goes on only while its own action is the newest on the undo stack, so an undo or
    // another edit in between ends it.
    if (r.typing != Typing::kNone && r.typing == run_.kind && !undo_.empty() && undo_.back().group == run_.group) {
        bool continues = false;
        switch (r.typing) {
            case Typing::kChar: {
                const bool word = !r.text.empty() && IsWordChar(static_cast<unsigned char>(r.text[0]));
                // A word character after a non-word one starts a new group: "ab cd" typed letter
                // by letter undoes as "cd" and then "ab ".
                continues = r.from == run_.next && !(word && !run_.lastWasWord);
                break;
            }
            // Backspace moves leftward, so the next erased range must end where the last one
            // began; forward deletion stays at one place and compares its start.
            case Typing::kBackspace: continues = r.to == run_.next; break;
            case Typing::kDelete: continues = r.from == run_.next; break;
            case Typing::kNone: break;
        }
        if (continues) {
            *joins = true;
            return run_.group;
        }
    }
    return ++groupCounter_;
}

// The entry for recorded edits: it clamps the range, brings breaks to CR LF, then erases and
// inserts as two undo actions of one group. Returns the position after the new text, or the start
// of the range when nothing was inserted.
Pos Document::Replace(const EditRequest& request) {
    Pos from = ClampPos(std::min(request.from, request.to));
    Pos to = ClampPos(std::max(request.from, request.to));

    std::string text;
    std::vector<Break> kinds;
    NormalizeBreaks(request.text, text, kinds);
    // An edit that changes nothing returns before the redo list is cleared, so it costs the user
    // no redo.
    if (from == to && text.empty()) return from;
    // Chosen before the erase, while the line still has its own break. Every inserted break then
    // takes this kind, whatever the incoming text used.
    const Break kind = KindForNewBreaks(LineFromPos(from));
    for (auto& b : kinds) b = kind;

    // Earlier actions hold positions that an unrecorded edit would make wrong, so the whole
    // history goes with it.
    if (request.mode == UndoMode::kForget) {
        EmptyUndo();
        EraseRange(from, to - from);
        return from + InsertNormalized(from, text, kinds, nullptr);
    }
    bool joins = false;
    const uint32_t group = GroupFor(request, &joins);
    // A new edit changes the text the undone actions were recorded against, so they can no longer
    // be replayed.
    redo_.clear();
    if (kinds.empty() && to - from == static_cast<Pos>(text.size()) && LineFromPos(from) == LineFromPos(to)) {
        // As many characters in place of as many within a line: written over, the trees keep their
        // shape. Undo sees the usual erase and insert.
        const int line = LineFromPos(from);
        Action erased;
        erased.pos = from;
        erased.group = group;
        erased.before = request.before;
        erased.content.text.resize(text.size());
        erased.after = {from, from};
        // Overwrite hands the old characters back through its last argument, which is why that
        // buffer is sized beforehand.
        text_.Overwrite(from, text.data(), static_cast<int64_t>(text.size()), erased.content.text.data());
        if (Line(line).data.changed != kChanged) {
            lines_.Update(line, [](LineRecord& r) { r.data.changed = kChanged; });
            cache_.rec.data.changed = kChanged;  // the line stays the cached one
        }
        modified_ = true;
        DocChange change;
        change.pos = from;
        change.removed = to - from;
        change.inserted = to - from;
        change.line = line;
        Notify(change);
        Action inserted;
        inserted.insert = true;
        inserted.pos = from;
        inserted.group = group;
        inserted.before = request.before;
        inserted.content.text = std::move(text);
        inserted.after = {to, to};
        // The erase goes on the stack before the insert: undo takes the newest first, removes the
        // new text and then restores the old.
        undo_.push_back(std::move(erased));
        undo_.push_back(std::move(inserted));
        run_.kind = request.typing;
        run_.group = group;
        run_.next = to;
        if (request.typing == Typing::kChar && !request.text.empty())
            run_.lastWasWord = IsWordChar(static_cast<unsigned char>(request.text.back()));
        return to;
    }
    if (to > from) {
        Action a;
        a.insert = false;
        a.pos = from;
        a.group = group;
        a.before = request.before;
        a.content = EraseRange(from, to - from);
        a.after = {from, from};
        undo_.push_back(std::move(a));
    }
    Pos end = from;
    if (!text.empty()) {
        Action a;
        a.insert = true;
        a.pos = from;
        a.group = group;
        a.before = request.before;
        // The insert position is still valid after the erase, because both begin at `from`.
        end = from + InsertNormalized(from, text, kinds, nullptr);
        a.content.text = std::move(text);
        a.content.kinds = std::move(kinds);
        a.after = {end, end};
        undo_.push_back(std::move(a));
    }
    if (request.typing != Typing::kNone && groupDepth_ == 0) {
        run_.kind = request.typing;
        run_.group = group;
        // This is the position GroupFor compares with the next request: the left end after a
        // backspace, the end of the text after typing.
        run_.next = request.typing == Typing::kBackspace ? from : end;
        if (request.typing == Typing::kChar && !request.text.empty())
            run_.lastWasWord = IsWordChar(static_cast<unsigned char>(request.text.back()));
    } else {
        run_.kind = Typing::kNone;
    }
    return end;
}

// Redo restores the selection of the last action it replays, so this must be called right after
// the edit and before another is recorded.
void Document::SetSelectionAfter(const Selection& sel) {
    if (!undo_.empty()) undo_.back().after = sel;
}

// Takes back every action of the newest group and moves them to the redo list. Returns false and
// leaves `sel` alone when there is nothing to undo.
bool Document::Undo(Selection* sel) {
    if (undo_.empty()) return false;
    run_.kind = Typing::kNone;
    const uint32_t group = undo_.back().group;
    Selection restore = undo_.back().before;
    while (!undo_.empty() && undo_.back().group == group) {
        Action a = std::move(undo_.back());
        undo_.pop_back();
        // Overwritten on each pass, so it ends as the selection from before the group's oldest
        // action.
        restore = a.before;
        if (a.insert) {
            Removed r = EraseRange(a.pos, static_cast<Pos>(a.content.text.size()));
            // Line data may have changed since the insert, so what the erase finds now is kept,
            // and redo puts it back with the text.
            a.content.kinds = std::move(r.kinds);
            a.content.datas = std::move(r.datas);
        } else {
            InsertNormalized(a.pos, a.content.text, a.content.kinds, &a.content.datas);
        }
        // Moving actions one at a time reverses their order, so redo meets the group's oldest
        // first and replays it as it happened.
        redo_.push_back(std::move(a));
    }
    if (sel) *sel = {ClampPos(restore.anchor), ClampPos(restore.caret)};
    return true;
}

bool Document::Redo(Selection* sel) {
    if (redo_.empty()) return false;
    run_.kind = Typing::kNone;
    const uint32_t group = redo_.back().group;
    Selection after = redo_.back().after;
    while (!redo_.empty() && redo_.back().group == group) {
        Action a = std::move(redo_.back());
        redo_.pop_back();
        after = a.after;
        if (a.insert) {
            InsertNormalized(a.pos, a.content.text, a.content.kinds, &a.content.datas);
        } else {
            // The erased content is captured afresh, so the next undo restores the line data as it
            // stands now.
            a.content = EraseRange(a.pos, static_cast<Pos>(a.content.text.size()));
        }
        undo_.push_back(std::move(a));
    }
    if (sel) *sel = {ClampPos(after.anchor), ClampPos(after.caret)};
    return true;
}

void Document::EmptyUndo() {
    undo_.clear();
    redo_.clear();
    run_.kind = Typing::kNone;
}

void Document::BeginGroup() {
    // Only the outermost call takes a new number; nested groups join it and undo as one step.
    if (groupDepth_++ == 0) explicitGroup_ = ++groupCounter_;
    run_.kind = Typing::kNone;
}

void Document::EndGroup() {
    // An EndGroup without a matching BeginGroup is ignored, so the depth never goes below zero.
    if (groupDepth_ > 0) --groupDepth_;
    run_.kind = Typing::kNone;
}

// ---- whole texts ---------------------------------------------------------------------------------

void Document::SetText(std::string_view raw) {
    ResetForLoad();
    TextLoader loader(*this);
    loader.Feed(raw.data(), raw.size());
    loader.Finish();
}

// Begins a load: from here AppendLoadedBytes and AddLoadedLine feed the builders, and FinishLoad
// must close them before the document is read again. Undo, open groups and the modified mark
// belong to the old text and are dropped.
void Document::ResetForLoad() {
    ForgetCache();
    EmptyUndo();
    groupDepth_ = 0;
    modified_ = false;
    textBuilder_ = std::make_unique<SeqTree<char, TextTraits>::Builder>(text_);
    lineBuilder_ = std::make_unique<SeqTree<LineRecord, LineTraits>::Builder>(lines_);
}

void Document::AppendLoadedBytes(const char* p, size_t n) {
    if (textBuilder_) textBuilder_->Append(p, static_cast<int64_t>(n));
}

// Bytes and lines arrive through separate calls, so the caller must keep them in step: `length`
// leaves out the break, whose bytes still have to be appended as CR LF.
void Document::AddLoadedLine(int64_t length, Break b) {
    if (lineBuilder_) lineBuilder_->Push(NewLine(length, b));
}

void Document::FinishLoad(int64_t lastLineLength) {
    if (!textBuilder_ || !lineBuilder_) return;
    // The last line is pushed here even when it is empty, which keeps the rule of at least one
    // line, ended by no break.
    lineBuilder_->Push(NewLine(lastLineLength, Break::kNone));
    textBuilder_->Finish();
    lineBuilder_->Finish();
    // With the builders gone, a late append or a second FinishLoad does nothing.
    textBuilder_.reset();
    lineBuilder_.reset();
    ForgetCache();
    // Observers get a reset and not a change, since no single range describes a replaced text.
    NotifyReset();
}

// ---- observers -----------------------------------------------------------------------------------

void Document::AddObserver(DocumentObserver* o) { observers_.push_back(o); }

void Document::RemoveObserver(DocumentObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

// The list is walked directly, so an observer must not add or remove observers from its callback.
// The pointers are not owned, and each must be removed before its object dies.
void Document::Notify(const DocChange& c) {
    for (auto* o : observers_) o->OnDocChange(c);
}

void Document::NotifyReset() {
    for (auto* o : observers_) o->OnDocReset();
}

// Checks that the two trees describe the same text, reading all of it, so the cost grows with the
// document.
bool Document::Verify() const {
    if (!text_.Verify() || !lines_.Verify()) return false;
    if (lines_.total().bytes != text_.size()) return false;
    if (lines_.size() < 1) return false;
    // Every line but the last ends with a CR LF in the text, and only there.
    bool ok = true;
    Pos pos = 0;
    const int last = LineCount() - 1;
    ForEachLine(0, LineCount(), [&](int line, const LineRecord& r) {
        if ((line == last) != (r.brk == Break::kNone)) ok = false;
        const std::string t = Text(pos, r.length + BreakWidth(r.brk));
        // A CR may stand only at index `length`, where the line's break begins; one found earlier
        // means the line tree missed a break.
        if (t.find('\r') != std::string::npos && t.find('\r') != static_cast<size_t>(r.length)) ok = false;
        if (r.brk != Break::kNone && t.substr(r.length) != "\r\n") ok = false;
        pos += r.length + BreakWidth(r.brk);
        // Returning false ends the walk at the first line that does not fit.
        return ok;
    });
    return ok && pos == Length();
}

}  // namespace corvane::controls::edit
