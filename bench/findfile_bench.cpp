// A file looked for whatever the case of its name: the game beside an editor installed among
// 1,600 programs (a start looks there, and finds nothing), and a stage's companion in a pack of
// 10,000 stages (each save and load looks for it). Target: a fraction of a millisecond; reading
// the names alone, without a look at each entry.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/gamecheck.h"
#include "platform/findfile.h"

namespace quorl {
namespace {

class Folder {
  public:
    Folder(int count, const char* extension) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "findbench.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        mPath = pattern + "/";
        for (int i = 0; i < count; ++i) std::ofstream{mPath + "f" + std::to_string(i) + extension};
    }
    ~Folder() { std::filesystem::remove_all(mPath); }
    const std::string& path() const { return mPath; }

  private:
    std::string mPath;
};

void BM_NoGameBesideAnInstalledEditor(benchmark::State& state) {
    static const Folder programs(1600, "");
    for (auto _ : state) {
        if (findGame(programs.path(), "/nonexistent/").has_value()) {
            state.SkipWithError("a game was found where there is none");
        }
    }
}
BENCHMARK(BM_NoGameBesideAnInstalledEditor)->Unit(benchmark::kMicrosecond);

void BM_CompanionInAPackOf10000Stages(benchmark::State& state) {
    static const Folder pack(10'000, ".lvx");
    for (auto _ : state) {
        benchmark::DoNotOptimize(companionFile(pack.path() + "f5000.lvx", ".DID"));
    }
}
BENCHMARK(BM_CompanionInAPackOf10000Stages)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorl
