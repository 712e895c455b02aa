// The popups of the two menu resources.
#include "app/core/menu_popups.h"

#include "app/core/commands.h"

namespace corvane {
namespace {

// "Form&at" because "&File" already answers Alt+F.
constexpr PopupInfo kMainPopups[] = {
    {POPUP_FILE, "File", "&File"},
    {POPUP_RECENT_FILES, "File > Recent files", "Recent files"},
    {POPUP_EDIT, "Edit", "&Edit"},
    {POPUP_BLOCK, "Edit > Block", "&Block"},
    {POPUP_CONVERT, "Edit > Block > Convert", "Con&vert"},
    {POPUP_BOOKMARK, "Edit > Bookmark", "Boo&kmark"},
    {POPUP_ERROR, "Edit > Error", "Error"},
    {POPUP_FORMAT, "Format", "Form&at"},
    {POPUP_ALIGN_CONTROLS, "Format > Align Controls", "&Align Controls"},
    {POPUP_SAME_SIZE, "Format > Same Size", "Same Si&ze"},
    {POPUP_CENTER_IN_DIALOG, "Format > Center in Dialog", "Center in &Dialog"},
    {POPUP_VIEW, "View", "&View"},
    {POPUP_PROJECT, "Project", "&Project"},
    {POPUP_ADD_NEW, "Project > Add New", "Add &New"},
    {POPUP_ADD_EXISTING, "Project > Add Existing", "Add &Existing"},
    {POPUP_RESOURCE, "Resource", "&Resource"},
    {POPUP_MAKE, "Make", "&Make"},
    {POPUP_TOOLS, "Tools", "&Tools"},
    {POPUP_OPTIONS, "Options", "&Options"},
    {POPUP_HELP, "Help", "&Help"},
};

// The main window shows these by position: 0 TabTool, 1 Project, 2 Output, 3 Property, 4 Format,
// 5 Immediate.
constexpr PopupInfo kContextPopups[] = {
    {POPUP_CONTEXT_TABTOOL, "TabTool", "&TabTool"},
    {POPUP_CONTEXT_PROJECT, "Project", "&Project"},
    {POPUP_ADD_NEW, "Project > Add New", "Add &New"},
    {POPUP_ADD_EXISTING, "Project > Add Existing", "Add &Existing"},
    {POPUP_CONTEXT_OUTPUT, "Output", "&Output"},
    {POPUP_CONTEXT_PROPERTY, "Property", "&Property"},
    {POPUP_HIGHLIGHT, "Property > Highlight", "&Highlight"},
    {POPUP_CONTEXT_FORMAT, "Format", "&Format"},
    {POPUP_ALIGN_CONTROLS, "Format > Align Controls", "&Align Controls"},
    {POPUP_SAME_SIZE, "Format > Same Size", "Same Si&ze"},
    {POPUP_CENTER_IN_DIALOG, "Format > Center in Dialog", "Center in &Dialog"},
    {POPUP_CONTEXT_IMMEDIATE, "Immediate", "&Immediate"},
};

}  // namespace

// The span views a constant table that lasts as long as the program, so callers may keep it.
std::span<const PopupInfo> MainMenuPopups() { return kMainPopups; }
// An index into this span is not the menu position, because nested popups are listed too: Output
// is position 2 in the menu but index 4 here. Some ids, such as POPUP_ADD_NEW, are in both tables,
// so an id alone does not tell which menu is meant.
std::span<const PopupInfo> ContextMenuPopups() { return kContextPopups; }

// Gives the caption as it reads on screen, without its mnemonic marks: "Con&vert" becomes
// "Convert", the last step of that popup's path in the table.
std::string MenuPathStep(std::string_view caption) {
    std::string step;
    step.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // A doubled ampersand stands for a literal one, so "A && B" gives "A & B". Advancing i
            // here uses up the second one, which would otherwise be taken for a mark of its own.
            // The length test comes first so that an ampersand at the very end is dropped without
            // reading past the caption.
            if (i + 1 < caption.size() && caption[i + 1] == '&') step += caption[++i];
            continue;
        }
        step += caption[i];
    }
    return step;
}

}  // namespace corvane
