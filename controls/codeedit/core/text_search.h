// Finding text in a document, downwards or upwards, with the whole-word and match-case options of
// EM_FINDTEXTEX; the text is read in blocks, so a search through a large document needs no copy of it.
#pragma once

#include <string_view>

#include "codeedit/core/document.h"

namespace corvane::controls::edit {

struct FindRequest {
    Pos from = 0;  // downwards: the first start; upwards: no match ends after it
    Pos to = -1;   // downwards: no match ends after it; upwards: the first start allowed; -1: the text's end
    std::string_view what;
    bool down = true;
    bool wholeWord = false;
    bool matchCase = false;
};

// The start of the first match in the search direction, or -1; *end receives the match's end.
Pos SearchText(const Document& doc, const FindRequest& request, Pos* end);

}  // namespace corvane::controls::edit
