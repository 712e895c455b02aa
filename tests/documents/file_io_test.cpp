// Document file reading and saving on a real file system: safe saves, backups, unreadable files.
#include "documents/file_io.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "documents/core/text_encoding.h"
#include "support/test_windows.h"

namespace corvane {
namespace {

using test::FileExists;
using test::TempFolder;
using test::WriteWholeFile;

std::string Contents(const std::string& path) { return test::ReadWholeFile(path); }

// The names in a folder, to see that no temporary file is left behind.
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = data.cFileName;
        if (name != "." && name != "..") names.insert(name);
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return names;
}

TEST(SafeSave, ReplacesTheContentAndLeavesNothingElse) {
    TempFolder dir;
    const std::string path = dir.File("main.bas");
    ASSERT_TRUE(WriteWholeFile(path, "old text\r\n"));
    const DocumentSave saved = SaveDocumentFile(path.c_str(), std::string_view("new text\r\nline 2\r\n"));
    ASSERT_TRUE(saved.ok) << DescribeSaveFailure(saved);
    EXPECT_EQ(Contents(path), "new text\r\nline 2\r\n");
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"main.bas"});
    // The stamp the save reports must be the one found on disk afterwards, so that a caller can
    // compare it with a later probe.
    EXPECT_EQ(saved.lastWrite, ProbeFile(path.c_str()).lastWrite);
    // Two stamps that were never filled in would be equal too; this rules that out.
    EXPECT_NE(saved.lastWrite, FileTime{});

    // With no file at the path there is nothing to replace, and the save has to create it.
    const std::string fresh = dir.File("new.bi");
    ASSERT_TRUE(SaveDocumentFile(fresh.c_str(), std::string_view("' new\r\n")).ok);
    EXPECT_EQ(Contents(fresh), "' new\r\n");
    ASSERT_TRUE(SaveDocumentFile(fresh.c_str(), std::string_view("")).ok) << "an empty document is a save too";
    EXPECT_TRUE(FileExists(fresh));
    EXPECT_EQ(Contents(fresh), "");
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"main.bas", "new.bi"}));
}

TEST(SafeSave, StreamsTheContentThroughTheEditorCallback) {
    TempFolder dir;
    const std::string path = dir.File("big.bas");
    std::string text;
    // This makes 248,890 bytes: 8 fixed characters for each of the 20,000 lines plus 88,890
    // digits. In steps of 4096 that is 60 full pieces and a last one of 3130, so both the repeated
    // and the short final write are exercised.
    for (int k = 0; k < 20000; ++k) text += "Print " + std::to_string(k) + "\r\n";
    // What EM_STREAMOUT does with the callback: hands over the text piece by piece.
    const DocumentSave saved = SaveDocumentFile(path.c_str(), [&](HANDLE file) {
        for (size_t at = 0; at < text.size(); at += 4096) {
            // The callback takes a pointer to writable bytes, so each piece is a copy of its own
            // instead of a view into the constant text.
            std::string piece = text.substr(at, 4096);
            LONG written = 0;
            // The two results have opposite senses: an edit stream callback returns 0 for success,
            // while the content writer returns true. A short count is a failure as well, even when
            // the callback reports no error.
            if (StreamToFile(reinterpret_cast<DWORD_PTR>(file), reinterpret_cast<LPBYTE>(piece.data()),
                             static_cast<LONG>(piece.size()), &written) != 0)
                return false;
            if (written != static_cast<LONG>(piece.size())) return false;
        }
        return true;
    });
    ASSERT_TRUE(saved.ok) << DescribeSaveFailure(saved);
    EXPECT_EQ(Contents(path), text);

    // The way back reads with a buffer of 5000, so its pieces do not line up with those written:
    // 49 full ones, one of 3890, then an empty one.
    MemoryStream stream{text, 0};
    std::string back;
    char buffer[5000];
    for (;;) {
        LONG got = 0;
        ASSERT_EQ(StreamFromMemory(reinterpret_cast<DWORD_PTR>(&stream), reinterpret_cast<LPBYTE>(buffer),
                                   sizeof buffer, &got), 0u);
        // The end is told by a count of zero alone; the callback still returns 0 there, since
        // nonzero would mean an error.
        if (got == 0) break;
        back.append(buffer, static_cast<size_t>(got));
    }
    EXPECT_EQ(back, text);
}

