// The main window with a stage whose author name is 1 MB long, as anyone can share one: what its
// load costs, what a click on the window costs, and what the window costs while it only waits,
// with the name box focused (its cursor blinks) and not.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/window/mainwindow.h"
#include "platform/atomicwrite.h"
#include "platform/cp932.h"
#include "stage/stagefile.h"

namespace quorl {
namespace {

constexpr std::size_t kNameBytes = 1000000;
constexpr std::size_t kHundredMegabytes = 100000000;

// Nothing here asks the user anything.
class NoDialogs : public UserDialogs {
  public:
    bool askYesNo(const QString&) override { throw std::logic_error("question"); }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    void showError(const QString&) override { throw std::logic_error("error box"); }
    void showNote(const QString&) override { throw std::logic_error("note box"); }
};

// Words in both scripts, stored as code page 932 like every name: the box lays out Japanese.
std::string hugeName(std::size_t bytes) {
    const std::string words = *encodeCp932("面の作者 Stage author ");
    std::string name;
    while (name.size() + words.size() <= bytes) name += words;
    return name;
}

class HugeNameStage {
  public:
    explicit HugeNameStage(std::size_t nameBytes) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "namebench.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        mFolder = pattern;
        writeFileAtomically(path(), serializeStage(CellGrid{}, {false, 2, hugeName(nameBytes)}));
    }
    ~HugeNameStage() { std::filesystem::remove_all(mFolder); }
    std::string path() const { return mFolder + "/huge.LVX"; }

  private:
    std::string mFolder;
};

HugeNameStage& stage() {
    static HugeNameStage instance(kNameBytes);
    return instance;
}

// A shown window holding the huge name, active, with the name box focused or not.
struct Window {
    explicit Window(bool nameBoxFocused) {
        window.LoadStageFile(QString::fromStdString(stage().path()));
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowExposed(&window)) std::abort();
        (nameBoxFocused ? static_cast<QWidget*>(window.Edit1) : window.Load)->setFocus();
        QApplication::processEvents();
    }
    NoDialogs dialogs;
    TMEdit window{"/nonexistent/", dialogs};
};

double processSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The 1 MB name, and one of 100 MB for scale: only the box's beginning is read, the rest stays in
// the file.
void BM_LoadHugeName(benchmark::State& state) {
    const auto nameBytes = static_cast<std::size_t>(state.range(0));
    static HugeNameStage hundredMegabytes(kHundredMegabytes);
    HugeNameStage& file = nameBytes == kNameBytes ? stage() : hundredMegabytes;
    NoDialogs dialogs;
    TMEdit window{"/nonexistent/", dialogs};
    window.show();
    const QString path = QString::fromStdString(file.path());
    for (auto _ : state) {
        window.LoadStageFile(path);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LoadHugeName)
    ->Arg(kNameBytes)
    ->Arg(kHundredMegabytes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A click into the name box, which takes the focus and places the cursor in the text, and one on
// a button, which takes the focus back; each with the repaints it causes. Time is for the pair.
void BM_ClickIntoAndOutOfNameBox(benchmark::State& state) {
    Window shown(false);
    for (auto _ : state) {
        QTest::mouseClick(shown.window.Edit1, Qt::LeftButton, {}, QPoint(80, 10));
        QApplication::processEvents();
        QTest::mouseClick(shown.window.Undo, Qt::LeftButton);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ClickIntoAndOutOfNameBox)->Unit(benchmark::kMillisecond)->UseRealTime();

// Two seconds of waiting, in which the focused box's cursor blinks four times; the counter is the
// share of one core the window takes meanwhile.
void BM_IdleWindow(benchmark::State& state) {
    Window shown(state.range(0) != 0);
    double busy = 0;
    double waited = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        QElapsedTimer wall;
        wall.start();
        const double before = processSeconds();
        loop.exec();
        busy += processSeconds() - before;
        waited += double(wall.nsecsElapsed()) * 1e-9;
    }
    state.counters["core_percent"] = 100.0 * busy / waited;
}
BENCHMARK(BM_IdleWindow)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quorl
