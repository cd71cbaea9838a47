#include "platform/atomicwrite.h"

namespace quorl {

// Each system writes in pieces through its own calls; the rest is the same everywhere.
void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> data) {
    writeFileAtomically(path, data, systemSaveCalls());
}

FileIdentity writePiecesAtomically(const std::string& path, const SavePieces& content,
                                   const std::optional<FileIdentity>& copiedFrom) {
    return writePiecesAtomically(path, content, copiedFrom, systemSaveCalls());
}

void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> data,
                         const SaveCalls& calls) {
    writePiecesAtomically(
        path, [data](const SavePut& put) { put(data); }, std::nullopt, calls);
}

}  // namespace quorl