TEST(SafeSave, AFailingSaveLeavesTheOriginalByteIdenticalAndSaysSo) {
    // The explicit length keeps the zero byte and what follows it. Built from the bare literal,
    // the string would stop after the 31 bytes up to the last line end, and a save that damaged
    // the tail would go unnoticed.
    const std::string original("Sub Main\r\n\tPrint \"\xe9\"\r\nEnd Sub\r\n\0tail", 37);
    struct Case {
        const char* name;
        SaveFailure want;
        // May be empty, and is then skipped. It runs on the finished file, before the time stamp
        // to compare with is taken.
        std::function<void(const std::string& path)> arrange;
        ContentWriter write;
    };
    // Really puts 7 bytes into the file it is given before reporting failure, so there is partial
    // content that must reach neither the target nor a leftover file.
    const ContentWriter halfThenFail = [](HANDLE file) {
        DWORD wrote = 0;
        WriteFile(file, "partial", 7, &wrote, nullptr);
        return false;
    };
    // A writer that succeeds, so that a failure in its case can only come from the target.
    const ContentWriter good = [](HANDLE file) {
        DWORD wrote = 0;
        return WriteFile(file, "replacement", 11, &wrote, nullptr) != 0;
    };
    // An exception from the writer must not escape the save, and a writer that holds no function
    // must not either, though calling an empty std::function throws. Both come back as an ordinary
    // write failure.
    const Case cases[] = {
        {"the writer fails halfway", SaveFailure::Write, nullptr, halfThenFail},
        {"the writer throws", SaveFailure::Write, nullptr,
         [](HANDLE) -> bool { throw std::runtime_error("stream"); }},
        {"no writer", SaveFailure::Write, nullptr, ContentWriter{}},
        {"read-only target", SaveFailure::ReadOnly,
         [](const std::string& path) { SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY); }, good},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const std::string path = dir.File("keep.bas");
        ASSERT_TRUE(WriteWholeFile(path, original)) << c.name;
        if (c.arrange) c.arrange(path);
        const FileTime before = ProbeFile(path.c_str()).lastWrite;
        const DocumentSave result = SaveDocumentFile(path.c_str(), c.write);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_EQ(result.failure, c.want) << c.name;
        EXPECT_FALSE(DescribeSaveFailure(result).empty()) << c.name;
        // Windows refuses to delete a read-only file, so the attribute is taken off before the
        // folder goes out of scope. In the other cases this changes nothing that is checked.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(Contents(path), original) << c.name;
        EXPECT_EQ(ProbeFile(path.c_str()).lastWrite, before) << c.name;
        EXPECT_EQ(Names(dir.path()), std::set<std::string>{"keep.bas"}) << c.name << ": temporary file left";
    }
}

TEST(SafeSave, RefusesFoldersAndMissingFolders) {
    TempFolder dir;
    // The folder has the name of a source file, so only what is on disk can tell that it is no
    // document.
    const std::string folder = dir.File("sub.bas");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    DocumentSave result = SaveDocumentFile(folder.c_str(), std::string_view("x"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, SaveFailure::TargetIsFolder);

    // The parent folder is missing, and the save reports that it could not make its temporary
    // file. It does not create the folder: the listing at the end still shows one entry.
    const std::string nowhere = dir.File("no such folder\\a.bas");
    result = SaveDocumentFile(nowhere.c_str(), std::string_view("x"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, SaveFailure::TempFile);
    EXPECT_FALSE(FileExists(nowhere));

    result = SaveDocumentFile("", std::string_view("x"));
    EXPECT_EQ(result.failure, SaveFailure::NoPath);
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"sub.bas"});
}

