#pragma once

#include <optional>
#include <string>

#include "edit/recoverycopy.h"

namespace quorl {

// The one recovery copy of the user's editor, in a folder of the user's own: one editor runs per
// user, so one copy serves. Only the editor that holds the single-instance lock touches it.
class RecoveryStore {
  public:
    // The copy offered at the next start.
    static constexpr const char* kCopyName = "unsaved-session";
    // The copy a run keeps while the one before it waits, its question put off: it is offered
    // once that one is answered.
    static constexpr const char* kLaterCopyName = "unsaved-session.later";

    // folder ends in '/'.
    explicit RecoveryStore(std::string folder, const char* name = kCopyName);

    const std::string& path() const { return mPath; }

    enum class Found { nothing, copy, damaged };
    struct Reading {
        Found found = Found::nothing;
        std::optional<RecoveryCopy> copy;
    };
    // A file that cannot be opened, is not a plain file, is larger than any copy or does not parse
    // is damaged.
    Reading read() const;

    // Makes the folder (mode 0700) and those above it where they are missing; throws IoError,
    // also for a folder that is not the user's alone (files.h: isPrivateFolder).
    void makeFolder() const;
    // Replaces the copy with the project's safe writer, making the folder first where it is
    // missing; a link in the copy's place is refused, never written through. File-system failures
    // throw IoError.
    void write(const RecoveryCopy& copy) const;
    // Removes the copy; there being none is no error, and a failure leaves it for the next start.
    void remove() const;
    // Whether there is a file of the copy's name, whatever it holds.
    bool exists() const;
    // Gives this copy the other's name, where the other has none.
    void moveTo(const RecoveryStore& other) const;
    // Renames a damaged copy beside itself, replacing one set aside before, so that it is never
    // read again but stays for a look; a failure is ignored.
    void setAside() const;

  private:
    std::string mFolder;
    std::string mPath;
};

}  // namespace quorl
