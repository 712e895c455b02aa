// The record of one open document, hung on its tab item; add-ins read it through HOOK_MODIFIED, so its
// layout is fixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace corvane {

// A FILETIME as two 32-bit halves, so the core needs no system header.
struct FileTime {
    uint32_t low = 0;
    uint32_t high = 0;
    friend bool operator==(const FileTime&, const FileTime&) = default;
};

inline constexpr size_t kPathCapacity = 260;

// Editor windows are kept as opaque numbers here; the Win32 layer casts them to and from HWND.
using EditorHandle = uintptr_t;

struct EditTab {
    EditorHandle editor;          // code, hex or resource editor window
    char path[kPathCapacity];     // full file name, zero-terminated; "(Untitled).bas" for a new document
    int32_t projectFileNumber;    // 0 outside the open project; above 1000 a module
    uint32_t flags;               // see kEditTabModified; other bits stay zero
    FileTime lastWrite;           // the file's last-write time when it was loaded or saved
};

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(offsetof(EditTab, path) == 4);
static_assert(offsetof(EditTab, projectFileNumber) == 264);
static_assert(offsetof(EditTab, flags) == 268);
static_assert(offsetof(EditTab, lastWrite) == 272);
static_assert(sizeof(EditTab) == 280);
#endif

// Bit 0: the modified state as last reported to add-ins.
inline constexpr uint32_t kEditTabModified = 1;

// Stores the path when it fits with its terminator. A longer path is refused, never cut: a cut path
// names another file, which a later save would write.
bool SetEditTabPath(EditTab& tab, std::string_view path);

// The modified-state report: whether HOOK_MODIFIED is due for this tab, and the flags to keep.
struct ModifiedReport {
    bool raiseHook;
    uint32_t flags;
};
ModifiedReport ReportModifiedState(uint32_t flags, bool modified);

}  // namespace corvane
