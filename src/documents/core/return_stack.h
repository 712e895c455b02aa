// The return stack: a ring of 32 (editor, position) entries pushed by jumps and taken back by Return.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "documents/core/edit_tab.h"

namespace corvane {

struct ReturnEntry {
    EditorHandle editor = 0;
    int32_t position = 0;
};

class ReturnStack {
public:
    static constexpr int kSize = 32;
    // What an entry of a closed editor holds: a window handle can be reused by a new window, so the
    // entry is overwritten rather than left to name whatever window gets that number next.
    static constexpr EditorHandle kForgotten = static_cast<EditorHandle>(-1);

    // The index advances by one (wrapping) and the entry there is overwritten.
    void Push(EditorHandle editor, int32_t position);

    // Return: the top entry when it names an editor (the caller still checks that it is a window),
    // and in every case the index steps back by one, from 0 to 31.
    std::optional<ReturnEntry> Return();

    // Whether the top entry names an editor (enables the Return command).
    bool TopHoldsEditor() const;

    // Every entry naming the editor is set to -1 before the editor is destroyed.
    void ForgetEditor(EditorHandle editor);

    // Keeps the editor's positions in step with an edit: positions at or after `at` move by `delta`
    // (never below 0).
    void MovePositions(EditorHandle editor, int32_t at, int32_t delta);

    int TopIndex() const { return top_; }
    const ReturnEntry& Entry(int index) const { return entries_[static_cast<size_t>(index & (kSize - 1))]; }

private:
    static bool NamesEditor(EditorHandle editor) { return editor != 0 && editor != kForgotten; }
    std::array<ReturnEntry, kSize> entries_{};
    int top_ = 0;
};

}  // namespace corvane
