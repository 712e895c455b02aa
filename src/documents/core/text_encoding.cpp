// Byte-order mark, UTF-16 units, line ends and the from-disk text of a document.
#include "documents/core/text_encoding.h"

#include <cstring>

namespace corvane {

// Converts between file bytes and document text. In DocumentTextFromFile the byte-order mark
// decides whether the bytes become UTF-16 units for the supplied converter or are taken as they
// are; the result is then cut at its first zero and its line ends are unified. The two resource
// script functions guard a zero-terminated text on its way into and out of a fixed buffer.
bool StartsWithUtf16LeBom(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xFE;
}

std::u16string Utf16LeUnits(std::string_view bytes) {
    if (StartsWithUtf16LeBom(bytes)) bytes.remove_prefix(2);
    std::u16string units(bytes.size() / 2, u'\0');
    for (size_t k = 0; k < units.size(); ++k) {
        // The casts to unsigned char keep bytes from 0x80 up from being sign-extended over the
        // other half of the unit. The bytes 0x41 0x04 give 0x0441.
        units[k] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * k]) |
                                         (static_cast<unsigned char>(bytes[2 * k + 1]) << 8));
    }
    return units;
}

std::string Utf16LeBytes(std::u16string_view units, bool withBom) {
    std::string bytes;
    bytes.reserve(units.size() * 2 + 2);
    if (withBom) bytes += "\xFF\xFE";
    for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

LineEnds DetectLineEnds(std::string_view text) {
    bool crlf = false, lf = false, cr = false;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\r') {
            if (k + 1 < text.size() && text[k + 1] == '\n') {
                crlf = true;
                // Steps over the LF of the pair; otherwise it would count as a lone LF and a pure
                // CR LF text would be reported as Mixed.
                ++k;
            } else {
                cr = true;
            }
        } else if (text[k] == '\n') {
            lf = true;
        }
    }
    const int kinds = int(crlf) + int(lf) + int(cr);
    if (kinds == 0) return LineEnds::None;
    if (kinds > 1) return LineEnds::Mixed;
    return crlf ? LineEnds::CrLf : (lf ? LineEnds::Lf : LineEnds::Cr);
}

std::string ToCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '\r') {
            out += "\r\n";
            if (k + 1 < text.size() && text[k + 1] == '\n') ++k;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string DocumentTextFromFile(std::string_view bytes, const WideToNarrow& toAnsi) {
    std::string text = StartsWithUtf16LeBom(bytes) ? toAnsi(Utf16LeUnits(bytes)) : std::string(bytes);
    // The cut has to follow the conversion, since in UTF-16 bytes each ASCII character carries a
    // zero byte.
    const size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    return ToCrLf(text);
}

bool ResourceScriptNeedsTextEditor(std::string_view bytes) {
    // A script of exactly the buffer's size is refused too, because its closing zero would not
    // fit.
    return bytes.size() >= kResourceScriptBuffer || StartsWithUtf16LeBom(bytes) ||
           bytes.find('\0') != std::string_view::npos;
}

long ResourceScriptLength(const char* buffer, size_t capacity) {
    if (!buffer || capacity == 0) return -1;
    const void* zero = std::memchr(buffer, 0, capacity);
    return zero ? static_cast<long>(static_cast<const char*>(zero) - buffer) : -1;
}

}  // namespace corvane
