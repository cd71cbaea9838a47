// Started by platform_test: saves the arguments after the first, a line each, to the file the
// first names, both as programArguments() reads them.
#include <string>
#include <vector>

#include "platform/atomicwrite.h"
#include "platform/programarguments.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = quorl::programArguments(argc, argv);
    if (arguments.size() < 2) return 2;
    std::string lines;
    for (std::size_t i = 2; i < arguments.size(); ++i) lines += arguments[i] + "\n";
    quorl::writeFileAtomically(arguments[1], std::vector<std::uint8_t>(lines.begin(), lines.end()));
    return 0;
}
