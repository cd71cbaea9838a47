// The look for the game where its installer put it under Wine, in a prefix of some 20,000 names
// (most in windows/, as in a used one) with the game in it and without, and in one folder of
// 100,000 names: without the game, the search reads as many names as it may. Target: a few
// milliseconds whatever the prefix.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/posix/winegamesearch.h"

namespace quorl {
namespace {

void touch(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream{path};
}

void files(const std::string& folder, int count) {
    for (int i = 0; i < count; ++i) touch(folder + "/f" + std::to_string(i) + ".dll");
}

class Prefix {
  public:
    explicit Prefix(void (*plant)(const std::string& driveC)) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "winesearchbench.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        mPath = pattern;
        plant(mPath + "/drive_c");
    }
    ~Prefix() { std::filesystem::remove_all(mPath); }
    const std::string& path() const { return mPath; }

  private:
    std::string mPath;
};

void plantUsedPrefix(const std::string& c) {
    files(c + "/windows/system32", 3000);
    files(c + "/windows/syswow64", 2000);
    for (int i = 0; i < 1500; ++i) files(c + "/windows/winsxs/x86_" + std::to_string(i), 5);
    for (int v = 0; v < 20; ++v)
        files(c + "/Program Files/Vendor" + std::to_string(v) + "/App", 30);
    files(c + "/users/u/AppData/Local/Temp", 500);
}

void plantUsedPrefixWithGame(const std::string& c) {
    plantUsedPrefix(c);
    touch(c + "/Program Files (x86)/Quorl/QUORL.EXE");
    touch(c + "/Program Files (x86)/Quorl/KBGM32.DLL");
}

void plantHugeFolder(const std::string& c) {
    files(c + "/cache", 100'000);
}

void search(benchmark::State& state, const Prefix& prefix, bool found) {
    for (auto _ : state) {
        if (findGameUnderWine(prefix.path()).has_value() != found) {
            state.SkipWithError("the search did not end as the prefix says");
        }
    }
}

void BM_InstalledGameFound(benchmark::State& state) {
    static const Prefix prefix(plantUsedPrefixWithGame);
    search(state, prefix, true);
}
BENCHMARK(BM_InstalledGameFound)->Unit(benchmark::kMillisecond);

void BM_NoGameInAUsedPrefix(benchmark::State& state) {
    static const Prefix prefix(plantUsedPrefix);
    search(state, prefix, false);
}
BENCHMARK(BM_NoGameInAUsedPrefix)->Unit(benchmark::kMillisecond);

void BM_NoGameInAHugeFolder(benchmark::State& state) {
    static const Prefix prefix(plantHugeFolder);
    search(state, prefix, false);
}
BENCHMARK(BM_NoGameInAHugeFolder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorl
