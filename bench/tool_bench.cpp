// quorl-stage check over a pack of 1,000 stage files, beside cat of the same files to /dev/null in
// the same run, so that the cost of the tool shows as a ratio to merely reading the files. Both
// run as processes, start-up included, as a script would run them; the in-process check shows
// how much of that is start-up. Then check, info and a thumbnail of one stage whose author name is
// 100 MB of a sparse file, with the process's peak resident memory. Last, the contact sheet of the
// pack and of one of 10,000 stages: as a process, with its peak resident memory and its share of
// system time, and in this process beside the same sheet whose rows are dropped unwritten.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "stage/partcodes.h"
#include "stage/stagefile.h"
#include "tool/checkcommand.h"
#include "tool/infocommand.h"
#include "tool/sheetcommand.h"
#include "tool/sheetpages.h"
#include "tool/thumbnailcommand.h"

namespace quorl {
namespace {

constexpr int kPackSize = 1000;
constexpr int kLargePackSize = 10000;

std::string newScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "toolbench.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

// A pack of valid stages in a scratch folder, spread over ten sub-folders as authors keep them.
class Pack {
  public:
    explicit Pack(int stages = kPackSize) {
        mFolder = newScratchFolder();
        for (int i = 0; i < stages; ++i) {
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

// Runs a program with its output to /dev/null and waits; the exit status, and in `usage` what the
// program used.
int runQuietly(std::vector<std::string> arguments, rusage* usage = nullptr) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        rusage used{};
        ::wait4(pid, &status, 0, &used);
        if (usage != nullptr) *usage = used;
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

// A 4 KB file on the disk that claims a name of 100 MB: the zeros of its sparse rest.
class HugeNameStage {
  public:
    HugeNameStage() {
        mFolder = newScratchFolder();
        std::vector<std::uint8_t> bytes = serializeStage(CellGrid{}, {});
        bytes.resize(296);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(kLength >> shift));
        mPath = mFolder + "/HUGE.LVX";
        std::ofstream(mPath, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (::truncate(mPath.c_str(), off_t{300} + kLength + 4) != 0) std::abort();
    }
    ~HugeNameStage() { std::filesystem::remove_all(mFolder); }

    const std::string& path() const { return mPath; }

  private:
    static constexpr std::uint32_t kLength = 100'000'000;
    std::string mFolder;
    std::string mPath;
};

const HugeNameStage& hugeNameStage() {
    static const HugeNameStage instance;
    return instance;
}

// Takes everything, keeps nothing: standard output sent to /dev/null, without the system calls.
class Discard : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

using PackRun =
    std::function<int(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err)>;

void runOnHugeName(benchmark::State& state, const PackRun& command, int status) {
    Discard discard;
    std::ostream out(&discard);
    for (auto _ : state) {
        std::ostringstream err;
        if (command({hugeNameStage().path()}, out, err) != status) {
            state.SkipWithError("the command did not read the stage");
        }
    }
    reportPeakMemory(state);
}

// None of the name is read: the cost of any stage file.
void BM_CheckHugeName(benchmark::State& state) {
    runOnHugeName(
        state,
        [](auto& paths, auto& out, auto& err) { return checkStages(paths, false, out, err); }, 1);
}
BENCHMARK(BM_CheckHugeName)->Unit(benchmark::kMillisecond);

void runInfoOnHugeName(benchmark::State& state, const InfoOptions& options) {
    runOnHugeName(
        state,
        [&](auto& paths, auto& out, auto& err) { return showStageInfo(paths, options, out, err); },
        0);
}

// The first 1,000 characters only.
void BM_InfoHugeName(benchmark::State& state) {
    runInfoOnHugeName(state, {});
}
BENCHMARK(BM_InfoHugeName)->Unit(benchmark::kMillisecond);

// The first 2,001 bytes.
void BM_InfoJsonHugeName(benchmark::State& state) {
    runInfoOnHugeName(state, {true, false});
}
BENCHMARK(BM_InfoJsonHugeName)->Unit(benchmark::kMillisecond);

// Every byte, 500 MB of JSON, streamed from the file a megabyte at a time.
void BM_InfoJsonWholeHugeName(benchmark::State& state) {
    runInfoOnHugeName(state, {true, true});
}
BENCHMARK(BM_InfoJsonWholeHugeName)->Unit(benchmark::kMillisecond)->Iterations(3);

// The thumbnail a file manager asks for: the cells only, none of the name.
void BM_ThumbnailHugeName(benchmark::State& state) {
    const std::string out = newScratchFolder();
    for (auto _ : state) {
        std::ostringstream err;
        if (renderThumbnail(hugeNameStage().path(), out + "/thumbnail", 128, err) != 0) {
            state.SkipWithError("the thumbnail was not written");
        }
    }
    std::filesystem::remove_all(out);
    reportPeakMemory(state);
}
BENCHMARK(BM_ThumbnailHugeName)->Unit(benchmark::kMillisecond);

// Packs for the sheet, made once each: 1,000 stages as above, and 10,000.
const Pack& sheetPack(int stages) {
    if (stages == kPackSize) return pack();
    static const Pack large(kLargePackSize);
    return large;
}

double seconds(const timeval& time) {
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

// The sheet as a script makes it, as a process: its peak resident memory (target: under 64 MB
// at 10,000 stages), and the share of its time the system takes (target: under 10 %), over all
// the runs, since the system counts a short run's time in coarse steps.
void runSheet(benchmark::State& state, const std::string& size) {
    const std::string out = newScratchFolder();
    long peak = 0;
    double system = 0, user = 0;
    for (auto _ : state) {
        rusage usage{};
        if (runQuietly({QUORL_STAGE_TOOL, "sheet", sheetPack(int(state.range(0))).folder(), "-o",
                        out + "/sheet.png", "--size", size},
                       &usage) != 0) {
            state.SkipWithError("the sheet was not written");
        }
        peak = std::max(peak, usage.ru_maxrss);
        system += seconds(usage.ru_stime);
        user += seconds(usage.ru_utime);
    }
    std::filesystem::remove_all(out);
    state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024.0;
    state.counters["system_share"] = system / (system + user);
}

// 1512 x 18274 pixels at 1,000 stages; ten pages of 16,384 rows or fewer at 10,000.
void BM_SheetPack(benchmark::State& state) {
    runSheet(state, "180");
}
BENCHMARK(BM_SheetPack)->Arg(kPackSize)->Arg(kLargePackSize)->Unit(benchmark::kMillisecond);

// 1832 x 21524 pixels, the largest sheet that was once held whole.
void BM_SheetPackLarger(benchmark::State& state) {
    runSheet(state, "220");
}
BENCHMARK(BM_SheetPackLarger)->Arg(kPackSize)->Unit(benchmark::kMillisecond);

// The pages' rows taken and dropped: what drawing alone costs.
class DiscardedPages : public SheetPages {
  public:
    void make(int, int, int, const DrawPage& draw) override {
        draw([](const QImage& band) { benchmark::DoNotOptimize(band.constBits()); });
    }
    std::string nameOf(int) const override { return "discarded"; }
};

void runSheetInProcess(benchmark::State& state, SheetPages& pages) {
    // The fonts need a QGuiApplication; the tool makes its own on the offscreen platform too.
    static int argc = 3;
    static char program[] = "tool_bench", platform[] = "-platform", offscreen[] = "offscreen";
    static char* argv[] = {program, platform, offscreen, nullptr};
    static const QGuiApplication application(argc, argv);
    rusage before{}, after{};
    ::getrusage(RUSAGE_SELF, &before);
    for (auto _ : state) {
        std::ostringstream err;
        if (drawSheet({sheetPack(int(state.range(0))).folder()}, SheetOptions{}, pages, err) != 0) {
            state.SkipWithError("the sheet was not drawn");
        }
    }
    ::getrusage(RUSAGE_SELF, &after);
    const double system = seconds(after.ru_stime) - seconds(before.ru_stime);
    const double user = seconds(after.ru_utime) - seconds(before.ru_utime);
    state.counters["system_share"] = system / (system + user);
}

// Beside the next: the whole sheet within 1.5 x of drawing it alone, in one run.
void BM_SheetInProcess(benchmark::State& state) {
    const std::string out = newScratchFolder();
    PngSheetPages pages(out + "/sheet.png");
    runSheetInProcess(state, pages);
    std::filesystem::remove_all(out);
}
BENCHMARK(BM_SheetInProcess)->Arg(kPackSize)->Arg(kLargePackSize)->Unit(benchmark::kMillisecond);

void BM_SheetInProcessRowsDiscarded(benchmark::State& state) {
    DiscardedPages pages;
    runSheetInProcess(state, pages);
}
BENCHMARK(BM_SheetInProcessRowsDiscarded)
    ->Arg(kPackSize)
    ->Arg(kLargePackSize)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorl
