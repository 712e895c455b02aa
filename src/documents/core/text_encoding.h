// File bytes and document text: the UTF-16 LE byte-order mark, UTF-16 units, line ends, and the text a
// document gives to searches and the outline when it is read from disk.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace corvane {

// The first 16-bit unit is 0xFEFF, stored little-endian.
bool StartsWithUtf16LeBom(std::string_view bytes);

// The 16-bit units after the byte-order mark (when there is one); an odd last byte, which no unit can
// hold, is dropped.
std::u16string Utf16LeUnits(std::string_view bytes);

// The units as little-endian bytes, with the byte-order mark in front when asked.
std::string Utf16LeBytes(std::u16string_view units, bool withBom);

enum class LineEnds { None, CrLf, Lf, Cr, Mixed };

// Which line ends a text uses.
LineEnds DetectLineEnds(std::string_view text);

// Lone CRs and lone LFs become CR LF, as the editor reports every line end; CR LF stays.
std::string ToCrLf(std::string_view text);

// The ANSI code page conversion belongs to the platform; the Win32 layer passes WideCharToMultiByte.
using WideToNarrow = std::function<std::string(std::u16string_view)>;

// A document's text read from disk, as the editor would give it: UTF-16 files (byte-order mark)
// converted to the ANSI code page, every line end CR LF, and cut at the first zero byte, since the
// readers take a zero-terminated text.
std::string DocumentTextFromFile(std::string_view bytes, const WideToNarrow& toAnsi);

// Resource scripts go to the resource editor as one zero-terminated ANSI text and come back the same
// way, so a script that text cannot hold (UTF-16, zero bytes) or that does not fit the editor's
// 256 KiB answer would come back damaged. Such a script opens in a text editor instead, which keeps
// every byte.
inline constexpr size_t kResourceScriptBuffer = 256 * 1024;
bool ResourceScriptNeedsTextEditor(std::string_view bytes);

// The script text the resource editor put into its buffer (message 5027): its length up to the zero,
// or -1 when the buffer holds no zero, which means the text was cut and must not be written.
long ResourceScriptLength(const char* buffer, size_t capacity);

}  // namespace corvane
