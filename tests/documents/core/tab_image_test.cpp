// Tab pictures: the file type by the end of the name, modules by their number.
#include "documents/core/tab_image.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(TabImage, ByTypeAndModuleNumber) {
    struct Case { const char* path; int32_t number; int want; };
    const Case cases[] = {
        {"C:\\p\\main.bas", 0, kTabImageBas},     {"C:\\p\\MAIN.Bas", 3, kTabImageBas},
        {"C:\\p\\x.bi", 0, kTabImageBi},          {"C:\\p\\res.RC", 0, kTabImageRc},
        {"C:\\p\\notes.txt", 0, kTabImageTxt},    {"C:\\p\\x.fbp", 0, kTabImageOther},
        {"(Untitled).bas", 0, kTabImageBas},      {"bi", 0, kTabImageOther},
        {"C:\\p\\x.rc", 1001, kTabImageModule},   {"C:\\p\\x.bas", 1000, kTabImageBas},
        {"", 0, kTabImageOther},
    };
    for (const auto& c : cases) EXPECT_EQ(TabImageFor(c.path, c.number), c.want) << c.path << " #" << c.number;
}

}  // namespace
}  // namespace corvane
