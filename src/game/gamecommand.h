#pragma once

#include <string>
#include <vector>

namespace quorl {

// What the game is given: its executable, then the stage file and, for a replay, the replay file.
// On the command line each file stands in double quotes, and the executable unquoted unless it
// holds a blank, which would end it early for a game that splits its line as Windows does.
struct GameCommand {
    std::string executable;
    std::string gap;  // between the executable and the first file: the replay line has two blanks
    std::vector<std::string> files;

    std::string commandLine() const;
};

GameCommand testPlayCommand(const std::string& executable, const std::string& stageFolder,
                            const std::string& fileName);
GameCommand playAnotherCommand(const std::string& executable, const std::string& stagePath);
GameCommand replayCommand(const std::string& executable, const std::string& stagePath,
                          const std::string& replayPath);

}  // namespace quorl
