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

HexSource::HexSource(const char* path) {
    if (!path || !*path) {
        read_.status = ReadStatus::Missing;
        read_.error = ERROR_FILE_NOT_FOUND;
        return;
    }
    file_ = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file_ == INVALID_HANDLE_VALUE) {
        read_.error = GetLastError();
        const bool missing = read_.error == ERROR_FILE_NOT_FOUND || read_.error == ERROR_PATH_NOT_FOUND;
        read_.status = missing ? ReadStatus::Missing : ReadStatus::Unreadable;
        return;
    }
    LARGE_INTEGER size{};
    FILETIME written{};
    if (!GetFileSizeEx(file_, &size) || !GetFileTime(file_, nullptr, nullptr, &written)) {
        read_.error = GetLastError();
    } else if (static_cast<uint64_t>(size.QuadPart) >= kMaxDocumentBytes) {
        read_.status = ReadStatus::TooLarge;
        read_.error = ERROR_NOT_ENOUGH_MEMORY;
    } else {
        read_.status = ReadStatus::Ok;
        read_.lastWrite = FileTime{written.dwLowDateTime, written.dwHighDateTime};
        return;
    }
    CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
}

HexSource::~HexSource() {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
}

bool HexSource::StreamInto(HWND editor) {
    if (file_ == INVALID_HANDLE_VALUE || read_.status != ReadStatus::Ok || !editor) return false;
    // A whole stream-in replaces the bytes only when it completes, so a reload that fails keeps the
    // document as it was.
    FileSource source{file_, 0};
    EDITSTREAM es{};
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    es.pfnCallback = StreamFromFile;
    SendMessageA(editor, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
    if (es.dwError != 0) {
        // A read that broke off, or an editor that ran out of memory: no part of the file stands in for
        // all of it, to be saved over it later.
        read_.error = source.error ? source.error : ERROR_NOT_ENOUGH_MEMORY;
        read_.status = source.error ? ReadStatus::Unreadable : ReadStatus::TooLarge;
        read_.lastWrite = FileTime{};
        return false;
    }
    SendMessageA(editor, EM_SETMODIFY, 0, 0);
    SendMessageA(editor, controls::HXM_RESETCHANGES, 0, 0);
    return true;
}

DocumentRead StreamFileIntoHexEditor(HWND editor, const char* path) {
    HexSource source(path);
    source.StreamInto(editor);
    return source.read();
}

}  // namespace corvane
