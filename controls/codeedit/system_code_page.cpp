// The system's ANSI code page for the editor's UTF-16 conversions.
#include <windows.h>

#include "codeedit/code_editor.h"

namespace corvane::controls {
namespace {

class AnsiCodePage : public edit::CodePage {
public:
    // Appends to out without clearing it. The first call has no buffer and only measures, the
    // second fills the space added; empty input or a failed measurement leaves out as it was.
    void ToWide(const char* text, size_t n, std::u16string& out) const override {
        if (n == 0) return;
        const int size = static_cast<int>(n);
        const int need = MultiByteToWideChar(CP_ACP, 0, text, size, nullptr, 0);
        if (need <= 0) return;
        const size_t at = out.size();
        out.resize(at + static_cast<size_t>(need));
        MultiByteToWideChar(CP_ACP, 0, text, size, reinterpret_cast<wchar_t*>(&out[at]), need);
    }
    void FromWide(const char16_t* text, size_t n, std::string& out) const override {
        if (n == 0) return;
        const auto* wide = reinterpret_cast<const wchar_t*>(text);
        const int size = static_cast<int>(n);
        // A character the code page cannot represent becomes "?".
        const int need = WideCharToMultiByte(CP_ACP, 0, wide, size, nullptr, 0, "?", nullptr);
        if (need <= 0) return;
        const size_t at = out.size();
        out.resize(at + static_cast<size_t>(need));
        WideCharToMultiByte(CP_ACP, 0, wide, size, &out[at], need, "?", nullptr);
    }
};

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const edit::CodePage& SystemCodePage() {
    static const AnsiCodePage cp;
    return cp;
}

}  // namespace corvane::controls
