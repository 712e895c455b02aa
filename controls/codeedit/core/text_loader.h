// Feeds text in stream form into a document being loaded: splits it into lines, writes every break as
// CR LF and keeps each line's break kind, while moving the bytes in long runs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "codeedit/core/line_breaks.h"

namespace corvane::controls::edit {

class Document;

class TextLoader {
public:
    // The document must have been reset for loading.
    explicit TextLoader(Document& doc) : doc_(doc) {}
    void Feed(const char* data, size_t size);
    void Finish();

private:
    Document& doc_;
    LineSplitter splitter_;
    int64_t lineLength_ = 0;
};

}  // namespace corvane::controls::edit
