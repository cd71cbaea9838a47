#include "game/gamecommand.h"

namespace quorl {

namespace {

std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

}  // namespace

std::string GameCommand::commandLine() const {
    const bool holdsBlank = executable.find_first_of(" \t") != std::string::npos;
    std::string line = (holdsBlank ? quoted(executable) : executable) + gap;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0) line += ' ';
        line += quoted(files[i]);
    }
    return line;
}

GameCommand testPlayCommand(const std::string& executable, const std::string& stageFolder,
                            const std::string& fileName) {
    return {executable, " ", {stageFolder + fileName}};
}

GameCommand playAnotherCommand(const std::string& executable, const std::string& stagePath) {
    return {executable, " ", {stagePath}};
}

GameCommand replayCommand(const std::string& executable, const std::string& stagePath,
                          const std::string& replayPath) {
    return {executable, "  ", {stagePath, replayPath}};
}

}  // namespace quorl
