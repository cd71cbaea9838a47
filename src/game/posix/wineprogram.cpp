#include "game/posix/wineprogram.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace quorl {
namespace {

bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

enum class ProgramKind { script, elf32, elf64, other };

ProgramKind programKind(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char head[5] = {};
    if (!file.read(head, sizeof head)) return ProgramKind::other;
    const std::string_view bytes(head, sizeof head);
    if (bytes.starts_with("#!")) return ProgramKind::script;
    if (!bytes.starts_with("\x7f"
                           "ELF"))
        return ProgramKind::other;
    switch (bytes[4]) {  // EI_CLASS
        case 1:
            return ProgramKind::elf32;
        case 2:
            return ProgramKind::elf64;
        default:
            return ProgramKind::other;
    }
}

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::optional<std::string> wineProgram() {
    // Read as bytes: a folder on PATH may have a name that is not valid UTF-8.
    const char* path = std::getenv("PATH");
    std::string_view folders = path == nullptr ? "" : path;
    while (!folders.empty()) {
        const std::size_t end = folders.find(':');
        const std::string_view folder = folders.substr(0, end);
        folders.remove_prefix(end == std::string_view::npos ? folders.size() : end + 1);
        // An empty or relative entry names a folder by the current one, and the game starts in
        // its own: the game folder's own "wine" would run. Only a fixed folder counts.
        if (!folder.starts_with('/')) continue;
        const std::string candidate =
            std::string(folder) + (folder.back() == '/' ? "wine" : "/wine");
        if (isExecutableFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool runs32BitPrograms(const std::string& wine) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(wine, error);
    if (error) return true;
    const std::filesystem::path prefix = real.parent_path().parent_path();
    const std::filesystem::path loaders = prefix / "lib" / "wine";
    switch (programKind(real)) {
        case ProgramKind::script:
            if (!std::filesystem::exists(loaders / "wine", error) &&
                !std::filesystem::exists(loaders / "wine64", error)) {
                return true;
            }
            return isExecutableFile(loaders / "wine");
        case ProgramKind::elf32:
            return true;
        case ProgramKind::elf64:
            return isFolder(loaders / "i386-windows") ||
                   isFolder(prefix / "lib64" / "wine" / "i386-windows");
        case ProgramKind::other:
            return true;
    }
    return true;
}

StartProblem startProblem(ExecutableFormat format, const std::optional<std::string>& wine) {
    if (format == ExecutableFormat::native) return StartProblem::none;
    if (!wine) return StartProblem::noWine;
    if (format == ExecutableFormat::windows32 && !runs32BitPrograms(*wine)) {
        return StartProblem::no32BitWine;
    }
    return StartProblem::none;
}

}  // namespace quorl
