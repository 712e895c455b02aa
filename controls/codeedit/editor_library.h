// What all code editors of the library share: the keyword groups, the block-comment delimiters and
// the list of live editors, so that a setting sent to one editor (the program sends them to its
// output pane) reaches every editor.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "codeedit/core/highlighter.h"
#include "codeedit/core/line_pattern.h"

namespace corvane::controls {

class CodeEditor;

struct EditorLibrary {
    KeywordSet keywords;
    std::string blockOpen = "/'";
    std::string blockClose = "'/";
    std::vector<CodeEditor*> editors;
    std::string brackets;  // "({[,)}],_": openers, a comma, closers (and more after a second comma)
    std::vector<BlockRow> blocks;  // the block table, copied from the program's records
    std::unordered_map<std::string, LinePattern> patterns;  // compiled once for line matching
};

EditorLibrary& SharedEditors();

}  // namespace corvane::controls