TEST(SafeSave, AFileHeldOpenByAnotherProgramIsNotReplacedAndStaysIntact) {
    TempFolder dir;
    const std::string path = dir.File("held.bas");
    ASSERT_TRUE(WriteWholeFile(path, "held content"));
    // A share mode of 0 denies every other open, including the delete access a replacement needs.
    // The handle stays open for the whole call, so trying again cannot help and the save has to
    // give up.
    HANDLE holder = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const DocumentSave result = SaveDocumentFile(path.c_str(), std::string_view("new"));
    // Closed before the checks, because reading the content back would be denied as well.
    CloseHandle(holder);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, SaveFailure::Replace);
    EXPECT_EQ(Contents(path), "held content");
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"held.bas"});
}

// Thread routine that takes over the handle passed to it: the test that starts it must not close
// the handle itself.
DWORD WINAPI CloseAfterAMoment(LPVOID handle) {
    Sleep(300);
    CloseHandle(static_cast<HANDLE>(handle));
    return 0;
}

// Another program that reads the file for a moment (a virus scanner, an indexer) does not fail the save.
TEST(SafeSave, AFileHeldForAMomentIsReplacedOnceLetGo) {
    TempFolder dir;
    const std::string path = dir.File("scanned.bas");
    ASSERT_TRUE(WriteWholeFile(path, "old content"));
    // Reading and writing are shared but deleting is not, so others can open the file while a
    // replacement is denied until the handle is closed.
    HANDLE holder = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    // The save starts while the handle is still open and has to keep trying for longer than the
    // 300 ms the thread sleeps. A single attempt would end in a replace failure.
    HANDLE letGo = CreateThread(nullptr, 0, CloseAfterAMoment, holder, 0, nullptr);
    ASSERT_NE(letGo, nullptr);
    const DocumentSave result = SaveDocumentFile(path.c_str(), std::string_view("new content"));
    // Once the thread has ended the handle is surely closed, so neither the checks nor the removal
    // of the folder can run into it.
    WaitForSingleObject(letGo, INFINITE);
    CloseHandle(letGo);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(Contents(path), "new content");
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"scanned.bas"});
}

