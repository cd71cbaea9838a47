// Prints what the editor's start-up makes of the place it was started from, one line each: the
// program folder, the first stage folder and whether the game beside it counts as available.
#include <iostream>

#include "game/gamecheck.h"
#include "platform/programfolder.h"
#include "platform/runtime.h"

int main() {
    quorl::SystemTimerDevice timer;
    quorl::RuntimeState runtime;
    quorl::runtimeStartup(runtime, timer);
    const auto game = quorl::findGame(runtime.programFolder, "/nonexistent");
    std::cout << runtime.programFolder << '\n'
              << quorl::firstStageFolder(runtime.programFolder, quorl::workingFolder()) << '\n'
              << (game && game->playable()) << '\n';
    quorl::runtimeExit(runtime, timer);
}
