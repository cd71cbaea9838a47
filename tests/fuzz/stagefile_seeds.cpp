// Writes the stage file fuzzer's seeds into the folder given: one file of each layout, so that
// the run starts past the size tests.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../support/stagebytes.h"

namespace {

bool writeSeed(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: stagefile_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool written = true;
    for (std::size_t size : {247, 266, 280}) {
        written =
            writeSeed(folder + "/legacy" + std::to_string(size), std::vector<std::uint8_t>(size)) &&
            written;
    }
    written = writeSeed(folder + "/current307", quorl::encodeStageFile({.name = "abc"})) && written;
    if (!written) std::fprintf(stderr, "stagefile_seeds: cannot write into %s\n", folder.c_str());
    return written ? 0 : 1;
}
