// The document: text and line trees kept in step, per-line data that follows its line, undo and redo.
#include "codeedit/core/document.h"

#include <algorithm>
#include <cstring>

#include "codeedit/core/line_breaks.h"
#include "codeedit/core/text_loader.h"
#include "library/core/char_table.h"

namespace corvane::controls::edit {
namespace {

constexpr size_t kLoadFlushBytes = 1 << 20;
constexpr size_t kLoadFlushLines = 8192;

LineRecord NewLine(int64_t length, Break b) {
    LineRecord r{};
    r.length = static_cast<int32_t>(length);
    r.brk = b;
    return r;
}

}  // namespace

Document::Document() {
    const LineRecord first = NewLine(0, Break::kNone);
    lines_.Append(&first, 1);
}

// ---- reading -------------------------------------------------------------------------------------

int Document::ReportedLineCount() const {
    const int n = LineCount();
    return Line(n - 1).length == 0 ? n - 1 : n;
}

Pos Document::LineStart(int line) const {
    line = std::clamp(line, 0, LineCount());
    return lines_.SumBefore(line).bytes;
}

int Document::LineLength(int line) const {
    if (line < 0 || line >= LineCount()) return 0;
    return lines_.At(line).length;
}

const LineRecord& Document::Line(int line) const {
    return lines_.At(std::clamp(line, 0, LineCount() - 1));
}

int Document::LineFromPos(Pos pos) const {
    if (pos <= 0) return 0;
    const int64_t line = lines_.Find(pos, [](const LineSum& s) { return s.bytes; }, nullptr);
    return static_cast<int>(std::min<int64_t>(line, LineCount() - 1));
}

char Document::CharAt(Pos pos) const {
    if (pos < 0 || pos >= Length()) return 0;
    return text_.At(pos);
}

void Document::CopyText(Pos from, Pos count, char* out) const {
    text_.ForEachRun(from, count, [&](const char* p, int n) {
        std::memcpy(out, p, n);
        out += n;
        return true;
    });
}

std::string Document::Text(Pos from, Pos count) const {
    from = std::clamp<Pos>(from, 0, Length());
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
    if (pos > 0 && pos < Length() && text_.At(pos) == '\n' && text_.At(pos - 1) == '\r') --pos;
    return pos;
}

int Document::LineOfRow(int64_t row) const {
    if (row <= 0) row = 0;
    const int64_t line = lines_.Find(row, [](const LineSum& s) { return s.rows; }, nullptr);
    if (line >= LineCount()) {
        // Past the last row: the last line that is not hidden.
        const int64_t rows = RowCount();
        if (rows == 0) return 0;
        return static_cast<int>(lines_.Find(rows - 1, [](const LineSum& s) { return s.rows; }, nullptr));
    }
    return static_cast<int>(line);
}

int64_t Document::RowOfLine(int line) const {
    line = std::clamp(line, 0, LineCount() - 1);
    return lines_.SumBefore(line).rows;
}

// ---- primitive edits -----------------------------------------------------------------------------

Break Document::KindForNewBreaks(int line) const {
    // A new break takes the kind of the line it splits, so a file with LF line ends keeps them.
    const Break own = Line(line).brk;
    if (own != Break::kNone) return own;
    if (line > 0) return Line(line - 1).brk;
    return Break::kCrLf;
}

Pos Document::InsertNormalized(Pos at, std::string_view text, const std::vector<Break>& kinds,
                               const std::vector<LineData>* datas) {
    if (text.empty()) return 0;
    const int line = LineFromPos(at);
    const Pos start = LineStart(line);
    const int64_t col = at - start;
    const LineRecord rec = lines_.At(line);
    text_.Insert(at, text.data(), static_cast<int64_t>(text.size()));

    // Lengths of the pieces between breaks.
    std::vector<int64_t> pieces;
    size_t from = 0;
    for (;;) {
        const void* cr = std::memchr(text.data() + from, '\r', text.size() - from);
        if (!cr) break;
        const size_t at_cr = static_cast<const char*>(cr) - text.data();
        pieces.push_back(static_cast<int64_t>(at_cr - from));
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
        lines_.Update(line, [&](LineRecord& r) {
            r.length += static_cast<int32_t>(text.size());
            r.data.changed = kChanged;
        });
        modified_ = true;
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
    LineRecord first = NewLine(col + pieces[0], kindAt(0));
    for (int i = 1; i < k; ++i) added[i - 1] = NewLine(pieces[i], kindAt(i));
    added[k - 1] = NewLine(pieces[k] + (rec.length - col), rec.brk);
    if (col == 0) {
        first.data = dataAt(0);
        for (int i = 1; i < k; ++i) added[i - 1].data = dataAt(i);
        added[k - 1].data = rec.data;
    } else {
        first.data = rec.data;
        for (int i = 0; i < k; ++i) added[i].data = dataAt(i);
    }
    first.data.changed = kChanged;
    for (auto& r : added) r.data.changed = kChanged;
    lines_.Update(line, [&](LineRecord& r) { r = first; });
    lines_.Insert(line + 1, added.data(), k);
    modified_ = true;
    Notify(change);
    return change.inserted;
}

Document::Removed Document::EraseRange(Pos at, Pos count) {
    Removed removed;
    if (count <= 0) return removed;
    const Pos end = at + count;
    const int l1 = LineFromPos(at);
    const int l2 = LineFromPos(end);
    const Pos s1 = LineStart(l1);
    const int64_t c1 = at - s1;
    removed.text = Text(at, count);
    DocChange change;
    change.pos = at;
    change.removed = count;
    change.line = l1;
    change.linesRemoved = l2 - l1;
    if (l1 == l2) {
        text_.Erase(at, count);
        lines_.Update(l1, [&](LineRecord& r) {
            r.length -= static_cast<int32_t>(count);
            r.data.changed = kChanged;
        });
        modified_ = true;
        Notify(change);
        return removed;
    }
    const int k = l2 - l1;
    std::vector<LineRecord> recs;
    recs.reserve(k + 1);
    lines_.ForEachRun(l1, k + 1, [&](const LineRecord* r, int n) {
        recs.insert(recs.end(), r, r + n);
        return true;
    });
    const int64_t c2 = end - LineStart(l2);
    removed.kinds.reserve(k);
    removed.datas.reserve(k);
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
        survivor.length = static_cast<int32_t>(c1 + recs[k].length - c2);
        survivor.brk = recs[k].brk;
    }
    survivor.data.changed = kChanged;
    text_.Erase(at, count);
    lines_.Erase(l1 + 1, k);
    lines_.Update(l1, [&](LineRecord& r) { r = survivor; });
    modified_ = true;
    Notify(change);
    return removed;
}

// ---- requests and undo ---------------------------------------------------------------------------

uint32_t Document::GroupFor(const EditRequest& r, bool* joins) {
    *joins = false;
    if (groupDepth_ > 0) {
        run_.kind = Typing::kNone;
        return explicitGroup_;
    }
    if (r.typing != Typing::kNone && r.typing == run_.kind && !undo_.empty() && undo_.back().group == run_.group) {
        bool continues = false;
        switch (r.typing) {
            case Typing::kChar: {
                const bool word = !r.text.empty() && IsWordChar(static_cast<unsigned char>(r.text[0]));
                continues = r.from == run_.next && !(word && !run_.lastWasWord);
                break;
            }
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

Pos Document::Replace(const EditRequest& request) {
    Pos from = ClampPos(std::min(request.from, request.to));
    Pos to = ClampPos(std::max(request.from, request.to));

    std::string text;
    std::vector<Break> kinds;
    NormalizeBreaks(request.text, text, kinds);
    if (from == to && text.empty()) return from;
    const Break kind = KindForNewBreaks(LineFromPos(from));
    for (auto& b : kinds) b = kind;

    if (request.mode == UndoMode::kForget) {
        EmptyUndo();
        EraseRange(from, to - from);
        return from + InsertNormalized(from, text, kinds, nullptr);
    }
    bool joins = false;
    const uint32_t group = GroupFor(request, &joins);
    redo_.clear();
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
        end = from + InsertNormalized(from, text, kinds, nullptr);
        a.content.text = std::move(text);
        a.content.kinds = std::move(kinds);
        a.after = {end, end};
        undo_.push_back(std::move(a));
    }
    if (request.typing != Typing::kNone && groupDepth_ == 0) {
        run_.kind = request.typing;
        run_.group = group;
        run_.next = request.typing == Typing::kBackspace ? from : end;
        if (request.typing == Typing::kChar && !request.text.empty())
            run_.lastWasWord = IsWordChar(static_cast<unsigned char>(request.text.back()));
    } else {
        run_.kind = Typing::kNone;
    }
    return end;
}

void Document::SetSelectionAfter(const Selection& sel) {
    if (!undo_.empty()) undo_.back().after = sel;
}

bool Document::Undo(Selection* sel) {
    if (undo_.empty()) return false;
    run_.kind = Typing::kNone;
    const uint32_t group = undo_.back().group;
    Selection restore = undo_.back().before;
    while (!undo_.empty() && undo_.back().group == group) {
        Action a = std::move(undo_.back());
        undo_.pop_back();
        restore = a.before;
        if (a.insert) {
            Removed r = EraseRange(a.pos, static_cast<Pos>(a.content.text.size()));
            a.content.kinds = std::move(r.kinds);
            a.content.datas = std::move(r.datas);
        } else {
            InsertNormalized(a.pos, a.content.text, a.content.kinds, &a.content.datas);
        }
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
    if (groupDepth_++ == 0) explicitGroup_ = ++groupCounter_;
    run_.kind = Typing::kNone;
}

void Document::EndGroup() {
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

void Document::ResetForLoad() {
    text_.Clear();
    lines_.Clear();
    loadLines_.clear();
    loadBytes_.clear();
    EmptyUndo();
    groupDepth_ = 0;
    modified_ = false;
}

void Document::AppendLoadedBytes(const char* p, size_t n) {
    if (n >= (64u << 10) && loadBytes_.empty()) {
        text_.Append(p, static_cast<int64_t>(n));
        return;
    }
    loadBytes_.insert(loadBytes_.end(), p, p + n);
    if (loadBytes_.size() >= kLoadFlushBytes) FlushLoad();
}

void Document::AddLoadedLine(int64_t length, Break b) {
    loadLines_.push_back(NewLine(length, b));
    if (loadLines_.size() >= kLoadFlushLines) {
        lines_.Append(loadLines_.data(), static_cast<int64_t>(loadLines_.size()));
        loadLines_.clear();
    }
}

void Document::FlushLoad() {
    if (!loadBytes_.empty()) {
        text_.Append(loadBytes_.data(), static_cast<int64_t>(loadBytes_.size()));
        loadBytes_.clear();
    }
    if (!loadLines_.empty()) {
        lines_.Append(loadLines_.data(), static_cast<int64_t>(loadLines_.size()));
        loadLines_.clear();
    }
}

void Document::FinishLoad(int64_t lastLineLength) {
    loadLines_.push_back(NewLine(lastLineLength, Break::kNone));
    FlushLoad();
    loadBytes_.shrink_to_fit();
    loadLines_.shrink_to_fit();
    NotifyReset();
}

// ---- observers -----------------------------------------------------------------------------------

void Document::AddObserver(DocumentObserver* o) { observers_.push_back(o); }

void Document::RemoveObserver(DocumentObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Document::Notify(const DocChange& c) {
    for (auto* o : observers_) o->OnDocChange(c);
}

void Document::NotifyReset() {
    for (auto* o : observers_) o->OnDocReset();
}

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
        if (t.find('\r') != std::string::npos && t.find('\r') != static_cast<size_t>(r.length)) ok = false;
        if (r.brk != Break::kNone && t.substr(r.length) != "\r\n") ok = false;
        pos += r.length + BreakWidth(r.brk);
        return ok;
    });
    return ok && pos == Length();
}

}  // namespace corvane::controls::edit
