// Loading text line by line into a document.
#include "codeedit/core/text_loader.h"

#include "codeedit/core/document.h"

namespace corvane::controls::edit {

void TextLoader::Feed(const char* data, size_t size) {
    // Bytes from runStart on are already in the editor's form (text and CR LF pairs) and go over in
    // one piece; only another kind of break interrupts the run.
    const char* runStart = data;
    splitter_.Feed(
        data, size,
        [&](const char* p, size_t n, Break b, int inChunk) {
            doc_.AddLoadedLine(lineLength_ + static_cast<int64_t>(n), b);
            lineLength_ = 0;
            if (b == Break::kCrLf && inChunk == 2) return;
            if (p + n > runStart) doc_.AppendLoadedBytes(runStart, static_cast<size_t>(p + n - runStart));
            doc_.AppendLoadedBytes("\r\n", 2);
            runStart = p + n + inChunk;
        },
        [&](const char*, size_t n) { lineLength_ += static_cast<int64_t>(n); });
    const char* end = data + size - (splitter_.pending() ? 1 : 0);
    if (end > runStart) doc_.AppendLoadedBytes(runStart, static_cast<size_t>(end - runStart));
}

void TextLoader::Finish() {
    if (splitter_.TakePendingCr()) {
        doc_.AddLoadedLine(lineLength_, Break::kCr);
        doc_.AppendLoadedBytes("\r\n", 2);
        lineLength_ = 0;
    }
    doc_.FinishLoad(lineLength_);
    lineLength_ = 0;
}

}  // namespace corvane::controls::edit
