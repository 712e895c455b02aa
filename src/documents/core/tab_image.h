// The picture a document's tab shows: the project pane's image for its file type, or the module image.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

// Images of the project pane's list (bitmap 102), which the tab strip shares.
enum TabImage : int {
    kTabImageBas = 1,     // last four characters ".BAS"
    kTabImageBi = 2,      // last three ".BI"
    kTabImageRc = 3,      // last three ".RC"
    kTabImageTxt = 4,     // last four ".TXT"
    kTabImageOther = 5,
    kTabImageModule = 6,  // any file in the modules range, whatever its type
};

// Project file numbers above this are modules.
inline constexpr int32_t kFirstModuleNumber = 1001;

int TabImageFor(std::string_view path, int32_t projectFileNumber);

}  // namespace corvane
