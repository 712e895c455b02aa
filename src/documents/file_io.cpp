// Whole-file reads, safe saves with backups, and file times.
#include "documents/file_io.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "documents/core/backup_plan.h"
#include "documents/core/text_encoding.h"

namespace corvane {
namespace {

// How long a save waits for a file that another program holds open: ten tries a tenth of a second apart.
constexpr int kReplaceAttempts = 10;
constexpr DWORD kReplacePauseMs = 100;

// These errors can clear once another process lets go of the file. Access denied can also be
// permanent, so SaveChecked bounds its retries and gives none at all to a target known to be
// read-only.
bool BrieflyHeld(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_ACCESS_DENIED;
}

FileTime ToFileTime(const FILETIME& t) { return {t.dwLowDateTime, t.dwHighDateTime}; }

// A missing file and a missing folder on the way to it count alike, so ReadDocumentFile answers
// Missing for both and Unreadable for the other open errors.
bool IsMissingError(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// A failed query counts as no file, whatever the cause, so false does not prove that the name is
// free.
bool IsFile(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The folder a temporary file beside the target goes into.
std::string FolderOf(const char* path) {
    const char* cut = std::strrchr(path, '\\');
    const char* slash = std::strrchr(path, '/');
    // Windows accepts both separators, so the later one wins: for "C:\a/b.bas" the slash at index
    // 4 beats the backslash at index 2, and the folder is "C:\a".
    if (slash && (!cut || slash > cut)) cut = slash;
    if (!cut) return ".";
    std::string folder(path, static_cast<size_t>(cut - path));
    if (folder.empty() || folder.back() == ':') folder += '\\';  // "\x.bas" and "C:\x.bas": the root
    return folder;
}

// A fresh name beside the target; the file GetTempFileNameA creates is there, empty.
bool MakeTempName(const std::string& folder, const char* prefix, char (&name)[MAX_PATH]) {
    // The 0 makes the system pick a number and create the file; any other value would only build a
    // name, without checking that it is free.
    return GetTempFileNameA(folder.c_str(), prefix, 0, name) != 0;
}

// What CheckTarget found, handed on to SaveChecked: `exists` chooses between swapping and moving
// into place, and `attributes` (0 for a new file) says what to restore after a swap.
struct Precheck {
    bool exists = false;
    DWORD attributes = 0;
};

// Refusals that come before anything is written.
bool CheckTarget(const char* path, Precheck& target, DocumentSave& result) {
    if (!path || !*path) {
        result.failure = SaveFailure::NoPath;
        result.error = ERROR_INVALID_NAME;
        return false;
    }
    const DWORD attributes = GetFileAttributesA(path);
    // A failed query passes as a new file here; if the folder itself is missing, making the
    // temporary file fails next and the save reports that.
    target.exists = attributes != INVALID_FILE_ATTRIBUTES;
    target.attributes = target.exists ? attributes : 0;
    if (target.exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        result.failure = SaveFailure::TargetIsFolder;
        result.error = ERROR_DIRECTORY;
        return false;
    }
    if (target.exists && (attributes & FILE_ATTRIBUTE_READONLY)) {
        result.failure = SaveFailure::ReadOnly;
        result.error = ERROR_ACCESS_DENIED;
        return false;
    }
    return true;
}

// Expects a target that CheckTarget has passed. The temporary file shares the target's folder
// because ReplaceFileA needs both on one volume. The target is not touched before the swap, so a
// failure up to then has only the temporary file to remove.
DocumentSave SaveChecked(const char* path, const Precheck& target, const ContentWriter& write) {
    DocumentSave result;
    const std::string folder = FolderOf(path);
    char temp[MAX_PATH];
    if (!MakeTempName(folder, "cvs", temp)) {
        result.failure = SaveFailure::TempFile;
        result.error = GetLastError();
        return result;
    }
    // Reopens the empty file that MakeTempName left. Share mode 0 keeps other programs out until
    // the content is complete.
    HANDLE file = CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        result.failure = SaveFailure::TempFile;
        result.error = GetLastError();
        DeleteFileA(temp);
        return result;
    }
    bool written = false;
    // A writer may answer false without any system call having failed. Clearing the code first
    // keeps a stale one from being reported; a 0 left over becomes ERROR_WRITE_FAULT below.
    SetLastError(0);
    try {
        // An empty std::function tests false, so it ends as a write failure instead of throwing.
        // Exceptions are caught because the handle must still be closed and the temporary file
        // deleted.
        written = write && write(file);
    } catch (...) {
        written = false;
    }
    DWORD error = written ? 0 : GetLastError();
    // Pushes cached data to the disk before the swap; otherwise a power cut soon after could leave
    // the document's name on content that was never written out.
    if (written && !FlushFileBuffers(file)) {
        written = false;
        error = GetLastError();
    }
    // CloseHandle stands first in the condition so that it runs on every path. Its own failure
    // counts only when all went well before, which keeps the first error code.
    if (!CloseHandle(file) && written) {
        written = false;
        error = GetLastError();
    }
    if (!written) {
        DeleteFileA(temp);
        result.failure = SaveFailure::Write;
        result.error = error ? error : ERROR_WRITE_FAULT;
        return result;
    }

    if (target.exists) {
        // The old file goes to a name of its own during the swap, so that a swap failing halfway can
        // put it back instead of leaving the user without either version.
        char old[MAX_PATH];
        // Only the name is wanted, so the empty placeholder is deleted again. From then on a file
        // found under that name is taken to be the original, moved there by ReplaceFileA. If no
        // name can be had, the swap runs without one.
        const bool haveOld = MakeTempName(folder, "cvo", old) && DeleteFileA(old);
        for (int attempt = 0;; ++attempt) {
            if (ReplaceFileA(path, temp, haveOld ? old : nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
                break;
            // Taken at once, because the file checks and the move below can overwrite the last
            // error.
            const DWORD replaceError = GetLastError();
            // ReplaceFileA can fail after it has renamed the target away. The original goes back
            // first, since the retry test below requires a file at `path`.
            if (haveOld && !IsFile(path) && IsFile(old)) MoveFileExA(old, path, MOVEFILE_REPLACE_EXISTING);
            // A virus scanner, an indexer or a backup tool reading the file holds it for a moment; only
            // a file still held after that counts as a failed save.
            const bool readOnly = (target.attributes & FILE_ATTRIBUTE_READONLY) != 0;  // that lasts
            // A retry needs both files in place: without the temporary file there is nothing to
            // swap in, and without the target ReplaceFileA has nothing to replace.
            if (attempt < kReplaceAttempts && !readOnly && BrieflyHeld(replaceError) && IsFile(path) && IsFile(temp)) {
                if (haveOld && IsFile(old)) DeleteFileA(old);  // the original is still at its own name
                Sleep(kReplacePauseMs);
                continue;
            }
            result.failure = SaveFailure::Replace;
            result.error = replaceError;
            DeleteFileA(temp);
            return result;
        }
        if (haveOld) DeleteFileA(old);
        // Attributes such as hidden or system belong to the file, not to this version of it.
        const DWORD keep = target.attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                                FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
        const DWORD now = GetFileAttributesA(path);
        // Only missing bits are added and others stay: with hidden (0x2) and archive (0x20) to
        // keep and only 0x20 present, 0x22 is set. A failure here does not undo the save, as the
        // content is already in place.
        if (keep && now != INVALID_FILE_ATTRIBUTES && (now & keep) != keep) SetFileAttributesA(path, now | keep);
    } else if (!MoveFileExA(temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        result.failure = SaveFailure::Replace;
        result.error = GetLastError();
        DeleteFileA(temp);
        return result;
    }
    result.ok = true;
    // Read back under the final name, after the swap and the attribute change, so that a later
    // check compares against the file as this save left it.
    result.lastWrite = ProbeFile(path).lastWrite;
    return result;
}

// With FORMAT_MESSAGE_ALLOCATE_BUFFER the system stores a pointer through `text`, hence the cast
// and the LocalFree. Inserts are ignored because no arguments are passed for them. A code without
// a text, say 99999, becomes "Error 99999."; trailing line ends and blanks go, so the result fits
// into a sentence line.
std::string SystemText(DWORD error) {
    if (error == 0) return {};
    char* text = nullptr;
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string out = length && text ? std::string(text, length) : "Error " + std::to_string(error) + ".";
    if (text) LocalFree(text);
    while (!out.empty() && (out.back() == '\r' || out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

}  // namespace

// The status starts as Unreadable, so the paths that set only `error` report that. Bytes are
// handed out only with Ok.
DocumentRead ReadDocumentFile(const char* path) {
    DocumentRead result;
    if (!path || !*path) {
        result.status = ReadStatus::Missing;
        result.error = ERROR_FILE_NOT_FOUND;
        return result;
    }
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        result.error = GetLastError();
        result.status = IsMissingError(result.error) ? ReadStatus::Missing : ReadStatus::Unreadable;
        return result;
    }
    LARGE_INTEGER size{};
    FILETIME written{};
    // The time is taken before the content: if another program writes during the read, the
    // recorded time is the older one and the change can still be noticed later.
    if (!GetFileSizeEx(file, &size) || !GetFileTime(file, nullptr, nullptr, &written)) {
        result.error = GetLastError();
        CloseHandle(file);
        return result;
    }
    // Checked before allocating; a file of exactly 1,073,741,824 bytes is already refused.
    if (static_cast<uint64_t>(size.QuadPart) >= kMaxDocumentBytes) {
        CloseHandle(file);
        result.status = ReadStatus::TooLarge;
        result.error = ERROR_NOT_ENOUGH_MEMORY;
        return result;
    }
    try {
        result.bytes.resize(static_cast<size_t>(size.QuadPart));
    } catch (const std::bad_alloc&) {
        CloseHandle(file);
        result.status = ReadStatus::TooLarge;
        result.error = ERROR_NOT_ENOUGH_MEMORY;
        return result;
    }
    size_t done = 0;
    while (done < result.bytes.size()) {
        // ReadFile takes a 32-bit count, so the file is read in pieces of at most 16 MiB: 40 MiB
        // arrives as 16, 16 and 8. Growth after the size was taken is not read.
        const DWORD want = static_cast<DWORD>(std::min<size_t>(result.bytes.size() - done, 1u << 24));
        DWORD got = 0;
        if (!ReadFile(file, result.bytes.data() + done, want, &got, nullptr)) {
            result.error = GetLastError();
            // A partial read is dropped, so that it cannot pass for the document.
            result.bytes.clear();
            CloseHandle(file);
            return result;
        }
        if (got == 0) break;  // the file shrank while it was read: what was there is the document
        done += got;
    }
    // Cuts off the zero bytes that the first resize left behind when the file turned out shorter.
    result.bytes.resize(done);
    CloseHandle(file);
    result.status = ReadStatus::Ok;
    result.lastWrite = ToFileTime(written);
    return result;
}

// Converts in two calls, one to measure and one to fill. The explicit count means that embedded
// zeros are converted and no terminator is added. The cast relies on wchar_t being 16 bits wide,
// as it is on Windows.
std::string WideToAnsi(std::u16string_view units) {
    if (units.empty()) return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(units.data());
    const int count = static_cast<int>(units.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, wide, count, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string out(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, count, out.data(), length, nullptr, nullptr);
    return out;
}

// Missing, unreadable and too large files all give nullopt, as does running out of memory in the
// conversion; ReadDocumentFile tells them apart.
std::optional<std::string> ReadDocumentText(const char* path) {
    DocumentRead read = ReadDocumentFile(path);
    if (read.status != ReadStatus::Ok) return std::nullopt;
    try {
        return DocumentTextFromFile(read.bytes, WideToAnsi);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// The writer is not called for a target that CheckTarget refuses.
DocumentSave SaveDocumentFile(const char* path, const ContentWriter& write) {
    DocumentSave result;
    Precheck target;
    if (!CheckTarget(path, target, result)) return result;
    return SaveChecked(path, target, write);
}

DocumentSave SaveDocumentFile(const char* path, std::string_view bytes) {
    // The lambda holds only a view, which suffices because the writer runs before this call
    // returns. Empty content skips the loop and saves an empty file.
    return SaveDocumentFile(path, [bytes](HANDLE file) {
        size_t done = 0;
        while (done < bytes.size()) {
            const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 24));
            DWORD wrote = 0;
            if (!WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr) || wrote != chunk) return false;
            done += wrote;
        }
        return true;
    });
}

DocumentSave SaveDocumentWithBackups(const char* path, const char* projectFolder, int backups,
                                     const ContentWriter& write) {
    DocumentSave result;
    Precheck target;
    if (!CheckTarget(path, target, result)) return result;
    // Backups come first, while the previous version is still at `path`. The count is held aside
    // because the result of SaveChecked overwrites `result`.
    const int failures = target.exists ? MakeBackups(path, projectFolder, backups) : 0;
    result = SaveChecked(path, target, write);
    result.backupFailures = failures;
    return result;
}

int MakeBackups(const char* path, const char* projectFolder, int backups) {
    if (!path || !projectFolder || !*projectFolder) return 0;
    int failures = 0;
    try {
        // Steps run in the order planned, and one that fails does not stop the rest. An exception
        // counts as a single failure and ends the rotation, but never reaches the save.
        const auto steps = PlanBackups(path, projectFolder, backups, [](const std::string& p) { return IsFile(p.c_str()); });
        for (const BackupStep& step : steps) {
            // A generation the user made read-only is kept; the system would refuse to replace it
            // anyway, but not every file system (or a privileged user) does.
            const DWORD existing = GetFileAttributesA(step.to.c_str());
            if (existing != INVALID_FILE_ATTRIBUTES && (existing & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
                ++failures;
                continue;
            }
            // A shift renames, so its source is gone afterwards; any other step copies, leaves its
            // source in place and overwrites an older copy.
            if (step.kind == BackupStep::Shift) {
                if (!MoveFileExA(step.from.c_str(), step.to.c_str(), MOVEFILE_REPLACE_EXISTING)) ++failures;
                continue;
            }
            if (!CopyFileA(step.from.c_str(), step.to.c_str(), FALSE)) {
                ++failures;
                continue;
            }
            // A read-only source would hand its attribute to the copy, which the next rotation could
            // then neither move nor overwrite.
            const DWORD attributes = GetFileAttributesA(step.to.c_str());
            if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
                SetFileAttributesA(step.to.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
        }
    } catch (...) {
        ++failures;
    }
    return failures;
}

std::string DescribeSaveFailure(const DocumentSave& result) {
    std::string reason;
    switch (result.failure) {
        case SaveFailure::None: return {};
        case SaveFailure::NoPath: reason = "The file has no name."; break;
        case SaveFailure::TargetIsFolder: reason = "The name is that of a folder."; break;
        case SaveFailure::ReadOnly: reason = "The file is read-only."; break;
        case SaveFailure::TempFile: reason = "No file could be written in its folder."; break;
        case SaveFailure::Write: reason = "Writing the file failed."; break;
        case SaveFailure::Replace: reason = "The saved text could not replace the file."; break;
    }
    // For these two the sentence already says everything; the other failures gain the system's
    // reason for the code stored with them.
    if (result.failure != SaveFailure::ReadOnly && result.failure != SaveFailure::TargetIsFolder) {
        const std::string system = SystemText(result.error);
        if (!system.empty()) reason += " " + system;
    }
    return reason;
}

std::string DescribeReadFailure(const DocumentRead& result) {
    switch (result.status) {
        case ReadStatus::Ok:
        // Missing gives no text because it is no failure to report: the document opens empty under
        // that name.
        case ReadStatus::Missing: return {};
        case ReadStatus::TooLarge: return "The file is too large to open.";
        case ReadStatus::Unreadable: break;
    }
    std::string reason = "The file cannot be read.";
    const std::string system = SystemText(result.error);
    if (!system.empty()) reason += " " + system;
    return reason;
}

DWORD CALLBACK StreamToFile(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* written) {
    DWORD wrote = 0;
    // A negative count is refused before the cast would turn it into a huge one. A short write is
    // a failure too, yet `written` still gets the true count.
    const bool ok = bytes >= 0 &&
                    WriteFile(reinterpret_cast<HANDLE>(cookie), buffer, static_cast<DWORD>(bytes), &wrote, nullptr) &&
                    wrote == static_cast<DWORD>(bytes);
    if (written) *written = static_cast<LONG>(wrote);
    return ok ? 0 : 1;
}

DWORD CALLBACK StreamFromMemory(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* read) {
    auto* stream = reinterpret_cast<MemoryStream*>(cookie);
    if (!stream || bytes < 0) {
        if (read) *read = 0;
        return 1;
    }
    // Clamping the position keeps the subtraction from wrapping. With 10 bytes, position 8 and 4
    // requested, 2 are copied; the next call copies 0 and still answers 0, which tells the editor
    // that the stream has ended.
    const size_t left = stream->bytes.size() - std::min(stream->position, stream->bytes.size());
    const size_t count = std::min(left, static_cast<size_t>(bytes));
    if (count) std::memcpy(buffer, stream->bytes.data() + stream->position, count);
    stream->position += count;
    if (read) *read = static_cast<LONG>(count);
    return 0;
}

FileProbe ProbeFile(const char* path) {
    FileProbe probe;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // Any failed query leaves the probe at not present, so a file whose attributes cannot be read
    // looks the same as a missing one.
    if (!path || !*path || !GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return probe;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return probe;
    probe.present = true;
    probe.lastWrite = ToFileTime(data.ftLastWriteTime);
    return probe;
}

}  // namespace corvane
