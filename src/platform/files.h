#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace quorl {

// Small questions and changes about named files. Paths are std::string throughout src/platform:
// on POSIX the bytes as given, on Windows UTF-8, turned into UTF-16 at the system call.

// True for a folder, or a link that leads to one.
bool isFolder(const std::string& path);

// True when there is an entry of the name, whatever it is; a link counts itself, not its target.
bool entryExists(const std::string& path);

// The file's last change, links followed; nullopt when it cannot be looked at.
std::optional<std::time_t> modificationTime(const std::string& path);

// Removes the file; there being none, or a failure, is left for the caller to notice later.
void removeFile(const std::string& path);

// Gives the file the new name where no entry has it yet: an entry that appeared there meanwhile
// is never replaced. False when nothing was moved.
bool moveWithoutReplacing(const std::string& from, const std::string& to);

// Gives the file the new name, replacing what had it; false on failure.
bool renameReplacing(const std::string& from, const std::string& to);

// Makes each missing folder of the path (which ends in '/'), private to the user; throws IoError.
void makeFolders(const std::string& folder);

// True when the folder (an absolute path ending in '/') is the user's own, not a link, and no one
// else may change it: neither it nor a folder above it may be written by others (a shared folder
// with the sticky rule excepted above it), and each above it is the user's or the system's.
bool isPrivateFolder(const std::string& folder);

// True for a symbolic link, whatever it leads to.
bool isLink(const std::string& path);

}  // namespace quorl
