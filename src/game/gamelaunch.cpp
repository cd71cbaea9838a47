#include "game/gamelaunch.h"

#include <QStandardPaths>
#include <fstream>

namespace quorl {

bool isWindowsProgram(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char magic[2] = {};
    return file.read(magic, sizeof magic) && magic[0] == 'M' && magic[1] == 'Z';
}

std::optional<std::string> wineProgram() {
    const QString found = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (found.isEmpty()) return std::nullopt;
    return found.toStdString();
}

bool canStartHere(const std::string& executable) {
    return !isWindowsProgram(executable) || wineProgram().has_value();
}

std::optional<ProcessCall> processCallFor(const GameCommand& command) {
    if (!isWindowsProgram(command.executable))
        return ProcessCall{command.executable, command.files};
    const auto wine = wineProgram();
    if (!wine) return std::nullopt;
    ProcessCall call{*wine, {command.executable}};
    call.arguments.insert(call.arguments.end(), command.files.begin(), command.files.end());
    return call;
}

void startGame(const GameCommand& command, ProcessStarter& starter) {
    if (const auto call = processCallFor(command))
        starter.startDetached(call->program, call->arguments);
}

}  // namespace quorl
