// A stage whose header claims an author name of 2 GiB (a sparse file): its open, an edit with the
// recovery copy it causes, the next start's restore of that copy, and a planted copy of 2 GiB. The
// counters give the copy's size and the process's peak resident memory; run one benchmark per
// process (--benchmark_filter) for a peak of its own.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "../tests/support/scratchfolder.h"
#include "app/window/mainwindow.h"
#include "platform/atomicwrite.h"
#include "stage/stagefile.h"

namespace quorl {
namespace {

constexpr std::uint32_t kNameBytes = 0x7FFFFFF0u;

// Answers the recovery question with yes and nothing else is asked.
class YesToRecovery : public UserDialogs {
  public:
    bool askYesNo(const QString&) override { return true; }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    void showError(const QString&) override { throw std::logic_error("error box"); }
    void showNote(const QString&) override { throw std::logic_error("note box"); }
};

double peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The stage file: the header and the name's first bytes written, the rest a hole.
struct HugeNameStage {
    HugeNameStage() {
        CellGrid cells;
        const auto start = serializeStage(cells, {false, 2, std::string(4000, 'n')});
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(start.data()), 300 + 4000);
        // The length field, then the name's end, a hole, and the end mark.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(296);
        for (int shift = 0; shift < 32; shift += 8) file.put(char(kNameBytes >> shift));
        file.seekp(std::streamoff(300) + kNameBytes);
        file.write("\xFF\xFF\xFF\xFF", 4);
    }
    ScratchFolder folder{"hugenamebench"};
    const std::string path = folder.path() + "/huge.LVX";
    const std::string state = folder.path() + "/state/";
};

void BM_OpenHugeName(benchmark::State& state) {
    HugeNameStage stage;
    YesToRecovery dialogs;
    TMEdit window("/nonexistent/", dialogs);
    for (auto _ : state) window.LoadStageFile(QString::fromStdString(stage.path));
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_OpenHugeName)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on the centring box, the idle pass after it and the recovery copy it writes at once.
void BM_EditWithHugeName(benchmark::State& state) {
    HugeNameStage stage;
    YesToRecovery dialogs;
    TMEdit window("/nonexistent/", dialogs);
    window.keepRecoveryCopies(stage.state, std::chrono::milliseconds(0));
    window.LoadStageFile(QString::fromStdString(stage.path));
    for (auto _ : state) {
        QTest::mouseClick(window.Center, Qt::LeftButton);
        window.MyIdleHandler();
        QApplication::processEvents();
        if (window.recovery()->writePending()) throw std::logic_error("copy not written");
    }
    state.counters["copy_bytes"] =
        double(std::filesystem::file_size(stage.state + "unsaved-session"));
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_EditWithHugeName)->Unit(benchmark::kMillisecond)->UseRealTime();

// The start after a kill: the window, the copy read and the session taken up again.
void BM_RestoreHugeName(benchmark::State& state) {
    HugeNameStage stage;
    YesToRecovery dialogs;
    std::vector<std::uint8_t> copy;
    {
        TMEdit killed("/nonexistent/", dialogs);
        killed.keepRecoveryCopies(stage.state, std::chrono::milliseconds(0));
        killed.LoadStageFile(QString::fromStdString(stage.path));
        QTest::mouseClick(killed.Center, Qt::LeftButton);
        killed.MyIdleHandler();
        QApplication::processEvents();
        std::ifstream in(stage.state + "unsaved-session", std::ios::binary);
        copy.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (auto _ : state) {
        state.PauseTiming();
        writeFileAtomically(stage.state + "unsaved-session", copy);
        state.ResumeTiming();
        TMEdit window("/nonexistent/", dialogs);
        window.keepRecoveryCopies(stage.state);
        if (!window.state().modified) throw std::logic_error("not restored");
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_RestoreHugeName)->Unit(benchmark::kMillisecond)->UseRealTime();

// A copy of 2 GiB planted in the state folder, set aside at the start.
void BM_JudgePlantedCopy(benchmark::State& state) {
    const ScratchFolder folder("hugenamebench");
    const RecoveryStore store(folder.path() + "/");
    for (auto _ : state) {
        std::ofstream(store.path()) << "QUORLREC";
        if (::truncate(store.path().c_str(), off_t{2} << 30) != 0)
            throw std::runtime_error("truncate");
        if (store.read().found != RecoveryStore::Found::damaged) throw std::logic_error("taken");
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_JudgePlantedCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorl
