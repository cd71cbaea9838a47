// The stage dialogs against Qt's plain file dialog, each pair measured in one run: listing a folder
// of 10,000 stages (from the dialog's creation to its list model holding every row; target: the
// editor's at least 4x faster) and 200 moves of the highlight over stages that differ, in a folder
// of fifty and one of 10,000 (process CPU time; target: the editor's at most 1.1x). The ratios are
// the counters editor/plain.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>
#include <QTreeView>
#include <cstdlib>
#include <functional>

#include "../tests/support/scratchfolder.h"
#include "app/dialogs/qtuserdialogs.h"
#include "app/dialogs/stagepreview.h"
#include "platform/atomicwrite.h"
#include "stage/stagefile.h"

namespace quorl {
namespace {

// Stages that differ from their neighbours in many cells, as a real pack's do, so that each move
// of the highlight has a new picture to draw.
class StageFolder {
  public:
    explicit StageFolder(int count) {
        for (int stage = 0; stage < count; ++stage) {
            CellGrid cells;
            for (int i = 0; i < kGridCells; ++i) {
                cells.bytes()[i] = static_cast<std::uint8_t>((i * (stage % 7 + 1) + stage) % 9);
            }
            writeFileAtomically(mFolder + "STAGE" + std::to_string(stage) + ".LVX",
                                serializeStage(cells, {false, stage % 6, "author"}));
        }
    }
    QString preset() const { return QString::fromStdString(mFolder + "STAGE0.LVX"); }

  private:
    ScratchFolder mScratch{"dialogbench"};
    const std::string mFolder = mScratch.path() + "/";
};

const QStringList kFilters = {QStringLiteral("QuorlMapFile (*.LVX)")};

// Qt's dialog as a program sets it up plainly, or the editor's Load dialog.
void setUp(QFileDialog& dialog, bool editors, const QString& preset) {
    if (editors) {
        configureFileDialog(dialog, {QStringLiteral("t"), kFilters, QStringLiteral("LVX"), preset},
                            QFileDialog::AcceptOpen);
        addStagePreview(dialog);
    } else {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilters(kFilters);
        dialog.selectFile(preset);
    }
    dialog.setViewMode(QFileDialog::Detail);
}

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Opens the dialog and waits until its model lists rows entries; the seconds it took.
double secondsToList(bool editors, const StageFolder& folder, int rows) {
    QElapsedTimer clock;
    clock.start();
    QFileDialog dialog;
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model) std::abort();
    bool loaded = false;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, [&] { loaded = true; });
    setUp(dialog, editors, folder.preset());
    dialog.show();
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!QTest::qWaitFor(
            [&] { return loaded && view->model()->rowCount(view->rootIndex()) == rows; }, 60000)) {
        std::abort();
    }
    return static_cast<double>(clock.nsecsElapsed()) * 1e-9;
}

// Made once each, for all the benchmarks.
const StageFolder& folderOf(int stages) {
    static const StageFolder fifty(50);
    if (stages == 50) return fifty;
    static const StageFolder tenThousand(10000);
    return tenThousand;
}

void BM_ListTenThousandStages(benchmark::State& state) {
    constexpr int kStages = 10000;
    const StageFolder& folder = folderOf(kStages);
    double plain = 0, editors = 0;
    for (auto _ : state) {
        plain += secondsToList(false, folder, kStages);
        editors += secondsToList(true, folder, kStages);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["plain_s"] = plain / runs;
    state.counters["editors_s"] = editors / runs;
    state.counters["editors/plain"] = editors / plain;
}
BENCHMARK(BM_ListTenThousandStages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// 200 moves of the highlight, each painted: a function of its own, one for each dialog, so that a
// profiler counts these alone and tells the two apart
// (valgrind --tool=callgrind --toggle-collect='*moveTheHighlight200Times*').
// GCC would fold the two identical copies into one unless told to leave them alone; clang folds
// none and knows no such attribute.
#if defined(__clang__)
#define KEPT_APART [[gnu::noinline]]
#else
#define KEPT_APART [[gnu::noipa]]
#endif
template <bool kEditors>
KEPT_APART void moveTheHighlight200Times(QTreeView& view) {
    for (int move = 0; move < 200; ++move) {
        QTest::keyClick(&view, (move / 40) % 2 ? Qt::Key_Up : Qt::Key_Down);
        QApplication::processEvents();  // the repaint
    }
}

// The process CPU seconds of 200 highlight moves, each painted, in a listed dialog of `rows`.
double cpuOfHighlightMoves(bool editors, const StageFolder& folder, int rows) {
    QFileDialog dialog;
    setUp(dialog, editors, folder.preset());
    dialog.show();
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!QTest::qWaitForWindowExposed(&dialog) ||
        !QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == rows; },
                         60000)) {
        std::abort();
    }
    QTest::qWait(200);  // the background lister settles
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    QApplication::processEvents();
    const double start = processSeconds();
    if (editors) {
        moveTheHighlight200Times<true>(*view);
    } else {
        moveTheHighlight200Times<false>(*view);
    }
    return processSeconds() - start;
}

void BM_MoveTheHighlight200Times(benchmark::State& state) {
    const int rows = int(state.range(0));
    const StageFolder& folder = folderOf(rows);
    double plain = 0, editors = 0;
    for (auto _ : state) {
        plain += cpuOfHighlightMoves(false, folder, rows);
        editors += cpuOfHighlightMoves(true, folder, rows);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["plain_cpu_ms"] = 1000 * plain / runs;
    state.counters["editors_cpu_ms"] = 1000 * editors / runs;
    state.counters["editors/plain"] = editors / plain;
}
BENCHMARK(BM_MoveTheHighlight200Times)
    ->Arg(50)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace quorl
