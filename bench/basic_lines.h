// The sixteen FreeBASIC lines the editor benchmarks repeat to build their large documents, so the
// native and the Windows measurements work on the same text.
#pragma once

namespace corvane::bench {

inline constexpr const char* kBasicLines[16] = {
    "' Generated module for the editor's benchmark",
    "Type Particle",
    "    x As Single",
    "    y As Single",
    "    speed As Double = 1.5e-3",
    "End Type",
    "Function Advance(ByRef p As Particle, ByVal dt As Double) As Integer",
    "    Dim As Integer i, hits = &HFF And &B1011",
    "    For i = 0 To 100 Step 2",
    "        If p.x > 640 Then p.x = 0 Else p.x += p.speed * dt",
    "        Print \"step \"; i; \" of \"; 100",
    "    Next",
    "    Return hits",
    "End Function",
    "",
    "Dim Shared As Particle parts(1 To 1000)",
};

}  // namespace corvane::bench
