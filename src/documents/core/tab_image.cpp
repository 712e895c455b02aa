// Tab pictures by the end of the file name, letter case ignored.
#include "documents/core/tab_image.h"

#include <cctype>

namespace corvane {
namespace {

// Picks a tab's picture: the project file number is tested first, then the end of the path. The
// comparison upper-cases only the path, so a suffix passed to it must already be in capitals.
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    const std::string_view end = text.substr(text.size() - suffix.size());
    for (size_t k = 0; k < suffix.size(); ++k)
        if (std::toupper(static_cast<unsigned char>(end[k])) != suffix[k]) return false;
    return true;
}

}  // namespace

int TabImageFor(std::string_view path, int32_t projectFileNumber) {
    // The bound is inclusive: 1001 gives the module image, while 1000 goes on to the file endings.
    if (projectFileNumber >= kFirstModuleNumber) return kTabImageModule;
    if (EndsWithNoCase(path, ".BAS")) return kTabImageBas;
    if (EndsWithNoCase(path, ".BI")) return kTabImageBi;
    if (EndsWithNoCase(path, ".RC")) return kTabImageRc;
    if (EndsWithNoCase(path, ".TXT")) return kTabImageTxt;
    return kTabImageOther;
}

}  // namespace corvane
