#include "game/startproblem.h"

#include "game/gamesystem.h"

namespace quorl {

std::string startProblemText(StartProblem problem, ExecutableFormat format) {
    switch (problem) {
        case StartProblem::none:
            return {};
        case StartProblem::noWine:
            return format == ExecutableFormat::windows32
                       ? "wine が無いのでゲームを起動できません。wine と wine32:i386 "
                         "パッケージを入れてください。"
                       : "wine が無いのでゲームを起動できません。wine パッケージを入れてください。";
        case StartProblem::no32BitWine:
            return "32 ビットの wine が無いのでゲームを起動できません。wine32:i386 "
                   "パッケージを入れてください。";
    }
    return {};
}

std::string gameMissingText(const std::string& folder, bool named) {
    return "ゲーム (QUORL.EXE と KBGM32.DLL) が見つかりません。" + gamePlaceHint(folder, named) +
           gameFolderSettingHint();
}

}  // namespace quorl
