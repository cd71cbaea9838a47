// What keeping the recovery copy costs a painting drag: each step paints a cell and runs the
// window's idle pass, which compares the session with the one last seen and puts the copy's write
// off again. Arg 1 keeps the copy, 0 does not.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../tests/support/scratchfolder.h"
#include "app/window/mainwindow.h"

namespace quorl {
namespace {

// Nothing here asks the user anything.
class NoDialogs : public UserDialogs {
  public:
    bool askYesNo(const QString&) override { std::abort(); }
    std::optional<QString> openFile(const FileDialogRequest&) override { std::abort(); }
    std::optional<QString> saveFile(const FileDialogRequest&) override { std::abort(); }
    void showError(const QString&) override { std::abort(); }
    void showNote(const QString&) override { std::abort(); }
};

void BM_PaintStepWithIdlePass(benchmark::State& state) {
    const ScratchFolder folder("recoverybench");
    NoDialogs dialogs;
    TMEdit window("/nonexistent/", dialogs);
    window.Edit1->setText(QString(1000, QChar(0x4F5C)));  // a long name in the box
    if (state.range(0)) window.keepRecoveryCopies(folder.path() + "/");
    int step = 0;
    for (auto _ : state) {
        const int column = step++ % kFieldColumns;
        window.state().cells.set(column, 0, static_cast<std::uint8_t>(step % 2 ? 4 : 8));
        window.state().modified = true;
        window.MyIdleHandler();
    }
}
BENCHMARK(BM_PaintStepWithIdlePass)
    ->ArgName("recovery")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorl
