#pragma once

#include <optional>

#include "game/gamecommand.h"
#include "platform/processstarter.h"

namespace quorl {

// The process that plays the command, in the game's own folder, as it would run where the game
// was made; each system has its own (src/game/<system>/gamelaunch.cpp). Here: the executable
// itself with the files as its arguments, or, for a Windows program, the wine on PATH with the
// executable in front of them, the files in Windows form (through the Wine prefix's drive table)
// and a Japanese locale (ja_JP.UTF-8) when one is installed. None when a Windows program cannot
// start here.
std::optional<ProcessCall> processCallFor(const GameCommand& command);

// Starts the game without waiting for it; nothing is reported when it cannot start.
void startGame(const GameCommand& command, ProcessStarter& starter);

}  // namespace quorl
