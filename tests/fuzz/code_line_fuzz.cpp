// Any bytes as a block-table pattern (from a settings file the user may have edited) and as a line of
// code: compiling and matching the pattern, scanning the line for colours and converting its keyword
// case must stay inside the line and keep the runs gapless.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "codeedit/core/highlighter.h"
#include "codeedit/core/line_pattern.h"

namespace {

using namespace corvane::controls;

struct Setup {
    uint8_t classes[256] = {};
    KeywordSet keywords;
    ScanConfig config;
    Setup() {
        ApplyFreeBasicClasses(classes);
        keywords.AddWords(0x000080, "Dim As Integer Sub End Function If Then Else Print ^WINAPI");
        keywords.AddWords(0x800000 | kGroupInlineAsm, "mov eax");
        config = FreeBasicScan(&keywords, classes);
    }
};

void CheckRuns(std::string_view line, const std::vector<ColourRun>& runs) {
    int64_t at = 0;
    for (const ColourRun& r : runs) {
        if (r.start != at || r.length <= 0) std::abort();
        at += r.length;
    }
    if (at != static_cast<int64_t>(line.size())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    // Layout: pattern length, a byte for the state the line starts in, the pattern, then the line.
    if (size < 2) return 0;
    const size_t patternSize = data[0] % 48;
    const uint32_t inState = (data[1] & 0x80) ? (data[1] & 0x0F) | ((data[1] & 0x40) ? kScanInAsm : 0) : 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (rest.size() < patternSize) return 0;
    const std::string_view pattern = rest.substr(0, patternSize);
    const std::string_view line = rest.substr(patternSize);

    const LexRules& rules = setup.config.lex;
    const LinePattern compiled(pattern);
    const int32_t at = compiled.Match(line, inState, rules);
    if (at < -1 || at > static_cast<int32_t>(line.size())) std::abort();
    LineCode code;
    code.Assign(line, inState, rules);
    if (compiled.Match(code) != at) std::abort();

    const BlockRow row(pattern, pattern, "else", "", 0);
    const int32_t end = row.MatchEnd(line, inState, rules);
    if (end < -1 || end > static_cast<int32_t>(line.size())) std::abort();

    std::vector<ColourRun> runs;
    const uint32_t out = ScanLine(line, inState, setup.config, &runs);
    CheckRuns(line, runs);
    if (ScanLine(line, inState, setup.config, nullptr) != out) std::abort();

    std::string converted(line);
    std::vector<ColourRun> scratch;
    ConvertLineCase(converted, inState, setup.config, CaseMode::Upper, scratch);
    if (converted.size() != line.size()) std::abort();
    return 0;
}
