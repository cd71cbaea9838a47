#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/gamecommand.h"
#include "game/processstarter.h"

namespace quorl {

// True when the file is a Windows program: it starts with "MZ".
bool isWindowsProgram(const std::string& path);

// The program that runs Windows programs here, found on PATH.
std::optional<std::string> wineProgram();

// False for a Windows program when nothing here can run it.
bool canStartHere(const std::string& executable);

struct ProcessCall {
    std::string program;
    std::vector<std::string> arguments;
};

// The process that plays the command: the executable itself with the files as its arguments,
// or, for a Windows program, wine with the executable in front of them. None when a Windows
// program has no wine to run it.
std::optional<ProcessCall> processCallFor(const GameCommand& command);

// Starts the game without waiting for it; nothing is reported when it cannot start.
void startGame(const GameCommand& command, ProcessStarter& starter);

}  // namespace quorl
