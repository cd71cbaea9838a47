// The preview pane of the stage-picking dialogs: one preview of a stage file (and of a 4 GiB file
// that claims a 2 GiB author name), and a dialog's opening from its creation to its window on the
// screen, as Qt's own dialog and as the editor's with its preview and columns. Under a real X
// server (QT_QPA_PLATFORM=xcb, e.g. inside xvfb-run) the opening is click to mapped, less the
// click.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <cstdlib>

#include "../tests/support/scratchfolder.h"
#include "app/dialogs/qtuserdialogs.h"
#include "app/dialogs/stagepreview.h"
#include "platform/atomicwrite.h"
#include "platform/cp932.h"
#include "stage/stagefile.h"

namespace quorl {
namespace {

// A folder of fifty stages as a pack holds them, and a huge file beside them.
class StagePack {
  public:
    StagePack() {
        CellGrid cells;
        for (int i = 0; i < kGridCells; ++i) {
            cells.bytes()[i] = static_cast<std::uint8_t>(i * 7 % 16);
        }
        const std::string author = *encodeCp932("面の作者");
        for (int i = 0; i < 50; ++i) {
            writeFileAtomically(stage(i), serializeStage(cells, {false, i % 6, author}));
        }
        std::vector<std::uint8_t> huge = serializeStage(cells, {false, 2, "abc"});
        huge[296] = 0xF0;  // a name length of almost 2 GiB, within the file
        huge[299] = 0x7F;
        writeFileAtomically(hugeFile(), huge);
        if (::truncate(hugeFile().c_str(), off_t{4} << 30) != 0) std::abort();  // sparse
    }

    std::string stage(int i) const { return mFolder + "STAGE" + std::to_string(i) + ".LVX"; }
    std::string hugeFile() const { return mFolder + "huge.LVX"; }
    const std::string& folder() const { return mFolder; }

  private:
    ScratchFolder mScratch{"previewbench"};
    const std::string mFolder = mScratch.path() + "/";
};

const StagePack& pack() {
    static const StagePack instance;
    return instance;
}

void BM_PreviewOneStage(benchmark::State& state) {
    StagePreview preview;
    preview.show();
    const QString path =
        QString::fromStdString(state.range(0) ? pack().hugeFile() : pack().stage(7));
    for (auto _ : state) {
        preview.showFile(path);
        QApplication::processEvents();  // the repaint
    }
}
BENCHMARK(BM_PreviewOneStage)->ArgName("huge")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Arg 0: Qt's own dialog as the editor sets it up, without the columns and the pane; 1: the
// editor's Load dialog.
void BM_OpenDialog(benchmark::State& state) {
    const FileDialogRequest request = {QStringLiteral("t"),
                                       {QStringLiteral("QuorlMapFile (*.LVX)")},
                                       QStringLiteral("LVX"),
                                       QString::fromStdString(pack().folder() + "Default.LVX")};
    for (auto _ : state) {
        QFileDialog dialog;
        if (state.range(0)) {
            configureFileDialog(dialog, request, QFileDialog::AcceptOpen);
            addStagePreview(dialog);
        } else {
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setNameFilters(request.nameFilters);
            dialog.selectFile(request.presetPath);
        }
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog)) std::abort();
    }
}
BENCHMARK(BM_OpenDialog)
    ->ArgName("editors")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quorl
