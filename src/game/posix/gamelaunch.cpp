#include "game/gamelaunch.h"

#include <locale.h>

#include "game/executableformat.h"
#include "game/posix/drivetable.h"
#include "game/posix/wineprogram.h"
#include "game/startproblem.h"

namespace quorl {
namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The game is a Japanese program: under another locale Wine gives it a Western code page, in
// which its texts and any Japanese file name turn to garbage.
std::vector<std::string> japaneseLocale() {
    const char* name = "ja_JP.UTF-8";
    const locale_t installed = ::newlocale(LC_ALL_MASK, name, nullptr);
    if (installed == nullptr) return {};
    ::freelocale(installed);
    return {std::string("LANG=") + name, std::string("LC_ALL=") + name};
}

}  // namespace

std::optional<ProcessCall> processCallFor(const GameCommand& command) {
    const ExecutableFormat format = executableFormat(command.executable);
    const std::string folder = folderOf(command.executable);
    if (format == ExecutableFormat::native) {
        return ProcessCall{command.executable, command.files, folder, {}, {}};
    }
    const auto wine = wineProgram();
    if (startProblem(format, wine) != StartProblem::none) return std::nullopt;
    ProcessCall call{*wine, {command.executable}, folder, japaneseLocale(), {}};
    const DriveTable drives(winePrefix());
    for (const std::string& file : command.files)
        call.arguments.push_back(drives.windowsPath(file));
    return call;
}

}  // namespace quorl
