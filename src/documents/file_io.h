// Reading and saving document files: whole-file reads that tell a missing file from an unreadable one,
// saves that never damage the file on disk, rotating backups, and file times for the outside-change check.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "documents/core/edit_tab.h"
#include "documents/core/save_decisions.h"

namespace corvane {

// ---- Reading ---------------------------------------------------------------------------------------

enum class ReadStatus {
    Ok,          // bytes hold the whole file
    Missing,     // no such file (or folder): the document opens empty under that name
    Unreadable,  // the file exists but cannot be read (locked, no access, a folder): tell the user
    TooLarge,    // more than a 32-bit process can hold as a document: tell the user
};

// A document of this size or more is not read into memory.
inline constexpr uint64_t kMaxDocumentBytes = uint64_t(1) << 30;

struct DocumentRead {
    ReadStatus status = ReadStatus::Unreadable;
    std::string bytes;
    FileTime lastWrite;  // of the file read; zero unless Ok
    DWORD error = 0;     // the system's error code when not Ok
};

// The whole file. It is opened sharing read, write and delete, so a file another program keeps open
// for writing can still be read.
DocumentRead ReadDocumentFile(const char* path);

// The text of a document read from disk for the project-wide search and the outline: UTF-16 files
// converted to the ANSI code page, line ends as the editor reports them. None when it cannot be read.
std::optional<std::string> ReadDocumentText(const char* path);

// UTF-16 to the ANSI code page (characters it lacks become its default character).
std::string WideToAnsi(std::u16string_view units);

// ---- Saving ----------------------------------------------------------------------------------------

enum class SaveFailure {
    None,
    NoPath,          // empty name
    TargetIsFolder,  // the name is a folder
    ReadOnly,        // the file is read-only: it is not overwritten behind the user's back
    TempFile,        // no temporary file could be made beside it (missing folder, no access, full disk)
    Write,           // writing the content failed (full disk, the writer reported failure)
    Replace,         // the finished file could not take the place of the old one (locked by a program)
};

struct DocumentSave {
    bool ok = false;
    SaveFailure failure = SaveFailure::None;
    DWORD error = 0;         // the system's error code of the failing step
    FileTime lastWrite;      // of the saved file; zero unless ok
    int backupFailures = 0;  // backup steps that failed (they never stop the save)
};

// Writes the content into the file it is given; false when anything went wrong. The editor's
// EM_STREAMOUT goes through StreamToFile with the handle as cookie.
using ContentWriter = std::function<bool(HANDLE file)>;

// Safe save: the content goes into a temporary file beside the target, is flushed, and only then
// replaces the target (ReplaceFileA for an existing file, which keeps its attributes and security;
// MoveFileExA for a new one). On any failure the file on disk is left exactly as it was, the temporary
// file is removed and the failure is answered, for the caller to show.
DocumentSave SaveDocumentFile(const char* path, const ContentWriter& write);
DocumentSave SaveDocumentFile(const char* path, std::string_view bytes);

// Save with rotating backups into projectFolder\Bak (none when projectFolder is empty or backups is 0).
// A save that is going to be refused (folder, read-only) makes no backups; a backup that fails (no Bak
// folder, a read-only backup) is counted and the save goes on.
DocumentSave SaveDocumentWithBackups(const char* path, const char* projectFolder, int backups,
                                     const ContentWriter& write);

// The backups alone; answers the number of steps that failed.
int MakeBackups(const char* path, const char* projectFolder, int backups);

// One line of English for a failed save, with the system's own description when there is one.
std::string DescribeSaveFailure(const DocumentSave& result);
// The same for a read that was not Ok.
std::string DescribeReadFailure(const DocumentRead& result);

// ---- Editor streams --------------------------------------------------------------------------------

// EM_STREAMOUT callback (cookie = file handle): 0 on success, 1 on failure.
DWORD CALLBACK StreamToFile(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* written);

// EM_STREAMIN callback over bytes already read (cookie = MemoryStream*).
struct MemoryStream {
    std::string_view bytes;
    size_t position = 0;
};
DWORD CALLBACK StreamFromMemory(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* read);

// ---- File times ------------------------------------------------------------------------------------

// The file's last write time for the outside-change check; not present for a missing file or folder.
FileProbe ProbeFile(const char* path);

}  // namespace corvane
