// Piece table, undo history and change marks of a hex document.
#include "hexedit/core/byte_document.h"

#include <algorithm>
#include <utility>

namespace corvane::controls {

using Piece = ByteDocument::Piece;

// Holds the content as a list of pieces pointing into an append-only store, so an edit rearranges
// pieces and leaves stored bytes alone. Replace and FinishInsertStream add new bytes, swap pieces
// through ReplacePieces and pass the removed and inserted lists to Record. Undo runs the same swap
// with the two lists exchanged and Redo repeats it, which works because removed bytes stay in the
// store. starts_ mirrors pieces_ with document offsets and has to follow each change, or
// PieceIndex would find the wrong piece.
int64_t PiecesLength(const std::vector<Piece>& pieces) {
    int64_t total = 0;
    for (const Piece& p : pieces) total += p.length;
    return total;
}

// Moves `from` forward as bytes are taken, so pieces after the first hit are taken from their
// beginning. With pieces of 4 and 6 bytes, from 3 and length 5 give the last byte of the first and
// the first 4 of the second.
std::vector<Piece> SlicePieces(const std::vector<Piece>& pieces, int64_t from, int64_t length) {
    std::vector<Piece> out;
    int64_t start = 0;
    for (const Piece& p : pieces) {
        if (length <= 0) break;
        const int64_t end = start + p.length;
        if (end > from) {
            const int64_t skip = std::max<int64_t>(0, from - start);
            const int64_t take = std::min(p.length - skip, length);
            out.push_back({p.at + skip, take});
            from += take;
            length -= take;
        }
        start = end;
    }
    return out;
}

void AppendPieces(std::vector<Piece>& into, const std::vector<Piece>& more) {
    for (const Piece& p : more) {
        if (p.length <= 0) continue;
        if (!into.empty() && into.back().at + into.back().length == p.at) {
            into.back().length += p.length;
        } else {
            into.push_back(p);
        }
    }
}

int64_t ByteDocument::memoryUsed() const {
    int64_t total = store_.allocated() + loading_.allocated();
    total += static_cast<int64_t>(pieces_.capacity() * sizeof(Piece) + starts_.capacity() * sizeof(int64_t));
    total += static_cast<int64_t>(steps_.capacity() * sizeof(Step));
    for (const Step& s : steps_) {
        total += static_cast<int64_t>(s.edits.capacity() * sizeof(Edit));
        for (const Edit& e : s.edits) {
            total += static_cast<int64_t>((e.removed.capacity() + e.inserted.capacity()) * sizeof(Piece));
        }
    }
    return total;
}

// Finds the last piece starting at or before the offset: with starts 0, 4 and 10, offset 4 gives
// piece 1. Callers rule out an empty document first, where the subtraction would wrap.
size_t ByteDocument::PieceIndex(int64_t offset) const {
    auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return static_cast<size_t>(it - starts_.begin()) - 1;
}

uint8_t ByteDocument::ByteAt(int64_t offset) const {
    uint8_t b = 0;
    Read(offset, &b, 1);
    return b;
}

size_t ByteDocument::Read(int64_t offset, uint8_t* out, size_t count) const {
    if (offset < 0 || offset >= size_ || count == 0) return 0;
    count = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(count), size_ - offset));
    size_t done = 0;
    for (size_t i = PieceIndex(offset); i < pieces_.size() && done < count; ++i) {
        // Past the first piece this is 0, as offset has then advanced to exactly the next piece's
        // start.
        const int64_t inside = offset - starts_[i];
        const size_t n = static_cast<size_t>(std::min<int64_t>(pieces_[i].length - inside,
                                                               static_cast<int64_t>(count - done)));
        store_.Read(pieces_[i].at + inside, out + done, n);
        done += n;
        offset += static_cast<int64_t>(n);
    }
    return done;
}

