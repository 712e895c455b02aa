// Moving a document's text through a rich-edit style stream callback: the callback fills or takes a
// buffer, tells how many bytes it moved and answers 0 to go on (anything else stops the stream and is
// kept as its error). Loading recognises UTF-16 LE text by its byte-order mark and converts it to the
// ANSI code page; saving writes every line with the break it was read with, as UTF-16 LE with the
// mark when the document's Unicode flag is set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "codeedit/core/document.h"

namespace corvane::controls::edit {

// Conversion between the ANSI code page and UTF-16; the window layer supplies the system's.
class CodePage {
public:
    virtual ~CodePage() = default;
    virtual void ToWide(const char* text, size_t n, std::u16string& out) const = 0;
    // Characters the code page lacks become '?'.
    virtual void FromWide(const char16_t* text, size_t n, std::string& out) const = 0;
};

// Windows-1252, the code page of Western European Windows; used where no system is at hand.
const CodePage& Windows1252();

using StreamCallback = std::function<uint32_t(uint8_t* buffer, int32_t size, int32_t* done)>;

struct StreamResult {
    int64_t bytes = 0;   // moved through the callback
    uint32_t error = 0;  // the callback's answer that stopped the stream, 0 when it ran to its end
};

inline constexpr int32_t kStreamBufferSize = 256 << 10;

// Replaces the document's text by what the stream delivers (the text read before an error stays)
// and sets its Unicode flag by what was found. `unicode`: the stream is UTF-16 LE even without a mark.
StreamResult StreamIntoDocument(Document& doc, const StreamCallback& read, bool unicode, const CodePage& cp);
// Reads a stream into a text (line breaks as they come), for inserting it at the selection.
StreamResult StreamIntoText(std::string& out, const StreamCallback& read, bool unicode, const CodePage& cp);
// Writes [from, to) of the document; `unicode` writes UTF-16 LE, `mark` puts the byte-order mark first.
StreamResult StreamFromDocument(const Document& doc, Pos from, Pos to, bool unicode, bool mark,
                                const StreamCallback& write, const CodePage& cp);

}  // namespace corvane::controls::edit
