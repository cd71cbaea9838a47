#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "stage/stagefile.h"

namespace quorl {

struct PackEntry;

// One entry of the pack read as a freshly started editor loads it (of its author name only the
// first nameBytes bytes, see readStageFile), or why it could not be, in the editor's text.
struct PackStage {
    std::optional<LoadedStage> stage;
    std::string error;
};
PackStage readPackEntry(const PackEntry& entry, std::size_t nameBytes);

// Reads each stage of the pack as a freshly started editor loads it and hands it to `visit`, which
// prints what it has to say to the stream it is given. Of each author name only the first
// nameBytes bytes are read (see readStageFile). A file or folder that cannot be read is reported
// with the editor's text and the file named (in JSON Lines too when `json` is set), and the
// others are still read. Each file's output goes to out, a buffer at a time, and is flushed
// before the next file; where out takes no more (a full disk) that is said on err and no further
// file is read. Returns false when anything could not be read or written.
bool readPack(const std::vector<std::string>& paths, bool json, std::size_t nameBytes,
              std::ostream& out, std::ostream& err,
              const std::function<void(std::ostream& out, const std::string& path,
                                       const LoadedStage&)>& visit);

}  // namespace quorl
