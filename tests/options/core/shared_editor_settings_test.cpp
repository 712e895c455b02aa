// The block table rows the program hands the code-edit class.
#include "options/core/shared_editor_settings.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Commas part the five fields, and the last one is a number that becomes 0 when missing. An empty
// field keeps its place: in "%private %public sub $,End Sub,,,6" the two empty fields are what
// puts 6 in fifth position. A bar inside a field is kept as text.
TEST(BlockRows, ReadFromTheirSettingsValue) {
    struct Case { const char* value; bool exists; BlockRowSetting want; };
    const Case cases[] = {
        {"if $! then,EndIf|End If,elseif,else,0", true, {"if $! then", "EndIf|End If", "elseif", "else", 0}},
        {"%private %public sub $,End Sub,,,6", true, {"%private %public sub $", "End Sub", "", "", 6}},
        {"type!as,End Type,,,4", true, {"type!as", "End Type", "", "", 4}},  // '!' is the pattern's own mark
        {"asm,End Asm", true, {"asm", "End Asm", "", "", 0}},                  // fields the value lacks
        {",End Sub,,,6", false, {}},                                             // no start pattern: no row
        {"", false, {}},
    };
    for (const Case& c : cases) {
        BlockRowSetting row;
        ASSERT_EQ(ParseBlockRow(c.value, row), c.exists) << c.value;
        // The row is compared only when one was read, so this test leaves open what a refused
        // value does to it.
        if (c.exists) {
            EXPECT_EQ(row, c.want) << c.value;
        }
    }
}

// Rows are checked by index, so inserting one shifts the later indexes as well as the count.
TEST(BlockRows, TheBuiltInTableHasItsTwentyOneRowsInKeyOrder) {
    const std::vector<BlockRowSetting> rows = DefaultBlockRows();
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[0], (BlockRowSetting{"%private %public function $", "End Function", "", "", 6}));
    EXPECT_EQ(rows[6], (BlockRowSetting{"/'", "'/", "", "", 36}));
    EXPECT_EQ(rows[12], (BlockRowSetting{"select case !end select", "End Select", "case", "", 0}));
    EXPECT_EQ(rows[19], (BlockRowSetting{"asm", "End Asm", "", "", 192}));
    EXPECT_EQ(rows[20], (BlockRowSetting{"class $", "End Class", "", "", 4}));
}

}  // namespace
}  // namespace corvane
