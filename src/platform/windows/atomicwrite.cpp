#include "platform/atomicwrite.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "platform/folderlisting.h"
#include "platform/ioerror.h"
#include "platform/temporaryname.h"
#include "platform/windows/fileidentity.h"
#include "platform/windows/handle.h"
#include "platform/windows/savecalls.h"
#include "platform/windows/widetext.h"
#include "platform/windows/windowserror.h"

namespace quorl {
namespace {

// New names tried before a save gives up.
constexpr int kNameAttempts = 100;

std::string folderOf(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// A save killed before it put its file in place leaves it behind; the next save into the folder
// removes it. The file of a save still running is open, shared with no one, and cannot be removed.
void removeLeftovers(const std::string& folder) {
    for (const FolderEntry& entry : listFolder(folder.empty() ? "./" : folder).entries) {
        if (!entry.isFolder && isTemporaryName(entry.name)) {
            ::DeleteFileW(widePath(folder + entry.name).c_str());
        }
    }
}

struct Temporary {
    std::string path;
    HANDLE file;
};

Temporary createTemporary(const std::string& folder, const SaveCalls& calls) {
    for (int attempt = 1;; ++attempt) {
        const std::string path = folder + newTemporaryName();
        const HANDLE file = calls.create(widePath(path).c_str());
        if (file != INVALID_HANDLE_VALUE) return {path, file};
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS || attempt == kNameAttempts) throw windowsError(error);
    }
}

void writeAll(const SaveCalls& calls, HANDLE file, std::span<const std::uint8_t> data) {
    constexpr std::size_t kLargestWrite = 1 << 30;  // WriteFile counts in 32 bits
    std::size_t done = 0;
    while (done < data.size()) {
        const auto size = static_cast<DWORD>(std::min(data.size() - done, kLargestWrite));
        DWORD written = 0;
        if (!calls.write(file, data.data() + done, size, &written)) throw lastWindowsError();
        if (written == 0) throw IoError::diskFull();
        done += written;
    }
}

// Every piece written whole.
void writePieces(const SaveCalls& calls, HANDLE file, const SavePieces& content) {
    content([&](std::span<const std::uint8_t> piece) { writeAll(calls, file, piece); });
}

// The file as it stands under its name once in place: a replace may give it the old file's
// attributes, so it is looked at only then.
FileIdentity identityOfSaved(const std::string& path) {
    Handle file(::CreateFileW(widePath(path).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) throw lastWindowsError();
    return identityOfOpen(file.get());
}

// ReplaceFileW with a backup name leaves either file under its own name when it fails, except
// where it got as far as renaming the old file to the backup: that one gets its name back.
void replaceExisting(const std::string& target, const std::string& temporary,
                     const SaveCalls& calls) {
    const std::string backup = folderOf(target) + newTemporaryName();
    const std::wstring wideTarget = widePath(target);
    const std::wstring wideBackup = widePath(backup);
    if (calls.replace(wideTarget.c_str(), widePath(temporary).c_str(), wideBackup.c_str())) {
        ::DeleteFileW(wideBackup.c_str());
        return;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
        ::MoveFileExW(wideBackup.c_str(), wideTarget.c_str(), MOVEFILE_WRITE_THROUGH);
    }
    throw windowsError(error);
}

}  // namespace

const SaveCalls& systemSaveCalls() {
    static const SaveCalls calls{
        [](const wchar_t* path) {
            return ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                 nullptr);
        },
        [](HANDLE file, const void* data, DWORD size, DWORD* written) {
            return ::WriteFile(file, data, size, written, nullptr);
        },
        ::FlushFileBuffers,
        [](const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup) {
            return ::ReplaceFileW(replaced, replacement, backup, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                  nullptr, nullptr);
        },
        [](const wchar_t* from, const wchar_t* to) {
            return ::MoveFileExW(from, to, MOVEFILE_WRITE_THROUGH);
        },
    };
    return calls;
}

// Nothing is written in place here, so content copied from the target itself reads the old file.
FileIdentity writePiecesAtomically(const std::string& path, const SavePieces& content,
                                   const std::optional<FileIdentity>& /*copiedFrom*/,
                                   const SaveCalls& calls) {
    if (path.empty()) throw IoError::notFound();
    const char last = path.back();
    if (last == '/' || last == '\\') throw IoError::accessDenied();  // names a folder
    const DWORD attributes = ::GetFileAttributesW(widePath(path).c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    // A folder is no file to replace, and a read-only file is the user's word not to.
    if (exists && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) {
        throw IoError::accessDenied();
    }
    const std::string folder = folderOf(path);
    removeLeftovers(folder);
    const Temporary temporary = createTemporary(folder, calls);
    Handle file(temporary.file);
    try {
        writePieces(calls, file.get(), content);
        if (!calls.flush(file.get())) throw lastWindowsError();
        if (!::CloseHandle(file.release())) throw lastWindowsError();
        if (exists) {
            replaceExisting(path, temporary.path, calls);
        } else if (!calls.move(widePath(temporary.path).c_str(), widePath(path).c_str())) {
            throw lastWindowsError();
        }
    } catch (...) {
        if (file.valid()) ::CloseHandle(file.release());
        ::DeleteFileW(widePath(temporary.path).c_str());
        throw;
    }
    return identityOfSaved(path);
}

}  // namespace quorl
