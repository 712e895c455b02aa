// Searching a hex document for a byte pattern, forwards or backwards, without copying the document.
#pragma once

#include <cstdint>

#include "hexedit/core/byte_document.h"
#include "hexedit/core/hex_text.h"

namespace corvane::controls {

// The first match starting at `from` or later that ends at `limit` or before (limit -1: the end of
// the document); answers its offset or -1.
int64_t FindForward(const ByteDocument& doc, const BytePattern& pattern, int64_t from, int64_t limit = -1);

// The last match starting at `from` or earlier and at `lowest` or later (from -1: the last possible
// start); answers its offset or -1.
int64_t FindBackward(const ByteDocument& doc, const BytePattern& pattern, int64_t from, int64_t lowest = 0);

}  // namespace corvane::controls
