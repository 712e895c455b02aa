// Path storage and the modified-state report of an open document's record.
#include "documents/core/edit_tab.h"

#include <cstring>

namespace corvane {

bool SetEditTabPath(EditTab& tab, std::string_view path) {
    // The longest path accepted is 259 characters, which leaves one byte for the terminator.
    if (path.size() >= kPathCapacity || path.find('\0') != std::string_view::npos) return false;
    std::memcpy(tab.path, path.data(), path.size());
    // Clears the whole remainder, so nothing of a longer earlier path stays in the record.
    std::memset(tab.path + path.size(), 0, kPathCapacity - path.size());
    return true;
}

ModifiedReport ReportModifiedState(uint32_t flags, bool modified) {
    const bool was = (flags & kEditTabModified) != 0;
    // An unchanged state raises no hook, so add-ins hear of each change once.
    if (was == modified) return {false, flags};
    return {true, modified ? (flags | kEditTabModified) : (flags & ~kEditTabModified)};
}

}  // namespace corvane
