// The controls library's interface: window class names, message numbers and the records that cross
// between Corvane.dll, the program and add-ins. Every number stands here once; callers use the names.
// Records are 32-bit layouts and are checked at compile time in the 32-bit build.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace corvane::controls {

// ---- Window classes (registered as global classes when the library loads) ----------------------------
inline constexpr const char* kClassCodeEdit = "QZEDIT";
inline constexpr const char* kClassHexEdit = "QZHEXEDIT";
inline constexpr const char* kClassProperty = "QZPROPERTY";
inline constexpr const char* kClassFileBrowser = "QzFileBrowser";
inline constexpr const char* kClassResource = "QZRESCLASS";
inline constexpr const char* kClassGrid = "QzGrid";
inline constexpr const char* kClassCodeComplete = "FBCodeComplete";
inline constexpr const char* kClassToolTip = "FBToolTip";

// ---- Rich-edit messages the edit classes answer with their rich-edit meaning ------------------------
enum RichEditMessage : uint32_t {
    REM_CANPASTE = 1074,
    REM_EXGETSEL = 1076,
    REM_EXLINEFROMCHAR = 1078,
    REM_EXSETSEL = 1079,
    REM_FORMATRANGE = 1081,
    REM_GETSELTEXT = 1086,
    REM_HIDESELECTION = 1087,
    REM_STREAMIN = 1097,
    REM_STREAMOUT = 1098,
    REM_GETTEXTRANGE = 1099,
    REM_FINDWORDBREAK = 1100,
    REM_FINDTEXTEX = 1103,
    REM_REDO = 1108,
    REM_CANREDO = 1109,
};

// ---- Code and hex editor messages (2024 to 2115) ---------------------------------------------------
// Each entry says what wParam and lParam carry and what the control answers. Filled by the classes'
// own folders as they are built.
enum EditMessage : uint32_t {
    EDM_FIRST = 2024,
    EDM_LAST = 2115,
};

}  // namespace corvane::controls

// ---- Exports -------------------------------------------------------------------------------------
#if defined(_WIN32)
#if defined(CORVANE_CONTROLS_BUILD)
#define CORVANE_CONTROLS_API extern "C" __declspec(dllexport)
#else
#define CORVANE_CONTROLS_API extern "C" __declspec(dllimport)
#endif
// The library's character class table: 256 bytes, 1 marks a character that belongs to a word.
CORVANE_CONTROLS_API uint8_t* __stdcall GetCharTabPtr();
#endif
