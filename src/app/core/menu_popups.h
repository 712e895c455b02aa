// The submenus of menu 10000 and of the context menu bar 20000: their numbers, where they sit and
// their captions. The commands inside them are in the command table; together the two lists describe
// the menu resources, which the resource tests compare with them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace corvane {

struct PopupInfo {
    uint16_t id;
    const char* path;  // the popup's own place, its caption without "&" last ("Edit > Block")
    const char* text;  // its caption in the resource ("&Block")
};

// In menu order, a popup before the popups inside it.
std::span<const PopupInfo> MainMenuPopups();
std::span<const PopupInfo> ContextMenuPopups();

// A caption as a step of a path: without its "&" marks ("Form&at" -> "Format"); "&&" is a literal "&".
std::string MenuPathStep(std::string_view caption);

}  // namespace corvane
