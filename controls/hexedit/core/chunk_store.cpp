// Append-only chunked byte storage.
#include "hexedit/core/chunk_store.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace corvane::controls {
namespace {

// Small documents stay small; big ones grow in blocks large enough to keep the chunk list short
// and small enough to be found in a fragmented 32-bit address space.
constexpr size_t kFirstChunk = 4096;
constexpr size_t kLargestChunk = size_t{1} << 20;

}  // namespace

size_t ChunkStore::ChunkIndex(int64_t offset) const {
    // Finds the first chunk starting beyond the offset and steps back one. Chunk starts rise
    // because a chunk is added only when the one before is full.
    auto it = std::upper_bound(chunks_.begin(), chunks_.end(), offset,
                               [](int64_t value, const Chunk& c) { return value < c.start; });
    return static_cast<size_t>(it - chunks_.begin()) - 1;
}

bool ChunkStore::AddChunk(size_t atLeast) {
    size_t capacity = chunks_.empty() ? kFirstChunk : std::min(chunks_.back().capacity * 2, kLargestChunk);
    // A large request gets a matching chunk at once: 100000 bytes on an empty store allocate
    // 100000 instead of 4096, and the next chunk doubles that. Requests above the largest size are
    // served in several rounds.
    capacity = std::max(capacity, std::min(atLeast, kLargestChunk));
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[capacity]);
    if (!bytes) return false;
    chunks_.push_back({std::move(bytes), size_, capacity});
    allocated_ += static_cast<int64_t>(capacity);
    return true;
}

ChunkStore::Room ChunkStore::Reserve(size_t want) {
    reserved_ = 0;
    if (want == 0) want = 1;
    if (chunks_.empty() || chunks_.back().start + static_cast<int64_t>(chunks_.back().capacity) == size_) {
        if (!AddChunk(want)) return {nullptr, 0};
    }
    Chunk& last = chunks_.back();
    const size_t used = static_cast<size_t>(size_ - last.start);
    // Grants only what the last chunk still holds, so callers must loop. No chunk is ever moved or
    // resized, which keeps earlier pointers to its bytes valid while the chunk exists.
    reserved_ = std::min(want, last.capacity - used);
    return {last.bytes.get() + used, reserved_};
}

void ChunkStore::Commit(size_t count) {
    // Limits the count to the room handed out; a second Commit without a new Reserve adds nothing.
    count = std::min(count, reserved_);
    size_ += static_cast<int64_t>(count);
    reserved_ = 0;
}

int64_t ChunkStore::Append(const uint8_t* data, size_t count) {
    const int64_t first = size_;
    while (count > 0) {
        // With 4000 bytes in a 4096-byte chunk, appending 200 puts 96 there and 104 in a new chunk
        // of 8192.
        Room room = Reserve(count);
        if (room.length == 0) {
            // Drops the part already copied, so a failed append leaves the size as it was.
            Truncate(first);
            return -1;
        }
        std::memcpy(room.data, data, room.length);
        Commit(room.length);
        data += room.length;
        count -= room.length;
    }
    return first;
}

void ChunkStore::Truncate(int64_t size) {
    if (size < 0) size = 0;
    if (size >= size_) return;
    // A chunk starting exactly at the new size holds no kept byte and goes too; the one before it
    // is full.
    while (!chunks_.empty() && chunks_.back().start >= size) {
        allocated_ -= static_cast<int64_t>(chunks_.back().capacity);
        chunks_.pop_back();
    }
    size_ = size;
    reserved_ = 0;
}

void ChunkStore::Clear() {
    chunks_.clear();
    chunks_.shrink_to_fit();
    size_ = 0;
    allocated_ = 0;
    reserved_ = 0;
}

ChunkStore::Span ChunkStore::SpanAt(int64_t offset) const {
    if (offset < 0 || offset >= size_) return {nullptr, 0};
    const Chunk& c = chunks_[ChunkIndex(offset)];
    const size_t inside = static_cast<size_t>(offset - c.start);
    // The last chunk is filled only up to size_, so the span stops there and not at the capacity.
    const size_t end = static_cast<size_t>(std::min<int64_t>(size_ - c.start, static_cast<int64_t>(c.capacity)));
    return {c.bytes.get() + inside, end - inside};
}

void ChunkStore::Read(int64_t offset, uint8_t* out, size_t count) const {
    while (count > 0) {
        Span span = SpanAt(offset);
        // Past the end the rest of `out` is left unwritten, so callers must keep the range inside
        // the store.
        if (span.length == 0) return;
        const size_t n = std::min(span.length, count);
        std::memcpy(out, span.data, n);
        out += n;
        offset += static_cast<int64_t>(n);
        count -= n;
    }
}

}  // namespace corvane::controls
