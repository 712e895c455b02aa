// Block structure and folding: the library's block table, line patterns matched against the editor's
// lines, block ends, flagged rows, separators, the kind of text at a position, and collapsing and
// expanding blocks by hiding the lines between their start and end.
#include <algorithm>
#include <string>
#include <vector>

#include "codeedit/code_editor.h"
#include "codeedit/editor_library.h"

namespace corvane::controls {
namespace {

using edit::Pos;

std::string_view TextOr(const char* p) { return p ? std::string_view(p) : std::string_view(); }

// A line continued on the next one ends with " _" (before any comment).
bool Continues(std::string_view line) {
    size_t n = line.size();
    while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\t')) --n;
    return n >= 2 && line[n - 1] == '_' && (line[n - 2] == ' ' || line[n - 2] == '\t');
}

}  // namespace

const LexRules& CodeEditor::RulesFor(int line) {
    return Colouring(line - 1).lex;
}

int CodeEditor::MatchingRow(int line) {
    const EditorLibrary& lib = SharedEditors();
    if (line < 0 || line >= doc_.LineCount() || lib.blocks.empty()) return -1;
    const LexRules& rules = RulesFor(line);
    const std::string text = doc_.LineText(line);
    lineCode_.Assign(text, InState(line), rules);
    for (size_t i = 0; i < lib.blocks.size(); ++i)
        if (lib.blocks[i].start.Match(lineCode_) >= 0) return static_cast<int>(i);
    return -1;
}

// The end line of the block that starts at `line`: the first line below that ends it with blocks of
// the same row counted in between; -1 when none does.
int CodeEditor::BlockEnd(int line) {
    const EditorLibrary& lib = SharedEditors();
    const int row = MatchingRow(line);
    if (row < 0) return -1;
    const BlockRow& r = lib.blocks[static_cast<size_t>(row)];
    const int count = doc_.LineCount();
    const LexRules rules = RulesFor(line);  // a copy: colouring further down rebuilds the config
    if (r.startText == rules.blockOpen) {
        // A block comment ends where the comment depth returns to nothing.
        for (int l = line; l < count; ++l) {
            Colouring(l);
            if (CommentDepthOf(doc_.Line(l).data.colourState) == 0) return l == line ? -1 : l;
        }
        return -1;
    }
    int depth = 1;
    std::string text;
    for (int l = line + 1; l < count; ++l) {
        Colouring(l - 1);
        text = doc_.LineText(l);
        const uint32_t in = InState(l);
        lineCode_.Assign(text, in, rules);
        if (r.start.Match(lineCode_) >= 0) {
            ++depth;
        } else if (r.MatchEnd(text, in, rules) >= 0 && --depth == 0) {
            return l;
        }
    }
    return -1;
}

void CodeEditor::SetLineFlag(int line, uint8_t flag, bool on) {
    doc_.UpdateLine(line, [=](edit::LineData& d) { d.flags = on ? (d.flags | flag) : (d.flags & ~flag); });
}

bool CodeEditor::Collapse(int line) {
    if (line < 0 || line >= doc_.LineCount()) return false;
    const int end = BlockEnd(line);
    if (end <= line) return false;
    for (int l = line + 1; l <= end; ++l) SetLineFlag(l, edit::kLineHidden, true);
    doc_.UpdateLine(line, [](edit::LineData& d) { d.state = kLineBlockCollapsed; });
    AfterFold(line);
    return true;
}

bool CodeEditor::Expand(int line) {
    if (line < 0 || line >= doc_.LineCount()) return false;
    const int end = BlockEnd(line);
    doc_.UpdateLine(line, [](edit::LineData& d) {
        if (d.state == kLineBlockCollapsed) d.state = kLineBlockOpen;
    });
    // Blocks collapsed inside stay collapsed: their lines stay hidden.
    for (int l = line + 1; end > line && l <= end; ++l) {
        SetLineFlag(l, edit::kLineHidden, false);
        if (doc_.Line(l).data.state == kLineBlockCollapsed) {
            const int inner = BlockEnd(l);
            if (inner > l) l = inner;
        }
    }
    AfterFold(line);
    return true;
}

// After lines were hidden or shown: a caret that went out of sight moves to the block's start.
void CodeEditor::AfterFold(int line) {
    for (EditSurface* s : surfaces_) {
        if (!s) continue;
        edit::View& v = s->view();
        const int caretLine = doc_.LineFromPos(v.sel().caret);
        if (doc_.Line(caretLine).data.flags & edit::kLineHidden) {
            const Pos at = doc_.LineStart(line);
            v.SetSelection(at, at);
        }
        v.SetTopRow(v.topRow());
    }
    RepaintAll();
}

// After an edit at a line: hidden lines below it that no collapsed block owns any more (its start
// line was edited away or joined) come back into sight, so that no text stays out of reach.
void CodeEditor::KeepFoldsSound(int line) {
    const int count = doc_.LineCount();
    if (line < 0 || line >= count) return;
    bool changed = false;
    if (doc_.Line(line).data.flags & edit::kLineHidden) {
        SetLineFlag(line, edit::kLineHidden, false);
        changed = true;
    }
    if (line + 1 < count && (doc_.Line(line + 1).data.flags & edit::kLineHidden)) {
        const int start = doc_.Line(line).data.state == kLineBlockCollapsed ? line
                                                                            : FindLineState(line, -1, kLineBlockCollapsed);
        if (start < 0 || BlockEnd(start) <= line) {
            for (int l = line + 1; l < count && (doc_.Line(l).data.flags & edit::kLineHidden); ++l)
                SetLineFlag(l, edit::kLineHidden, false);
            changed = true;
        }
    }
    if (changed)
        for (EditSurface* s : surfaces_)
            if (s) s->view().SetTopRow(s->view().topRow());
}

int CodeEditor::KindAt(Pos pos) {
    pos = doc_.ClampPos(pos);
    const int line = doc_.LineFromPos(pos);
    const int column = static_cast<int>(pos - doc_.LineStart(line));
    const ScanConfig& scan = Colouring(line);
    const std::string text = doc_.LineText(line);
    ScanLine(text, InState(line), scan, &kindRuns_);
    for (const ColourRun& r : kindRuns_) {
        if (column >= r.start && column < r.start + r.length) {
            if (r.kind == TokenKind::Comment) return kTextComment;
            if (r.kind == TokenKind::String) return kTextString;
            return kTextCode;
        }
    }
    // At the line's end: still inside a comment the line leaves open, or after a line comment.
    if (CommentDepthOf(doc_.Line(line).data.colourState) > 0) return kTextComment;
    if (!kindRuns_.empty() && kindRuns_.back().kind == TokenKind::Comment && column > 0) return kTextComment;
    return kTextCode;
}

LRESULT CodeEditor::BlockMessage(EditSurface& s, UINT msg, WPARAM wp, LPARAM lp, bool* handled) {
    *handled = true;
    EditorLibrary& lib = SharedEditors();
    const int line = static_cast<int>(static_cast<LONG>(wp));
    const bool lineOk = line >= 0 && line < doc_.LineCount();
    switch (msg) {
        case EDM_SETBLOCKDEF: {
            const auto* def = reinterpret_cast<const EditBlockDef*>(lp);
            if (!def) {
                lib.blocks.clear();
                return 0;
            }
            if (TextOr(def->start).empty() || lib.blocks.size() >= 64) return 0;
            lib.blocks.emplace_back(TextOr(def->start), TextOr(def->end), TextOr(def->middle1), TextOr(def->middle2),
                                    def->flags);
            return 0;
        }
        case EDM_MATCHPATTERN: {
            const char* pattern = reinterpret_cast<const char*>(lp);
            if (!lineOk || !pattern) return -1;
            auto found = lib.patterns.find(pattern);
            if (found == lib.patterns.end()) {
                if (lib.patterns.size() > 512) lib.patterns.clear();
                found = lib.patterns.emplace(pattern, LinePattern(pattern)).first;
            }
            if (found->second.Empty()) return -1;
            const LexRules& rules = RulesFor(line);
            return found->second.Match(doc_.LineText(line), InState(line), rules);
        }
        case EDM_TESTBLOCKROW: {
            // Claimed: the line lies inside a block of the row (after its start, up to its end).
            const auto* def = reinterpret_cast<const EditBlockDef*>(lp);
            if (!lineOk || !def || TextOr(def->start).empty()) return 0;
            // The colouring already follows assembler blocks line by line: their lines need no search.
            std::string start(TextOr(def->start));
            for (char& c : start) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (start == "asm") {
                RulesFor(line);  // brings the line's start state up to date
                return InAsmBlock(InState(line)) ? 1 : 0;
            }
            const BlockRow row(TextOr(def->start), TextOr(def->end), "", "", def->flags);
            std::string text;
            for (int l = line - 1, steps = 0; l >= 0 && steps < kClaimReach; --l, ++steps) {
                const LexRules rules = RulesFor(l);
                text = doc_.LineText(l);
                if (row.MatchEnd(text, InState(l), rules) >= 0) return 0;
                if (row.start.Match(text, InState(l), rules) >= 0) return 1;
            }
            return 0;
        }
        case EDM_MARKCLAIMED:
            if (lineOk) SetLineFlag(line, edit::kLineClaimedFirst, lp != 0);
            return 0;
        case EDM_MARKCLAIMED2:
            if (lineOk) SetLineFlag(line, edit::kLineClaimedSecond, lp != 0);
            return 0;
        case EDM_SETSEPARATOR:
            if (lineOk) {
                SetLineFlag(line, edit::kLineSeparator, (lp & 2) != 0);
                RepaintAll();
            }
            return 0;
        case EDM_BLOCKEND: return lineOk ? BlockEnd(line) : -1;
        case EDM_STATEMENTSTART: {
            if (!lineOk) return line < 0 ? 0 : doc_.LineCount() - 1;
            int l = line;
            while (l > 0 && Continues(doc_.LineText(l - 1))) --l;
            return l;
        }
        case EDM_TEXTKINDAT: return KindAt(static_cast<Pos>(static_cast<LONG>(wp)));
        // ---- folding ----
        case EDM_COLLAPSE: return Collapse(line) ? 1 : 0;
        case EDM_EXPAND: return Expand(line) ? 1 : 0;
        case EDM_COLLAPSEALL:
        case EDM_EXPANDALL: {
            const uint8_t from = msg == EDM_COLLAPSEALL ? kLineBlockOpen : kLineBlockCollapsed;
            // Collapse from the bottom up, so that every nested block is folded inside its parent;
            // expand from the top down.
            if (msg == EDM_COLLAPSEALL) {
                for (int l = FindLineState(doc_.LineCount() - 1, -1, from); l >= 0;
                     l = l > 0 ? FindLineState(l - 1, -1, from) : -1)
                    Collapse(l);
            } else {
                // The folded lines are gathered in one walk of the records first: the walk must not
                // change the tree it reads, and most lines of a long file are neither.
                std::vector<int> folded;
                doc_.ForEachLine(0, doc_.LineCount(), [&](int l, const edit::LineRecord& r) {
                    if (r.data.state == kLineBlockCollapsed || (r.data.flags & edit::kLineHidden)) folded.push_back(l);
                    return true;
                });
                for (int l : folded) {
                    const edit::LineData d = doc_.Line(l).data;
                    if (d.state == kLineBlockCollapsed) {
                        doc_.UpdateLine(l, [](edit::LineData& x) { x.state = kLineBlockOpen; });
                    }
                    if (d.flags & edit::kLineHidden) SetLineFlag(l, edit::kLineHidden, false);
                }
                AfterFold(0);
            }
            Commit(s, false, true);
            return 0;
        }
        case EDM_SHOWLINE:
            if (lineOk) {
                SetLineFlag(line, edit::kLineHidden, false);
                AfterFold(line);
            }
            return 0;
        case EDM_ISHIDDEN: return lineOk && (doc_.Line(line).data.flags & edit::kLineHidden) ? 1 : 0;
        case EDM_SHOWCARET: {
            // The caret's line comes into sight: every collapsed block above that hides it opens.
            int caretLine = doc_.LineFromPos(s.view().sel().caret);
            for (int guard = 0; guard < 4096 && (doc_.Line(caretLine).data.flags & edit::kLineHidden); ++guard) {
                const int start = FindLineState(caretLine - 1, -1, kLineBlockCollapsed);
                if (start < 0) {
                    SetLineFlag(caretLine, edit::kLineHidden, false);
                    break;
                }
                Expand(start);
            }
            Commit(s, false, true);
            return 0;
        }
        default: return ToolMessage(s, msg, wp, lp, handled);
    }
}

}  // namespace corvane::controls
