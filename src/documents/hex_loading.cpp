// Hex documents are read by the editor itself, a piece at a time, through its stream-in callback.
#include "documents/hex_loading.h"

#include <richedit.h>

#include "corvane_controls.h"

namespace corvane {
namespace {

struct FileSource {
    HANDLE file;
    DWORD error;
};

DWORD CALLBACK StreamFromFile(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* read) {
    auto* source = reinterpret_cast<FileSource*>(cookie);
    DWORD got = 0;
    if (bytes < 0 || !ReadFile(source->file, buffer, static_cast<DWORD>(bytes), &got, nullptr)) {
        source->error = GetLastError();
        if (read) *read = 0;
        return 1;
    }
    if (read) *read = static_cast<LONG>(got);  // 0 at the end of the file ends the transfer
    return 0;
}

}  // namespace

DocumentRead StreamFileIntoHexEditor(HWND editor, const char* path) {
    DocumentRead result;
    if (!editor || !path || !*path) {
        result.status = ReadStatus::Missing;
        result.error = ERROR_FILE_NOT_FOUND;
        return result;
    }
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        result.error = GetLastError();
        const bool missing = result.error == ERROR_FILE_NOT_FOUND || result.error == ERROR_PATH_NOT_FOUND;
        result.status = missing ? ReadStatus::Missing : ReadStatus::Unreadable;
        return result;
    }
    LARGE_INTEGER size{};
    FILETIME written{};
    if (!GetFileSizeEx(file, &size) || !GetFileTime(file, nullptr, nullptr, &written)) {
        result.error = GetLastError();
        CloseHandle(file);
        return result;
    }
    if (static_cast<uint64_t>(size.QuadPart) >= kMaxDocumentBytes) {
        CloseHandle(file);
        result.status = ReadStatus::TooLarge;
        result.error = ERROR_NOT_ENOUGH_MEMORY;
        return result;
    }
    // A whole stream-in replaces the bytes only when it completes, so a reload that fails keeps the
    // document as it was.
    FileSource source{file, 0};
    EDITSTREAM es{};
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    es.pfnCallback = StreamFromFile;
    SendMessageA(editor, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    CloseHandle(file);
    if (es.dwError != 0) {
        // A read that broke off, or an editor that ran out of memory: no part of the file stands in for
        // all of it, to be saved over it later.
        result.error = source.error ? source.error : ERROR_NOT_ENOUGH_MEMORY;
        result.status = source.error ? ReadStatus::Unreadable : ReadStatus::TooLarge;
        return result;
    }
    SendMessageA(editor, EM_SETMODIFY, 0, 0);
    SendMessageA(editor, controls::HXM_RESETCHANGES, 0, 0);
    result.status = ReadStatus::Ok;
    result.lastWrite = FileTime{written.dwLowDateTime, written.dwHighDateTime};
    return result;
}

}  // namespace corvane
