// Loading and saving one stage file, each beside the plain system calls that move the same bytes,
// so that the cost of the codec and of the safe save shows as a ratio within one run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/atomicwrite.h"
#include "stage/stagefile.h"

namespace quorl {
namespace {

CellGrid sampleCells() {
    CellGrid cells;
    for (int i = 0; i < kGridCells; ++i) cells.bytes()[i] = std::uint8_t(i % 40);
    return cells;
}

const StageAttributes kAttributes{true, 3, "Default Constructor"};

// One scratch folder for the run, holding one stage file.
class Scratch {
  public:
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "stagebench.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        mFolder = pattern;
        writeFileAtomically(stagePath(), serializeStage(sampleCells(), kAttributes));
    }
    ~Scratch() { std::filesystem::remove_all(mFolder); }
    std::string stagePath() const { return mFolder + "/stage.LVX"; }

    // A stage with an empty name in a sparse file of 4 GiB: 300 useful bytes, the rest zeros.
    std::string hugeStagePath() {
        const std::string path = mFolder + "/huge.LVX";
        if (!std::filesystem::exists(path)) {
            writeFileAtomically(path, serializeStage(sampleCells(), {true, 3, ""}));
            if (::truncate(path.c_str(), off_t{4} << 30) != 0) std::abort();
        }
        return path;
    }

  private:
    std::string mFolder;
};

Scratch& scratch() {
    static Scratch instance;
    return instance;
}

std::vector<std::uint8_t> readPlain(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    ::fstat(fd, &info);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    if (::read(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) std::abort();
    ::close(fd);
    return bytes;
}

// What a safe save needs at the least: a new file, its data on the disk, a rename over the old.
// The sync matches the fdatasync() that the atomic writer makes before its rename.
void writePlain(const std::string& path, const std::vector<std::uint8_t>& bytes, bool sync) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) std::abort();
    if (sync) ::fdatasync(fd);
    ::close(fd);
    ::rename(temporary.c_str(), path.c_str());
}

void BM_LoadReadStageFile(benchmark::State& state) {
    const std::string path = scratch().stagePath();
    const CellGrid current;
    for (auto _ : state) benchmark::DoNotOptimize(readStageFile(path, current));
}
BENCHMARK(BM_LoadReadStageFile)->UseRealTime();

// However big the file, a load reads and holds only its useful bytes; the process's peak resident
// memory says whether it did.
void BM_LoadSparse4GiBFile(benchmark::State& state) {
    const std::string path = scratch().hugeStagePath();
    const CellGrid current;
    for (auto _ : state) benchmark::DoNotOptimize(readStageFile(path, current));
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_LoadSparse4GiBFile)->UseRealTime();

void BM_LoadPlainPosix(benchmark::State& state) {
    const std::string path = scratch().stagePath();
    for (auto _ : state) benchmark::DoNotOptimize(readPlain(path));
}
BENCHMARK(BM_LoadPlainPosix)->UseRealTime();

void BM_SaveWriteFileAtomically(benchmark::State& state) {
    const std::string path = scratch().stagePath();
    const CellGrid cells = sampleCells();
    for (auto _ : state) writeFileAtomically(path, serializeStage(cells, kAttributes));
}
BENCHMARK(BM_SaveWriteFileAtomically)->UseRealTime();

void BM_SavePlainPosixSynced(benchmark::State& state) {
    const std::string path = scratch().stagePath();
    const auto bytes = serializeStage(sampleCells(), kAttributes);
    for (auto _ : state) writePlain(path, bytes, true);
}
BENCHMARK(BM_SavePlainPosixSynced)->UseRealTime();

// Without the sync, for scale: how much of a save is the disk's flush.
void BM_SavePlainPosixUnsynced(benchmark::State& state) {
    const std::string path = scratch().stagePath();
    const auto bytes = serializeStage(sampleCells(), kAttributes);
    for (auto _ : state) writePlain(path, bytes, false);
}
BENCHMARK(BM_SavePlainPosixUnsynced)->UseRealTime();

}  // namespace
}  // namespace quorl
