#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stage/cellgrid.h"

namespace quorl {

// The fields of a current-format stage file as raw numbers, so that a test can also spell what
// the editor never writes: any centring value, a damaged name length, a missing end mark.
struct StageFileFields {
    std::uint32_t centring = 0;  // 0: centred; the editor writes 0xFFFFFFFF otherwise
    std::uint32_t difficulty = 2;
    CellGrid cells = {};
    std::string name = {};                                   // code page 932 bytes
    std::optional<std::uint32_t> nameLength = std::nullopt;  // unset: the name's size
    bool endMark = true;
};

// Encodes the fields byte by byte, apart from the writer under test: 16-byte header, 280 cells
// in storage order, length, name, end mark, every integer 32-bit little-endian.
inline std::vector<std::uint8_t> encodeStageFile(const StageFileFields& fields) {
    std::vector<std::uint8_t> file;
    const auto put32 = [&file](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            file.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    };
    put32(fields.centring);
    put32(18);
    put32(12);
    put32(fields.difficulty);
    file.insert(file.end(), fields.cells.bytes().begin(), fields.cells.bytes().end());
    put32(fields.nameLength.value_or(static_cast<std::uint32_t>(fields.name.size())));
    file.insert(file.end(), fields.name.begin(), fields.name.end());
    if (fields.endMark) put32(0xFFFFFFFF);
    return file;
}

}  // namespace quorl
