#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/fileidentity.h"

namespace quorl {

// A regular file opened for reading. Opening never waits, so a named pipe given as the path
// cannot hang the caller; anything but a regular file (a folder, a pipe, a device) is refused
// with access denied. Failures throw IoError with the user's text.
class ReadableFile {
  public:
    enum class Links { follow, refuse };

    explicit ReadableFile(const std::string& path, Links links = Links::follow);
    // The same, but nullopt where there is no entry of the name at all.
    static std::optional<ReadableFile> openIfThere(const std::string& path, Links links);

    ReadableFile(ReadableFile&& other) noexcept;
    ReadableFile& operator=(ReadableFile&&) = delete;
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;
    ~ReadableFile();

    // The size when it was opened.
    std::uint64_t size() const { return mIdentity.size; }
    // The file as it was when opened, and as it is now.
    const FileIdentity& identity() const { return mIdentity; }
    FileIdentity identityNow() const;
    // Fills out from the current offset; fewer bytes only where the file ends first.
    std::size_t read(std::span<std::uint8_t> out);
    void seek(std::uint64_t offset);

  private:
    struct Opened {
        std::intptr_t handle;
        FileIdentity identity;
    };
    explicit ReadableFile(Opened opened) : mHandle(opened.handle), mIdentity(opened.identity) {}
    // nullopt for a missing entry when missingIsNoError, else throws.
    static std::optional<Opened> open(const std::string& path, Links links, bool missingIsNoError);

    std::intptr_t mHandle;
    FileIdentity mIdentity;
};

}  // namespace quorl
