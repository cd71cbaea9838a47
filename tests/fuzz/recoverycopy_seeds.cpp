// Writes the recovery copy fuzzer's seeds into the folder given: a fresh session and one with
// every field set, so that the run starts past the magic and the checksum.
#include <cstdio>
#include <fstream>
#include <string>

#include "edit/recoverycopy.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: recoverycopy_seeds FOLDER\n");
        return 2;
    }
    quorl::RecoveryCopy full{{},
                             true,
                             5,
                             "name",
                             std::string("\x82\xA0", 2),
                             "/s/",
                             "a.LVX",
                             true,
                             quorl::NameRest{"/s/a.LVX", {1, 2, 9000, 3, 4}, 2301, 6699}};
    full.cells.bytes().fill(4);
    bool written = true;
    int index = 0;
    for (const quorl::RecoveryCopy& copy : {quorl::RecoveryCopy{}, full}) {
        const auto bytes = quorl::serializeRecoveryCopy(copy);
        std::ofstream out(std::string(argv[1]) + "/copy" + std::to_string(index++),
                          std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        written = written && static_cast<bool>(out);
    }
    if (!written) std::fprintf(stderr, "recoverycopy_seeds: cannot write into %s\n", argv[1]);
    return written ? 0 : 1;
}
