// quorl-stage check over a pack of 1,000 stage files, beside cat of the same files to /dev/null in
// the same run, so that the cost of the tool shows as a ratio to merely reading the files. Both
// run as processes, start-up included, as a script would run them; the in-process check shows
// how much of that is start-up.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "stage/partcodes.h"
#include "stage/stagefile.h"
#include "tool/checkcommand.h"

namespace quorl {
namespace {

constexpr int kPackSize = 1000;

// A pack of valid stages in a scratch folder, spread over ten sub-folders as authors keep them.
class Pack {
  public:
    Pack() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "toolbench.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        mFolder = pattern;
        for (int i = 0; i < kPackSize; ++i) {
            const std::string sub = mFolder + "/part" + std::to_string(i % 10);
            std::filesystem::create_directories(sub);
            CellGrid cells;
            for (int c = 0; c < kFieldColumns; ++c) cells.set(c, 0, part::kStoneWall);
            cells.set(1 + i % 16, 3, part::kEntrance);
            cells.set(2, 4 + i % 7, part::kExitWall);
            cells.set(9, 9, part::kKey);
            const auto bytes = serializeStage(cells, {false, i % 6, "Default Constructor"});
            const std::string path = sub + "/STAGE" + std::to_string(i) + ".LVX";
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            mFiles.push_back(path);
        }
    }
    ~Pack() { std::filesystem::remove_all(mFolder); }

    const std::string& folder() const { return mFolder; }
    const std::vector<std::string>& files() const { return mFiles; }

  private:
    std::string mFolder;
    std::vector<std::string> mFiles;
};

const Pack& pack() {
    static const Pack instance;
    return instance;
}

// Runs a program with its output to /dev/null and waits; the exit status.
int runQuietly(std::vector<std::string> arguments) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        ::waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&files);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_CatPack(benchmark::State& state) {
    std::vector<std::string> arguments = {"cat"};
    arguments.insert(arguments.end(), pack().files().begin(), pack().files().end());
    for (auto _ : state) {
        if (runQuietly(arguments) != 0) state.SkipWithError("cat failed");
    }
}
BENCHMARK(BM_CatPack)->Unit(benchmark::kMillisecond);

void BM_CheckPack(benchmark::State& state) {
    for (auto _ : state) {
        if (runQuietly({QUORL_STAGE_TOOL, "check", pack().folder()}) != 0) {
            state.SkipWithError("check did not pass the pack");
        }
    }
}
BENCHMARK(BM_CheckPack)->Unit(benchmark::kMillisecond);

void BM_CheckPackInProcess(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream out, err;
        if (checkStages({pack().folder()}, false, out, err) != 0) {
            state.SkipWithError("check did not pass the pack");
        }
    }
}
BENCHMARK(BM_CheckPackInProcess)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorl
