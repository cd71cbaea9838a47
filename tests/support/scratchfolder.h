#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace quorl {

// A fresh folder in the system's temporary folder that others may pass through (mode 0755), so
// that a denial in a test comes from the file itself; removed with everything in it, whatever
// modes a test left behind.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& prefix) {
        namespace fs = std::filesystem;
        std::random_device random;
        for (int attempt = 0; attempt < 100 && mPath.empty(); ++attempt) {
            const fs::path folder =
                fs::temp_directory_path() / (prefix + "." + std::to_string(random()));
            if (fs::create_directory(folder)) mPath = folder.generic_string();
        }
        if (mPath.empty()) throw std::runtime_error("no scratch folder could be made");
        fs::permissions(mPath, kPassThrough);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(mPath, ignored)) {
            std::filesystem::permissions(entry.path(), kPassThrough, ignored);
        }
        std::filesystem::remove_all(mPath, ignored);
    }

    const std::string& path() const { return mPath; }

  private:
    static constexpr std::filesystem::perms kPassThrough =
        std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
        std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
        std::filesystem::perms::others_exec;

    std::string mPath;
};

}  // namespace quorl
