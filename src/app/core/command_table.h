// The fixed commands as data: where each one sits in the menus, who handles it, whether it needs
// the editor focus, the accelerator table and the toolbar. The Win32 layer builds its accelerator
// table and toolbar from these lists, and the resource tests compare the menus with them.
#pragma once

#include "app/core/commands.h"

#include <cstdint>
#include <span>

namespace corvane {

struct CommandInfo {
    uint16_t id;
    CommandOwner owner;
    bool needsFocus;          // acts only while the keyboard focus is inside the current editor
    const char* mainMenu;     // popup path in menu 10000 ("Edit > Block"), or nullptr
    const char* mainText;     // item text there, "\t" before the shortcut shown
    const char* contextMenu;  // submenu of the context menu bar 20000 ("Format > Align Controls"), or nullptr
    const char* contextText;  // item text there
};

// All fixed commands, ascending by number, each once.
std::span<const CommandInfo> CommandTable();

// The entry of a fixed command, or nullptr for a number that is not one.
const CommandInfo* FindCommand(uint32_t id);

// Modifier bits of an accelerator. They are the bits of ACCEL::fVirt, so an entry goes into
// CreateAcceleratorTable unchanged once FVIRTKEY (1) is added.
enum AccelModifier : uint8_t {
    ACCEL_SHIFT = 0x04,
    ACCEL_CONTROL = 0x08,
    ACCEL_ALT = 0x10,
};

// Virtual-key codes used by the table (letters are their upper-case characters).
inline constexpr uint16_t kVkTab = 0x09;
inline constexpr uint16_t kVkF1 = 0x70;  // F1 to F12 follow one another

struct Accelerator {
    uint8_t modifiers;  // AccelModifier bits
    uint16_t key;       // virtual-key code
    uint16_t command;
};

// Accelerator table 1, in the order of the resource.
std::span<const Accelerator> AcceleratorTable();

// One toolbar entry. Separators have image -1 and command 0; their tool tip is none.
struct ToolbarButton {
    int8_t image;      // index in bitmap 100 (30 images of 16x16)
    uint16_t command;  // also the number of its tool tip text in the string table
    bool check;        // keeps a pressed state that the view commands set
};

// The 36 toolbar entries from left to right.
std::span<const ToolbarButton> ToolbarButtons();

struct StringTableEntry {
    uint16_t id;
    const char* text;
};

// The string table entries that are the toolbar's tool tips (id = command number).
std::span<const StringTableEntry> ToolTipStrings();

// The built-in tool tip of a command, or nullptr.
const char* ToolTipString(uint32_t id);

}  // namespace corvane
