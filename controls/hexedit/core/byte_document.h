// The bytes of a hex document: a piece table over an append-only store, with undo and redo, the
// modify flag and the marks of changed bytes. Loading a file appends its bytes once; an edit appends
// only the new bytes and rearranges pieces, so a 200 MB file costs little more than 200 MB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "hexedit/core/chunk_store.h"

namespace corvane::controls {

class ByteDocument {
public:
    // A run of bytes in the store.
    struct Piece {
        int64_t at;
        int64_t length;
    };
    // How a byte looks against the last reset of the change marks.
    enum Mark : uint8_t { kUnchanged = 0, kChanged = 1, kChangedSaved = 2 };
    // The range an undo or redo touched, for placing the caret: the bytes now at [offset, offset+length).
    struct Touched {
        int64_t offset;
        int64_t length;
    };

    ByteDocument() = default;
    ByteDocument(const ByteDocument&) = delete;
    ByteDocument& operator=(const ByteDocument&) = delete;

    int64_t size() const { return size_; }
    // Counts every change of the bytes, so views can tell whether to redraw.
    uint64_t version() const { return version_; }
    // Memory held for the bytes: store chunks, pieces and undo steps.
    int64_t memoryUsed() const;

    uint8_t ByteAt(int64_t offset) const;
    // Copies up to `count` bytes from `offset` and answers how many there were.
    size_t Read(int64_t offset, uint8_t* out, size_t count) const;
    // The mark of each of `count` bytes from `offset` (bytes past the end are not written).
    void ReadMarks(int64_t offset, size_t count, uint8_t* marks) const;

    // Replaces the whole content with bytes streamed in: Reserve/Commit fill a fresh store, Finish
    // swaps it in (undo emptied, not modified, no change marks), Abort leaves the document as it was.
    void BeginLoad();
    ChunkStore::Room LoadRoom(size_t want);
    void LoadCommit(size_t count);
    int64_t loadedSize() const;
    void FinishLoad();
    void AbortLoad();

    // Streams bytes in the same way but inserts them at `offset` in place of `removeLength` bytes,
    // as one undo step. Nothing changes when the insertion is aborted.
    void BeginInsertStream();
    void FinishInsertStream(int64_t offset, int64_t removeLength);

    // Empties the document, its store and its undo history.
    void Clear();

    // Replaces `removeLength` bytes at `offset` with `count` new bytes; false when memory ran out or
    // the offset lies past the end. With `typing`, the edit joins the previous typing step when it
    // continues it, so undo takes back a typed run at once.
    bool Replace(int64_t offset, int64_t removeLength, const uint8_t* data, size_t count, bool typing = false);
    // Ends the current typing step (the caret moved, the document was saved...).
    void CloseUndoGroup() { typingOpen_ = false; }

    bool CanUndo() const { return undoCount_ > 0; }
    bool CanRedo() const { return undoCount_ < steps_.size(); }
    bool Undo(Touched* touched = nullptr);
    bool Redo(Touched* touched = nullptr);
    void EmptyUndo();

    // Modified unless undo and redo lead back to where the flag was last cleared.
    bool modified() const { return forcedModified_ || undoCount_ != savePoint_; }
    void SetModified(bool modified);

    // Change marks: ResetChangeMarks makes every byte unchanged; MarkChangesSaved turns the marks of
    // bytes changed so far into saved marks.
    void ResetChangeMarks();
    void MarkChangesSaved();

    const std::vector<Piece>& pieces() const { return pieces_; }

private:
    struct Edit {
        int64_t offset;
        std::vector<Piece> removed;
        std::vector<Piece> inserted;
    };
    struct Step {
        std::vector<Edit> edits;
    };

    size_t PieceIndex(int64_t offset) const;
    size_t SplitAt(int64_t offset);
    void ReplacePieces(int64_t offset, int64_t removeLength, const std::vector<Piece>& insert,
                       std::vector<Piece>* removed);
    void RecountFrom(size_t index);
    void Record(Edit edit, bool typing);
    static bool JoinEdits(Edit& into, Edit& next);

    ChunkStore store_;
    ChunkStore loading_;
    bool loadingWhole_ = false;
    int64_t insertStart_ = 0;
    std::vector<Piece> pieces_;
    std::vector<int64_t> starts_;  // document offset of each piece
    int64_t size_ = 0;
    uint64_t version_ = 0;

    std::vector<Step> steps_;
    size_t undoCount_ = 0;  // steps_[0, undoCount_) can be undone, the rest redone
    bool typingOpen_ = false;
    static constexpr size_t kNoSavePoint = static_cast<size_t>(-1);
    size_t savePoint_ = 0;
    bool forcedModified_ = false;

    int64_t markBase_ = 0;   // store bytes below count as unchanged
    int64_t savedBase_ = 0;  // store bytes in [markBase_, savedBase_) were changed before a save
};

// Helpers on piece lists, shared with the tests.
int64_t PiecesLength(const std::vector<ByteDocument::Piece>& pieces);
// The pieces covering [from, from + length) of a list; the range must lie inside it.
std::vector<ByteDocument::Piece> SlicePieces(const std::vector<ByteDocument::Piece>& pieces, int64_t from,
                                             int64_t length);
// Appends, joining runs that follow each other in the store.
void AppendPieces(std::vector<ByteDocument::Piece>& into, const std::vector<ByteDocument::Piece>& more);

}  // namespace corvane::controls
