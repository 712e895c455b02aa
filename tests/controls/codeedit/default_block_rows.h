// The program's default [Block] table, as the settings file carries it: the rows the block tests of the
// code editor run over real FreeBASIC code.
#pragma once

#include <cstdint>

namespace corvane::controls::test_rows {

struct BlockRowText {
    const char* start;
    const char* end;
    const char* middle1;
    const char* middle2;
    uint32_t flags;
};

inline constexpr BlockRowText kDefaultBlockRows[] = {
    {"%private %public function $", "End Function", "", "", 6},
    {"%private %public sub $", "End Sub", "", "", 6},
    {"type!as", "End Type", "", "", 4},
    {"union", "End Union", "", "", 4},
    {"namespace $", "End Namespace", "", "", 4},
    {"'{", "'}", "", "", 4},
    {"/'", "'/", "", "", 36},
    {"constructor $", "End Constructor", "", "", 6},
    {"destructor $", "End Destructor", "", "", 6},
    {"property $", "End Property", "", "", 6},
    {"enum", "End Enum", "", "", 4},
    {"#macro $", "#EndMacro", "", "", 6},
    {"select case !end select", "End Select", "case", "", 0},
    {"if $! then", "EndIf|End If", "elseif", "else", 0},
    {"do!loop", "Loop", "", "", 0},
    {"while $ !wend", "Wend", "", "", 0},
    {"for $ !next", "Next", "", "", 0},
    {"operator#(", "End Operator", "", "", 6},
    {"with $", "End With", "", "", 0},
    {"asm", "End Asm", "", "", 192},
    {"class $", "End Class", "", "", 4},
};

}  // namespace corvane::controls::test_rows
