// Ring arithmetic and invalidation of the return stack.
#include "documents/core/return_stack.h"

namespace corvane {

// Keeps jump positions in a fixed ring in which top_ is the index of the latest entry. A push
// advances top_ and overwrites, a return reads and steps back, and the two methods that follow
// edits and closes rewrite entries in place without moving top_.
void ReturnStack::Push(EditorHandle editor, int32_t position) {
    top_ = (top_ + 1) % kSize;
    entries_[static_cast<size_t>(top_)] = {editor, position};
}

std::optional<ReturnEntry> ReturnStack::Return() {
    const ReturnEntry entry = entries_[static_cast<size_t>(top_)];
    // kSize is added first because -1 % 32 is -1 in C++, which would index outside the array.
    top_ = (top_ + kSize - 1) % kSize;
    if (!NamesEditor(entry.editor)) return std::nullopt;
    return entry;
}

bool ReturnStack::TopHoldsEditor() const { return NamesEditor(entries_[static_cast<size_t>(top_)].editor); }

void ReturnStack::ForgetEditor(EditorHandle editor) {
    if (!NamesEditor(editor)) return;
    for (ReturnEntry& entry : entries_) {
        if (entry.editor == editor) entry = {kForgotten, -1};
    }
}

void ReturnStack::MovePositions(EditorHandle editor, int32_t at, int32_t delta) {
    if (!NamesEditor(editor) || delta == 0) return;
    for (ReturnEntry& entry : entries_) {
        if (entry.editor != editor || entry.position < at) continue;
        // The sum is made in 64 bits so that it cannot overflow before it is clamped.
        const int64_t moved = static_cast<int64_t>(entry.position) + delta;
        entry.position = moved < 0 ? 0 : (moved > INT32_MAX ? INT32_MAX : static_cast<int32_t>(moved));
    }
}

}  // namespace corvane
