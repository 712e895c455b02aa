// Append-only byte storage in separately allocated chunks: the bytes a hex document was loaded from
// and every byte typed since. A big file never needs one contiguous block, which a 32-bit process
// seldom has to spare, and bytes once stored never move, so pieces and undo steps can point at them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace corvane::controls {

class ChunkStore {
public:
    ChunkStore() = default;
    ChunkStore(ChunkStore&&) noexcept = default;
    ChunkStore& operator=(ChunkStore&&) noexcept = default;
    ChunkStore(const ChunkStore&) = delete;
    ChunkStore& operator=(const ChunkStore&) = delete;

    int64_t size() const { return size_; }
    // Bytes held by the chunks, used or not.
    int64_t allocated() const { return allocated_; }

    // Room for up to `want` bytes at the end, filled by the caller and kept with Commit. The room is
    // at least one byte, or empty when memory ran out; it stays valid until the next change.
    struct Room {
        uint8_t* data;
        size_t length;
    };
    Room Reserve(size_t want);
    void Commit(size_t count);  // count is at most the room last reserved

    // Appends bytes and answers the offset of the first, or -1 when memory ran out (nothing kept).
    int64_t Append(const uint8_t* data, size_t count);

    // Forgets the bytes from `size` on (chunks wholly beyond it are freed).
    void Truncate(int64_t size);
    void Clear();

    // The bytes that follow `offset` inside its chunk; length 0 at or past the end.
    struct Span {
        const uint8_t* data;
        size_t length;
    };
    Span SpanAt(int64_t offset) const;
    // Copies `count` bytes from `offset`; the range must lie inside the store.
    void Read(int64_t offset, uint8_t* out, size_t count) const;

private:
    struct Chunk {
        std::unique_ptr<uint8_t[]> bytes;
        int64_t start;
        size_t capacity;
    };
    size_t ChunkIndex(int64_t offset) const;
    bool AddChunk(size_t atLeast);

    std::vector<Chunk> chunks_;
    int64_t size_ = 0;
    int64_t allocated_ = 0;
    size_t reserved_ = 0;
};

}  // namespace corvane::controls
