#pragma once

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "stage/cellgrid.h"
#include "stage/stagefile.h"

namespace quorl {

using Bytes = std::vector<std::uint8_t>;

struct PlacedPart {
    int column;
    int row;
    std::uint8_t code;
};

inline CellGrid cellsWith(std::initializer_list<PlacedPart> parts) {
    CellGrid cells;
    for (const PlacedPart& p : parts) cells.set(p.column, p.row, p.code);
    return cells;
}

inline Bytes stageFile(const CellGrid& cells, const StageAttributes& attributes = {}) {
    return serializeStage(cells, attributes);
}

// A header-less legacy file of `size` bytes whose cells count up from `base`.
inline Bytes legacyFile(std::size_t size, std::uint8_t base) {
    Bytes file(size);
    for (std::size_t i = 0; i < size; ++i) file[i] = static_cast<std::uint8_t>(base + i);
    return file;
}

inline void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// What a command printed and the exit status it returned.
struct CommandOutput {
    int status;
    std::string out;
    std::string err;
};

template <class Command>
CommandOutput runPackCommand(Command command, const std::vector<std::string>& paths, bool json) {
    std::ostringstream out, err;
    const int status = command(paths, json, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace quorl
