// Line break normalisation.
#include "codeedit/core/line_breaks.h"

namespace corvane::controls::edit {

// Text after the last break gets no entry in `kinds`: "a\nb" appends "a\r\nb" and a single kLf.
void NormalizeBreaks(std::string_view raw, std::string& out, std::vector<Break>& kinds) {
    out.reserve(out.size() + raw.size() + 16);
    LineSplitter splitter;
    splitter.Feed(
        raw.data(), raw.size(),
        [&](const char* p, size_t n, Break b, int) {
            out.append(p, n);
            out.append("\r\n", 2);
            kinds.push_back(b);
        },
        [&](const char* p, size_t n) { out.append(p, n); });
    // Feed holds back a CR in the last byte, as an LF might follow; without this step "a\r" would
    // lose its break.
    if (splitter.TakePendingCr()) {
        out.append("\r\n", 2);
        kinds.push_back(Break::kCr);
    }
}

std::string_view BreakBytes(Break b) {
    switch (b) {
        case Break::kCrLf: return {"\r\n", 2};
        case Break::kLf: return {"\n", 1};
        case Break::kCr: return {"\r", 1};
        case Break::kNone: break;
    }
    // Reached for kNone: a line without a break adds no bytes.
    return {};
}

}  // namespace corvane::controls::edit