void ByteDocument::ReadMarks(int64_t offset, size_t count, uint8_t* marks) const {
    if (offset < 0 || offset >= size_ || count == 0) return;
    count = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(count), size_ - offset));
    size_t done = 0;
    for (size_t i = PieceIndex(offset); i < pieces_.size() && done < count; ++i) {
        const int64_t inside = offset - starts_[i];
        const size_t n = static_cast<size_t>(std::min<int64_t>(pieces_[i].length - inside,
                                                               static_cast<int64_t>(count - done)));
        // One piece may join bytes of the loaded file and bytes typed after it, so each byte is
        // judged by its own place in the store.
        int64_t at = pieces_[i].at + inside;
        for (size_t k = 0; k < n; ++k, ++at) {
            // Edits append, so a byte's place in the store tells its age. With markBase_ 100 and
            // savedBase_ 120, store byte 99 is unchanged, 110 was changed before the save and 120
            // after it. Undoing a deletion brings loaded bytes back as unchanged, since their
            // place is the old one.
            marks[done + k] = at < markBase_ ? kUnchanged : at < savedBase_ ? kChangedSaved : kChanged;
        }
        done += n;
        offset += static_cast<int64_t>(n);
    }
}

// Makes a piece boundary at the offset and answers the index of the piece starting there, or the
// piece count at the end. Cutting {100, 10} four bytes in leaves {100, 4} and adds {104, 6}.
size_t ByteDocument::SplitAt(int64_t offset) {
    if (offset >= size_) return pieces_.size();
    const size_t i = PieceIndex(offset);
    const int64_t inside = offset - starts_[i];
    if (inside == 0) return i;
    const Piece tail{pieces_[i].at + inside, pieces_[i].length - inside};
    pieces_[i].length = inside;
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(i) + 1, offset);
    return i + 1;
}

void ByteDocument::RecountFrom(size_t index) {
    starts_.resize(pieces_.size());
    int64_t start = index == 0 ? 0 : starts_[index - 1] + pieces_[index - 1].length;
    for (size_t i = index; i < pieces_.size(); ++i) {
        starts_[i] = start;
        start += pieces_[i].length;
    }
}

