#include "platform/atomicwrite.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/filerewrite.h"
#include "platform/ioerror.h"
#include "platform/readablefile.h"
#include "platform/windows/savecalls.h"
#include "platform/windows/widetext.h"
#include "widefiles.h"

namespace quorl {
namespace {

const std::string kAccessDenied = "ファイルへのアクセスが拒否されました";

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string errorOf(const std::function<void()>& save) {
    try {
        save();
    } catch (const IoError& error) {
        return error.what();
    }
    return "no error";
}

class WindowsSave : public ::testing::Test {
  protected:
    WideScratch scratch;
    const std::string folder = scratch.path();
};

TEST_F(WindowsSave, WritesFlushesAndPutsInPlaceAJapaneseNameWhateverTheCodePage) {
    const std::string target = folder + "面の名前.LVX";
    std::string log;
    const SaveCalls& system = systemSaveCalls();
    SaveCalls calls = system;
    calls.create = [&](const wchar_t* path) {
        log += "create ";
        return system.create(path);
    };
    calls.write = [&](HANDLE file, const void* data, DWORD size, DWORD* written) {
        log += "write ";
        return system.write(file, data, size, written);
    };
    calls.flush = [&](HANDLE file) {
        log += "flush ";
        return system.flush(file);
    };
    calls.replace = [&](const wchar_t* replaced, const wchar_t* replacement, const wchar_t* b) {
        log += "replace ";
        return system.replace(replaced, replacement, b);
    };
    calls.move = [&](const wchar_t* from, const wchar_t* to) {
        log += "move ";
        return system.move(from, to);
    };
    writeFileAtomically(target, bytesOf("first"), calls);
    EXPECT_EQ(log, "create write flush move ");
    EXPECT_EQ(wideFileBytes(target), "first");
    log.clear();
    writeFileAtomically(target, bytesOf("second"), calls);
    EXPECT_EQ(log, "create write flush replace ");
    EXPECT_EQ(wideFileBytes(target), "second");
    // Nothing of the save's own is left beside it, the replacement's backup included.
    EXPECT_EQ(wideNames(folder), std::vector<std::string>{"面の名前.LVX"});
}

TEST_F(WindowsSave, EveryFailureLeavesTheOldFileWholeAndNoTemporaryFile) {
    const std::string target = folder + "a.LVX";
    struct Row {
        const char* name;
        std::function<void(SaveCalls&)> breakIt;
        std::string error;
    };
    const Row rows[] = {
        {"the disk fills while writing",
         [](SaveCalls& calls) {
             calls.write = [](HANDLE, const void*, DWORD, DWORD*) {
                 ::SetLastError(ERROR_DISK_FULL);
                 return FALSE;
             };
         },
         "ディスクがいっぱいです"},
        {"a write that writes nothing",
         [](SaveCalls& calls) {
             calls.write = [](HANDLE, const void*, DWORD, DWORD* written) {
                 *written = 0;
                 return TRUE;
             };
         },
         "ディスクがいっぱいです"},
        {"the flush fails",
         [](SaveCalls& calls) {
             calls.flush = [](HANDLE) {
                 ::SetLastError(ERROR_IO_DEVICE);
                 return FALSE;
             };
         },
         "I/O エラー (" + std::to_string(ERROR_IO_DEVICE) + ")"},
        {"the replacement is refused",
         [](SaveCalls& calls) {
             calls.replace = [](const wchar_t*, const wchar_t*, const wchar_t*) {
                 ::SetLastError(ERROR_UNABLE_TO_REMOVE_REPLACED);
                 return FALSE;
             };
         },
         "I/O エラー (" + std::to_string(ERROR_UNABLE_TO_REMOVE_REPLACED) + ")"},
        // The old file went to the backup name and the new one could not take its place.
        {"the replacement fails half-way",
         [](SaveCalls& calls) {
             calls.replace = [](const wchar_t* replaced, const wchar_t*, const wchar_t* backup) {
                 ::MoveFileExW(replaced, backup, 0);
                 ::SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
                 return FALSE;
             };
         },
         "I/O エラー (" + std::to_string(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) + ")"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeWideFile(target, "old");
        SaveCalls calls = systemSaveCalls();
        row.breakIt(calls);
        EXPECT_EQ(errorOf([&] { writeFileAtomically(target, bytesOf("new bytes"), calls); }),
                  row.error);
        EXPECT_EQ(wideFileBytes(target), "old");
        EXPECT_EQ(wideNames(folder), std::vector<std::string>{"a.LVX"});
    }
}

TEST_F(WindowsSave, ANewFileThatCannotBeMovedInPlaceLeavesNothing) {
    SaveCalls calls = systemSaveCalls();
    calls.move = [](const wchar_t*, const wchar_t*) {
        ::SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    };
    EXPECT_EQ(errorOf([&] { writeFileAtomically(folder + "new.LVX", bytesOf("x"), calls); }),
              kAccessDenied);
    EXPECT_TRUE(wideNames(folder).empty());
}

TEST_F(WindowsSave, AReadOnlyFileOrAFolderIsAccessDeniedAndLeftAlone) {
    const std::string readOnly = folder + "ro.LVX";
    writeWideFile(readOnly, "old");
    ::SetFileAttributesW(toWide(readOnly).c_str(), FILE_ATTRIBUTE_READONLY);
    ::CreateDirectoryW(toWide(folder + "sub.LVX").c_str(), nullptr);
    for (const std::string& target : {readOnly, folder + "sub.LVX", folder + "sub.LVX/"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(errorOf([&] { writeFileAtomically(target, bytesOf("new")); }), kAccessDenied);
    }
    EXPECT_EQ(wideFileBytes(readOnly), "old");
    EXPECT_EQ(wideNames(folder), (std::vector<std::string>{"ro.LVX", "sub.LVX"}));
    ::SetFileAttributesW(toWide(readOnly).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsSave, AKilledSavesLeftoverGoesWithTheNextSaveButALiveOnesStays) {
    writeWideFile(folder + ".quorl-save-Ab3dE9", "killed");
    writeWideFile(folder + ".quorl-save-x", "not one of ours: too short");
    // A save still writing holds its file open, shared with no one.
    const HANDLE live = ::CreateFileW(toWide(folder + ".quorl-save-LIVE01").c_str(), GENERIC_WRITE,
                                      0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(live, INVALID_HANDLE_VALUE);
    writeFileAtomically(folder + "a.LVX", bytesOf("x"));
    EXPECT_EQ(wideNames(folder),
              (std::vector<std::string>{".quorl-save-LIVE01", ".quorl-save-x", "a.LVX"}));
    ::CloseHandle(live);
}

// A long author name's rest is copied from its stage file in pieces, and the file saved is known
// again by the identity the save gives: the same as a reader sees, another after any later save.
TEST_F(WindowsSave, PiecesAreWrittenInOrderAndTheSavedFileIsKnownByItsIdentity) {
    const std::string target = folder + "a.LVX";
    writeWideFile(target, "old");
    const FileIdentity saved = writePiecesAtomically(target, [](const SavePut& put) {
        put(bytesOf("first "));
        put(bytesOf("second"));
    });
    EXPECT_EQ(wideFileBytes(target), "first second");
    const ReadableFile reader(target);
    EXPECT_EQ(reader.identity(), saved);
    EXPECT_EQ(reader.identityNow(), saved);
    EXPECT_EQ(saved.size, 12u);
    {
        // Written over in place while read: the reader sees the file is no longer as it was.
        const ReadableFile held(target);
        rewriteFile(target, bytesOf("other"));
        EXPECT_NE(held.identityNow(), held.identity());
    }
    {
        // Written again at the same length and its last write time put back: the change time,
        // which no one can set, still tells.
        const ReadableFile held(target);
        const HANDLE file =
            ::CreateFileW(toWide(target).c_str(), FILE_WRITE_ATTRIBUTES | GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        FILETIME lastWrite{};
        ASSERT_TRUE(::GetFileTime(file, nullptr, nullptr, &lastWrite));
        rewriteFile(target, bytesOf("OTHER"));
        ASSERT_TRUE(::SetFileTime(file, nullptr, nullptr, &lastWrite));
        ::CloseHandle(file);
        EXPECT_NE(held.identityNow(), held.identity());
        EXPECT_EQ(held.identityNow().modifiedNanoseconds, held.identity().modifiedNanoseconds);
    }

    const FileIdentity again =
        writePiecesAtomically(target, [](const SavePut& put) { put(bytesOf("first second")); });
    EXPECT_NE(again, saved);
    EXPECT_EQ(ReadableFile(target).identity(), again);
}

TEST_F(WindowsSave, APieceThatFailsFailsTheSaveAndLeavesTheOldFile) {
    const std::string target = folder + "a.LVX";
    writeWideFile(target, "old");
    EXPECT_EQ(errorOf([&] {
                  writePiecesAtomically(target, [](const SavePut& put) {
                      put(bytesOf("half"));
                      throw IoError::nameSourceChanged();
                  });
              }),
              IoError::nameSourceChanged().what());
    EXPECT_EQ(wideFileBytes(target), "old");
    EXPECT_EQ(wideNames(folder), std::vector<std::string>{"a.LVX"});
}

TEST_F(WindowsSave, AMissingFolderIsNotFound) {
    EXPECT_EQ(errorOf([&] { writeFileAtomically(folder + "none/a.LVX", bytesOf("x")); }),
              "ファイルが見つかりません");
}

}  // namespace
}  // namespace quorl