TEST(SafeSave, KeepsTheFilesAttributes) {
    TempFolder dir;
    const std::string path = dir.File("attr.bas");
    ASSERT_TRUE(WriteWholeFile(path, "a"));
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    // A file system may accept the call and drop the flag; then there is nothing to keep and the
    // test is skipped instead of failing.
    if (!(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_HIDDEN)) GTEST_SKIP() << "this file system keeps no hidden flag";
    ASSERT_TRUE(SaveDocumentFile(path.c_str(), std::string_view("b")).ok);
    // A file newly created in the old one's place would not be hidden, so the save has to carry
    // the attribute over.
    EXPECT_TRUE(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(Contents(path), "b");
}

TEST(Backups, ThreeGenerationsRotate) {
    TempFolder project;
    ASSERT_TRUE(CreateDirectoryA(project.File("Bak").c_str(), nullptr));
    const std::string path = project.File("a.bas");
    ASSERT_TRUE(WriteWholeFile(path, "v0"));
    // Four saves for three generations, so that one drops out. After the third the backups are v2,
    // v1 and v0; the fourth moves v2 and v1 on by one, puts v3 first and loses v0.
    for (int k = 1; k <= 4; ++k) {
        const std::string next = "v" + std::to_string(k);
        const DocumentSave saved = SaveDocumentWithBackups(path.c_str(), project.path().c_str(), 3,
                                                           [&](HANDLE f) {
                                                               DWORD w = 0;
                                                               // The length of 2 holds because k stays a single
                                                               // digit.
                                                               return WriteFile(f, next.data(), 2, &w, nullptr) != 0;
                                                           });
        ASSERT_TRUE(saved.ok) << k;
        // The early saves find no older generations to move on; that must not count as a failure.
        EXPECT_EQ(saved.backupFailures, 0) << k;
    }
    EXPECT_EQ(Contents(path), "v4");
    EXPECT_EQ(Contents(project.File("Bak\\a(1).bas")), "v3");
    EXPECT_EQ(Contents(project.File("Bak\\a(2).bas")), "v2");
    EXPECT_EQ(Contents(project.File("Bak\\a(3).bas")), "v1");
    EXPECT_EQ(Names(project.File("Bak")), (std::set<std::string>{"a(1).bas", "a(2).bas", "a(3).bas"}));
}

TEST(Backups, NoBackupsWithoutAProjectOrWithCountZero) {
    TempFolder project;
    // Bak exists, so a missing folder cannot be the reason that no backup appears.
    ASSERT_TRUE(CreateDirectoryA(project.File("Bak").c_str(), nullptr));
    const std::string path = project.File("a.bas");
    ASSERT_TRUE(WriteWholeFile(path, "v0"));
    auto write = [](HANDLE f) { DWORD w = 0; return WriteFile(f, "v1", 2, &w, nullptr) != 0; };
    EXPECT_TRUE(SaveDocumentWithBackups(path.c_str(), "", 3, write).ok);
    EXPECT_TRUE(SaveDocumentWithBackups(path.c_str(), project.path().c_str(), 0, write).ok);
    EXPECT_TRUE(Names(project.File("Bak")).empty());
}

TEST(Backups, AFailingBackupNeverStopsTheSave) {
    auto write = [](HANDLE f) { DWORD w = 0; return WriteFile(f, "new", 3, &w, nullptr) != 0; };
    {
        TempFolder project;  // no Bak folder
        const std::string path = project.File("a.bas");
        ASSERT_TRUE(WriteWholeFile(path, "old"));
        const DocumentSave saved = SaveDocumentWithBackups(path.c_str(), project.path().c_str(), 3, write);
        EXPECT_TRUE(saved.ok) << DescribeSaveFailure(saved);
        // One failure is counted although three generations were asked for, and the save does not
        // create the missing folder.
        EXPECT_EQ(saved.backupFailures, 1);
        EXPECT_EQ(Contents(path), "new");
        EXPECT_EQ(Names(project.path()), std::set<std::string>{"a.bas"});
    }
    {
        TempFolder project;  // the first generation is read-only
        ASSERT_TRUE(CreateDirectoryA(project.File("Bak").c_str(), nullptr));
        const std::string path = project.File("a.bas");
        const std::string first = project.File("Bak\\a(1).bas");
        ASSERT_TRUE(WriteWholeFile(path, "old"));
        ASSERT_TRUE(WriteWholeFile(first, "older"));
        ASSERT_TRUE(SetFileAttributesA(first.c_str(), FILE_ATTRIBUTE_READONLY));
        // With a count of 1 the read-only file is the only generation. It may be neither
        // overwritten nor removed, so the backup fails, is counted, and the save still goes
        // through.
        const DocumentSave saved = SaveDocumentWithBackups(path.c_str(), project.path().c_str(), 1, write);
        SetFileAttributesA(first.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_TRUE(saved.ok) << DescribeSaveFailure(saved);
        EXPECT_EQ(saved.backupFailures, 1);
        EXPECT_EQ(Contents(path), "new");
        EXPECT_EQ(Contents(first), "older");
    }
    {
        TempFolder project;  // a refused save makes no backup either
        ASSERT_TRUE(CreateDirectoryA(project.File("Bak").c_str(), nullptr));
        const std::string path = project.File("a.bas");
        ASSERT_TRUE(WriteWholeFile(path, "old"));
        ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
        // The target must be checked before the backups rotate. Otherwise repeated refused saves
        // would push the older versions out one by one while the document never changes.
        const DocumentSave saved = SaveDocumentWithBackups(path.c_str(), project.path().c_str(), 3, write);
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(saved.failure, SaveFailure::ReadOnly);
        EXPECT_EQ(Contents(path), "old");
        EXPECT_TRUE(Names(project.File("Bak")).empty());
    }
}

TEST(ReadDocument, MissingUnreadableAndWhole) {
    TempFolder dir;
    const std::string path = dir.File("a.bas");
    // Eight bytes with a zero and a 0xFF at the end: reading must neither stop at the zero nor
    // convert anything.
    const std::string bytes("line\r\n\0\xff", 8);
    ASSERT_TRUE(WriteWholeFile(path, bytes));

    DocumentRead read = ReadDocumentFile(path.c_str());
    ASSERT_EQ(read.status, ReadStatus::Ok);
    EXPECT_EQ(read.bytes, bytes);
    EXPECT_EQ(read.lastWrite, ProbeFile(path.c_str()).lastWrite);

    EXPECT_EQ(ReadDocumentFile(dir.File("none.bas").c_str()).status, ReadStatus::Missing);
    // A missing folder on the way counts as a missing file, not as an unreadable one.
    EXPECT_EQ(ReadDocumentFile(dir.File("none\\none.bas").c_str()).status, ReadStatus::Missing);

    HANDLE exclusive = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(exclusive, INVALID_HANDLE_VALUE);
    // Both reads run while the lock is held and are judged after it is released. The text variant
    // has no status, so it must return no value; an empty string would pass for an empty document.
    read = ReadDocumentFile(path.c_str());
    const bool textWhileLocked = ReadDocumentText(path.c_str()).has_value();
    CloseHandle(exclusive);
    EXPECT_EQ(read.status, ReadStatus::Unreadable) << "a file that is there but locked is not an empty document";
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_FALSE(DescribeReadFailure(read).empty());
    EXPECT_FALSE(textWhileLocked);

    ASSERT_TRUE(CreateDirectoryA(dir.File("folder.bas").c_str(), nullptr));
    // A folder differs between the two calls: reading it is a failure, since something is there,
    // while the probe reports no file present.
    EXPECT_EQ(ReadDocumentFile(dir.File("folder.bas").c_str()).status, ReadStatus::Unreadable);
    EXPECT_FALSE(ProbeFile(dir.File("folder.bas").c_str()).present);
    EXPECT_FALSE(ProbeFile(dir.File("none.bas").c_str()).present);

    // A file other programs keep open for writing can still be read.
    HANDLE writer = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    // This works only if the reader shares write access when it opens the file; without that, the
    // open write handle would make its own open fail.
    read = ReadDocumentFile(path.c_str());
    CloseHandle(writer);
    EXPECT_EQ(read.status, ReadStatus::Ok);
}

TEST(ReadDocument, TextForSearchConvertsUtf16AndLineEnds) {
    TempFolder dir;
    const std::string wide = dir.File("wide.bas");
    ASSERT_TRUE(WriteWholeFile(wide, Utf16LeBytes(u"Sub Wide\nEnd Sub\r\n", true)));
    auto text = ReadDocumentText(wide.c_str());
    ASSERT_TRUE(text);
    // The lone line feed becomes a CR LF pair, while the pair already there is not doubled.
    EXPECT_EQ(*text, "Sub Wide\r\nEnd Sub\r\n");
    const std::string plain = dir.File("plain.bas");
    ASSERT_TRUE(WriteWholeFile(plain, "Sub Plain\r\n"));
    text = ReadDocumentText(plain.c_str());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "Sub Plain\r\n");
    EXPECT_FALSE(ReadDocumentText(dir.File("none.bas").c_str()));
    EXPECT_EQ(WideToAnsi(u"abc"), "abc");
}

}  // namespace
}  // namespace corvane
