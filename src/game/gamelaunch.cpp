#include "game/gamelaunch.h"

namespace quorl {

void startGame(const GameCommand& command, ProcessStarter& starter) {
    if (const auto call = processCallFor(command)) starter.startDetached(*call);
}

}  // namespace quorl
