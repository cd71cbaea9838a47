#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/fileidentity.h"

namespace quorl {

// The system calls through which a save makes, fills, syncs and names the file it writes, each
// system's own (platform/<system>/savecalls.h). The program uses the system's; a test wraps them
// to see each step happen, in order, or fail.
struct SaveCalls;

const SaveCalls& systemSaveCalls();

// Replaces the file at path with data atomically: the data goes to a temporary file with a short
// hidden name in the same folder, which only the user may read or write until every byte is on
// the disk; it then takes its final permissions and is put in place of the old file. On any
// failure the previous file is intact, the temporary file is gone and IoError is thrown with the
// user's text.
//
// Temporary files that an earlier save left behind when it was killed are removed from the folder
// first; those of saves still running, in this process or another, are left alone. No other
// process can make a save wait. What each system adds (links, ownership, a folder that takes no
// new file) is told beside its SaveCalls.
void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> data);
void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> data,
                         const SaveCalls& calls);

// A file's content in pieces: the function hands each to `put`, in order, so that a file bigger
// than the memory can be written; an exception from it fails the save as a failed write does.
using SavePut = std::function<void(std::span<const std::uint8_t>)>;
using SavePieces = std::function<void(const SavePut& put)>;

// As above, for content in pieces; gives the identity of the file written. `copiedFrom` is the
// file that content copies from, if any: where the save could only write in place (the folder
// takes no new file) over that very file, each piece would overwrite bytes before they are read,
// so the save throws IoError::nameRestOntoItself() and writes nothing.
FileIdentity writePiecesAtomically(const std::string& path, const SavePieces& content,
                                   const std::optional<FileIdentity>& copiedFrom = std::nullopt);
FileIdentity writePiecesAtomically(const std::string& path, const SavePieces& content,
                                   const std::optional<FileIdentity>& copiedFrom,
                                   const SaveCalls& calls);

}  // namespace quorl
