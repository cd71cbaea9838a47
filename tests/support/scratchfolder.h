#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace quorl {

// A fresh folder under /tmp that others may pass through (mode 0755), so that a denial in a test
// comes from the file itself; removed with everything in it, whatever modes a test left behind.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& prefix) {
        std::string pattern = "/tmp/" + prefix + ".XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        mPath = pattern;
        ::chmod(mPath.c_str(), 0755);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(mPath, ignored)) {
            ::chmod(entry.path().c_str(), 0755);
        }
        std::filesystem::remove_all(mPath, ignored);
    }

    const std::string& path() const { return mPath; }

  private:
    std::string mPath;
};

}  // namespace quorl
