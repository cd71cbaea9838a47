#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "stage/cellgrid.h"
#include "stage/namerest.h"

namespace quorl {

// The unsaved session as the editor keeps it beside the stage files, so that a session the editor
// was killed in can be taken up again at the next start.
struct RecoveryCopy {
    CellGrid cells;
    bool centred = false;
    int difficulty = 2;
    std::string nameBoxText;  // UTF-8, as the name box shows it
    // The code page 932 bytes of the name the last load read, which a save keeps while the box
    // shows them (namebox.h); nullopt when no load read one.
    std::optional<std::string> loadedName;
    std::string stageFolder;
    std::string fileName;
    bool hasStageFile = false;
    // Where the loaded name goes on, in its stage file, past the bytes held here.
    std::optional<NameRest> loadedNameRest;

    bool operator==(const RecoveryCopy&) const = default;
};

// Version 2, every number 32-bit little-endian unless said: "QUORLREC", the version, flags (bit 0
// centred, bit 1 the stage has its file, bit 2 a loaded name follows, bit 3 its rest is in a
// file), the difficulty, the 280 cells in storage order, then stage folder, file name, name box
// text and the loaded name, each as its length and bytes; for the rest its file's path the same
// way, then as 64-bit numbers the file's device, inode, size, modification seconds and
// nanoseconds, change seconds and nanoseconds, the rest's offset and length; and last an FNV-1a
// checksum of everything before it. Version 1, the same without the change time, is read too.
std::vector<std::uint8_t> serializeRecoveryCopy(const RecoveryCopy& copy);

// nullopt for anything but a whole copy of these versions: a short or long file, a length past the
// end, an unknown flag, a difficulty out of range, a wrong checksum. Never reads beyond `bytes`
// and never allocates more than bytes.size() for a field.
std::optional<RecoveryCopy> parseRecoveryCopy(std::span<const std::uint8_t> bytes);

}  // namespace quorl
