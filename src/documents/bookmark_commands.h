// Bookmarks of the current editor: toggle, next, previous and delete all, for code, text and hex
// editors alike.
#pragma once

#include <windows.h>

namespace corvane {

void ToggleBookmark(HWND editor);
// Moves the caret to the next (or previous) bookmarked line's start; answers whether there was one.
bool GoToBookmark(HWND editor, bool next);
void DeleteAllBookmarks(HWND editor);

}  // namespace corvane