// Does not clamp: the range must already lie inside the document, as size_ drops by the full
// removeLength.
void ByteDocument::ReplacePieces(int64_t offset, int64_t removeLength, const std::vector<Piece>& insert,
                                 std::vector<Piece>* removed) {
    const size_t i = SplitAt(offset);
    // This cut comes second because it lies at or after the first and so leaves i valid; cutting
    // the end first would let the other cut shift j.
    const size_t j = SplitAt(offset + removeLength);
    if (removed) removed->assign(pieces_.begin() + static_cast<std::ptrdiff_t>(i),
                                 pieces_.begin() + static_cast<std::ptrdiff_t>(j));
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(i), pieces_.begin() + static_cast<std::ptrdiff_t>(j));
    size_t count = 0;
    for (const Piece& p : insert) {
        // An empty piece would share its start with its neighbour in starts_, so none enters the
        // list.
        if (p.length <= 0) continue;
        pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(i + count), p);
        ++count;
    }
    // Join neighbours that follow each other in the store, so typing a run keeps one piece.
    const size_t first = i > 0 ? i - 1 : 0;
    size_t last = std::min(i + count + 1, pieces_.size());
    // Runs backwards so that erasing piece k leaves the lower pairs, still to be checked, in
    // place.
    for (size_t k = last; k-- > first + 1;) {
        if (k < pieces_.size() && pieces_[k - 1].at + pieces_[k - 1].length == pieces_[k].at) {
            pieces_[k - 1].length += pieces_[k].length;
            pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    size_ += PiecesLength(insert) - removeLength;
    RecountFrom(first);
    ++version_;
}

bool ByteDocument::JoinEdits(Edit& into, Edit& next) {
    const int64_t o = into.offset;
    const int64_t inserted = PiecesLength(into.inserted);
    const int64_t p = next.offset;
    const int64_t removed = PiecesLength(next.removed);
    // If the step put 3 bytes at 10 and the new edit replaces the one at 12, the first 2 are kept
    // and the new byte follows. into.removed stays as it is, because the replaced byte was not in
    // the content before the step.
    if (p >= o && p + removed <= o + inserted) {
        // The new edit works on bytes the step itself put there (the low nibble of a byte just typed).
        std::vector<Piece> joined = SlicePieces(into.inserted, 0, p - o);
        AppendPieces(joined, next.inserted);
        AppendPieces(joined, SlicePieces(into.inserted, p - o + removed, inserted - (p - o + removed)));
        into.inserted = std::move(joined);
        return true;
    }
    // Also covers deleting forwards: the step removed the byte at 5 and inserted none, and the
    // next edit removes at 5 again.
    if (p == o + inserted) {  // continues right after the step's bytes
        AppendPieces(into.removed, next.removed);
        AppendPieces(into.inserted, next.inserted);
        return true;
    }
    // The new edit's bytes go in front to keep document order: after removing the byte at 7,
    // removing the one at 6 gives offset 6 with both bytes in sequence.
    if (p + removed == o) {  // ends where the step began (deleting backwards)
        std::vector<Piece> r = next.removed;
        AppendPieces(r, into.removed);
        std::vector<Piece> ins = next.inserted;
        AppendPieces(ins, into.inserted);
        into.offset = p;
        into.removed = std::move(r);
        into.inserted = std::move(ins);
        return true;
    }
    return false;
}

// Takes an edit already applied to pieces_. One that JoinEdits refuses still enters the open
// typing step as a further entry, so a single undo takes both back.
void ByteDocument::Record(Edit edit, bool typing) {
    if (undoCount_ < steps_.size()) {
        steps_.resize(undoCount_);
        // The saved state lay among the dropped steps. Left alone, the number could match by
        // chance: saved at 5, undone to 3, two new edits reach 5 again and modified() would answer
        // false.
        if (savePoint_ != kNoSavePoint && savePoint_ > undoCount_) savePoint_ = kNoSavePoint;
    }
    // No joining at the save point: growing that step would leave undoCount_ equal to savePoint_,
    // and the change would not show as modified.
    if (typing && typingOpen_ && undoCount_ > 0 && savePoint_ != undoCount_) {
        Step& step = steps_[undoCount_ - 1];
        if (step.edits.empty() || !JoinEdits(step.edits.back(), edit)) step.edits.push_back(std::move(edit));
    } else {
        Step step;
        step.edits.push_back(std::move(edit));
        steps_.push_back(std::move(step));
        ++undoCount_;
    }
    typingOpen_ = typing;
}

bool ByteDocument::Replace(int64_t offset, int64_t removeLength, const uint8_t* data, size_t count, bool typing) {
    if (offset < 0 || offset > size_) return false;
    // Asking for 10 bytes at offset 95 of 100 removes 5. An offset equal to size_ removes nothing
    // and appends.
    removeLength = std::clamp<int64_t>(removeLength, 0, size_ - offset);
    if (removeLength == 0 && count == 0) return true;
    std::vector<Piece> insert;
    if (count > 0) {
        // Storing comes first because it can fail; pieces and history are then still untouched.
        const int64_t at = store_.Append(data, count);
        if (at < 0) return false;
        insert.push_back({at, static_cast<int64_t>(count)});
    }
    Edit edit{offset, {}, insert};
    ReplacePieces(offset, removeLength, insert, &edit.removed);
    Record(std::move(edit), typing);
    return true;
}

bool ByteDocument::Undo(Touched* touched) {
    if (!CanUndo()) return false;
    const Step& step = steps_[undoCount_ - 1];
    // Newest edit first, since each offset counts in the document as the earlier edits left it.
    for (auto it = step.edits.rbegin(); it != step.edits.rend(); ++it) {
        ReplacePieces(it->offset, PiecesLength(it->inserted), it->removed, nullptr);
    }
    // The first edit is the last one taken back, so its offset fits the document as it now stands.
    if (touched) *touched = {step.edits.front().offset, PiecesLength(step.edits.front().removed)};
    --undoCount_;
    typingOpen_ = false;
    return true;
}

bool ByteDocument::Redo(Touched* touched) {
    if (!CanRedo()) return false;
    const Step& step = steps_[undoCount_];
    for (const Edit& e : step.edits) ReplacePieces(e.offset, PiecesLength(e.removed), e.inserted, nullptr);
    if (touched) *touched = {step.edits.back().offset, PiecesLength(step.edits.back().inserted)};
    ++undoCount_;
    typingOpen_ = false;
    return true;
}

void ByteDocument::EmptyUndo() {
    // Must be read before the counters are reset, as two equal counters would mean unmodified and
    // a pending change would be forgotten.
    forcedModified_ = modified();
    steps_.clear();
    steps_.shrink_to_fit();
    undoCount_ = 0;
    savePoint_ = 0;
    typingOpen_ = false;
}

void ByteDocument::SetModified(bool modified) {
    typingOpen_ = false;
    forcedModified_ = modified;
    // Undoing or redoing away from this step makes the document modified again, and returning to
    // it clears that.
    if (!modified) savePoint_ = undoCount_;
}

void ByteDocument::ResetChangeMarks() {
    // Bytes appended from now on land at or above both limits and so count as changed.
    markBase_ = savedBase_ = store_.size();
    ++version_;
}

void ByteDocument::MarkChangesSaved() {
    savedBase_ = store_.size();
    ++version_;
}

void ByteDocument::Clear() {
    store_.Clear();
    loading_.Clear();
    loadingWhole_ = false;
    pieces_.clear();
    pieces_.shrink_to_fit();
    starts_.clear();
    starts_.shrink_to_fit();
    size_ = 0;
    steps_.clear();
    steps_.shrink_to_fit();
    undoCount_ = 0;
    savePoint_ = 0;
    forcedModified_ = false;
    typingOpen_ = false;
    markBase_ = savedBase_ = 0;
    ++version_;
}

void ByteDocument::BeginLoad() {
    loading_.Clear();
    loadingWhole_ = true;
}

ChunkStore::Room ByteDocument::LoadRoom(size_t want) {
    // Serves both kinds of load: a whole load fills loading_, an insertion goes straight to the
    // end of store_. The room can be shorter than asked, and is empty when memory ran out.
    return loadingWhole_ ? loading_.Reserve(want) : store_.Reserve(want);
}

void ByteDocument::LoadCommit(size_t count) {
    if (loadingWhole_) {
        loading_.Commit(count);
    } else {
        store_.Commit(count);
    }
}

int64_t ByteDocument::loadedSize() const {
    return loadingWhole_ ? loading_.size() : store_.size() - insertStart_;
}

void ByteDocument::FinishLoad() {
    store_ = std::move(loading_);
    // Gives loading_ a known empty state, whatever the move left in it.
    loading_ = ChunkStore();
    loadingWhole_ = false;
    size_ = store_.size();
    pieces_.clear();
    if (size_ > 0) pieces_.push_back({0, size_});
    pieces_.shrink_to_fit();
    starts_.assign(pieces_.size(), 0);
    steps_.clear();
    steps_.shrink_to_fit();
    undoCount_ = 0;
    savePoint_ = 0;
    forcedModified_ = false;
    typingOpen_ = false;
    markBase_ = savedBase_ = store_.size();
    ++version_;
}

void ByteDocument::AbortLoad() {
    if (loadingWhole_) {
        loading_.Clear();
        loadingWhole_ = false;
    } else {
        // No piece refers to the streamed bytes before FinishInsertStream, so cutting them off the
        // end restores the store.
        store_.Truncate(insertStart_);
    }
}

void ByteDocument::BeginInsertStream() {
    loadingWhole_ = false;
    // Everything stored after this point counts as streamed, so no Replace may run before the
    // stream is finished or aborted.
    insertStart_ = store_.size();
}

void ByteDocument::FinishInsertStream(int64_t offset, int64_t removeLength) {
    const int64_t count = store_.size() - insertStart_;
    offset = std::clamp<int64_t>(offset, 0, size_);
    removeLength = std::clamp<int64_t>(removeLength, 0, size_ - offset);
    if (count == 0 && removeLength == 0) return;
    std::vector<Piece> insert;
    if (count > 0) insert.push_back({insertStart_, count});
    Edit edit{offset, {}, insert};
    ReplacePieces(offset, removeLength, insert, &edit.removed);
    // Not typing, so the whole stream is one undo step however many commits it took.
    Record(std::move(edit), false);
}

}  // namespace corvane::controls
