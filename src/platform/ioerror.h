#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace quorl {

// A file-system failure. The message is the text the window shows, in Japanese as the window says
// it before it translates (coretext.h); english() is the same said in English with the reason in
// words, as quorl-stage says it.
class IoError : public std::runtime_error {
  public:
    IoError(const std::string& text, std::string english)
        : std::runtime_error(text), mEnglish(std::move(english)) {}

    const std::string& english() const { return mEnglish; }

    static IoError readPastEnd();
    static IoError notFound();
    static IoError accessDenied();
    static IoError diskFull();
    // Any other failure, by its errno value: the number in Japanese, the reason in English.
    static IoError numbered(int error);
    // The stage file that still holds the rest of a long author name is no longer as it was read.
    static IoError nameSourceChanged();
    // A save of a long author name's rest over the file it is copied from, where the folder takes
    // no new file: written in place, the copy would overwrite the rest before reading it.
    static IoError nameRestOntoItself();
    // A folder that others may change, or that is not the user's, where only the user's will do.
    static IoError folderNotPrivate(const std::string& folder);
    // Maps an errno value to the user's text: not found, access denied, disk full, or the number.
    static IoError fromErrno(int error);

  private:
    // The errno values that only this system has (a full quota on POSIX), or the number.
    static IoError fromSystemErrno(int error);
    // The system's English name of an errno value, as "file name too long".
    static std::string errnoName(int error);

    std::string mEnglish;
};

}  // namespace quorl
