// Searches of the per-line data (states, marks, ids) down or up from a line. They walk the line
// records a stored run at a time, never descending the line tree per line, so a search that finds
// nothing in a 2-million-line text costs one pass over the records and no more.
#pragma once

#include <algorithm>

#include "codeedit/core/document.h"

namespace corvane::controls::edit {

// The first line from `from` on whose data passes test(const LineData&), or -1.
template <typename Test>
int FindLineDown(const Document& doc, int from, Test test) {
    const int count = doc.LineCount();
    from = std::max(from, 0);
    if (from >= count) return -1;
    int found = -1;
    doc.ForEachLine(from, count - from, [&](int line, const LineRecord& r) {
        if (!test(r.data)) return true;
        found = line;
        return false;
    });
    return found;
}

// The nearest line at `from` or above it whose data passes the test, or -1. The tree gives its
// records in order only: chunks above the line are read forwards, each keeping its last hit, and
// grow from a few lines (a near hit costs little) to thousands (a far one costs few descents).
template <typename Test>
int FindLineUp(const Document& doc, int from, Test test) {
    from = std::min(from, doc.LineCount() - 1);
    int chunk = 64;
    while (from >= 0) {
        const int first = std::max(0, from - chunk + 1);
        int found = -1;
        doc.ForEachLine(first, from - first + 1, [&](int line, const LineRecord& r) {
            if (test(r.data)) found = line;
            return true;
        });
        if (found >= 0) return found;
        from = first - 1;
        chunk = std::min(chunk * 2, 1 << 14);
    }
    return -1;
}

}  // namespace corvane::controls::edit
