// The recovery copy of an unsaved session, kept by the window and offered at its next start.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <memory>

#include "../support/filebytes.h"
#include "../support/qtprinters.h"
#include "../support/runidle.h"
#include "../support/scratchfolder.h"
#include "../support/scripteddialogs.h"
#include "../support/stagebytes.h"
#include "../support/titlebarclose.h"
#include "app/mainwindow.h"
#include "platform/cp932.h"
#include "stage/partcodes.h"

namespace quorl {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

const QString kQuestion = QString::fromUtf8("保存されていない面が残っています。復元しますか？");

bool exists(const std::string& path) {
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

class RecoveryTest : public ::testing::Test {
  protected:
    RecoveryTest() {
        CellGrid cells;
        cells.set(4, 4, part::kKey);
        // A name longer than the box shows, so the copy must keep the rest the box does not.
        writeAll(stagePath("loaded.LVX"),
                 encodeStageFile({.difficulty = 1,
                                  .cells = cells,
                                  .name = *encodeCp932("作者") + std::string(2500, 'n')}));
    }

    std::string stagePath(const std::string& name) const { return folder + name; }

    // A window that keeps its copies in the state folder, writing them right after a change.
    std::unique_ptr<TMEdit> startWindow(UserDialogs& with,
                                        std::chrono::milliseconds delay = 1ms) const {
        auto window = std::make_unique<TMEdit>("/nonexistent/", with);
        window->keepRecoveryCopies(stateFolder, delay);
        return window;
    }

    static void paint(TMEdit& window, int column, int row, int code) {
        QTest::mouseClick(window.Chip, Qt::LeftButton, {},
                          QPoint((code % 10) * 30 + 15, (code / 10) * 30 + 15));
        QTest::mousePress(window.Vmap, Qt::LeftButton, {}, QPoint(column * 20 + 5, row * 20 + 5));
        QTest::mouseRelease(window.Vmap, Qt::LeftButton, {}, QPoint(column * 20 + 5, row * 20 + 5));
    }

    // Runs the idle pass and then waits for the copy, as long as a slow machine may take.
    bool copyWritten() const {
        runIdle();
        return QTest::qWaitFor([&] { return exists(copyPath); }, 10000);
    }

    // A session a killed editor left: a loaded stage, its name edited in the box and the rest of
    // the name kept, difficulty and centring changed, cells painted. Returns what a save of it
    // writes.
    Bytes leaveKilledSession() {
        ScriptedDialogs dialogs;
        auto window = startWindow(dialogs);
        window->LoadStageFile(QString::fromStdString(stagePath("loaded.LVX")));
        window->Edit1->setFocus();
        window->Edit1->home(false);
        QTest::keyClicks(window->Edit1, QStringLiteral("Mr "));
        QTest::mouseClick(window->NEH->item(4), Qt::LeftButton);
        QTest::mouseClick(window->Center, Qt::LeftButton);
        paint(*window, 2, 3, part::kStoneWall);
        EXPECT_TRUE(copyWritten());
        const Bytes copy = readAll(copyPath);
        // What the session saves to, the copy put back as the kill left it.
        dialogs.files = {QString::fromStdString(stagePath("saved.LVX"))};
        EXPECT_TRUE(window->SaveStage());
        writeAll(copyPath, copy);
        return readAll(stagePath("saved.LVX"));
    }

    ScratchFolder scratch{"mainwindowrecovery_test"};
    const std::string folder = scratch.path() + "/";
    const std::string stateFolder = folder + "state/quorl-editor/";
    const std::string copyPath = stateFolder + "unsaved-session";
};

TEST_F(RecoveryTest, WrittenAfterAChangeAndNotBefore) {
    ScriptedDialogs dialogs;
    auto window = startWindow(dialogs, RecoveryKeeper::kWriteDelay);
    runIdle();
    EXPECT_FALSE(window->recovery()->writePending());  // nothing changed: nothing to do
    paint(*window, 1, 1, part::kKey);
    runIdle();
    EXPECT_TRUE(window->recovery()->writePending());
    EXPECT_FALSE(exists(copyPath));
    ASSERT_TRUE(QTest::qWaitFor([&] { return exists(copyPath); }, 10000));
    const RecoveryStore::Reading kept = RecoveryStore(stateFolder).read();
    ASSERT_TRUE(kept.copy.has_value());
    EXPECT_EQ(kept.copy->cells, window->state().cells);
    EXPECT_EQ(kept.copy->fileName, "Default.LVX");
    runIdle();
    EXPECT_FALSE(window->recovery()->writePending());  // and nothing more until the next change
}

TEST_F(RecoveryTest, EachKindOfChangeIsKept) {
    struct Row {
        const char* name;
        void (*change)(TMEdit&);
    };
    const Row rows[] = {
        {"painting", [](TMEdit& w) { paint(w, 0, 0, part::kFloor); }},
        {"a whole-stage command",
         [](TMEdit& w) { QTest::mouseClick(w.Horizontal, Qt::LeftButton); }},
        {"a name typed", [](TMEdit& w) { QTest::keyClicks(w.Edit1, QStringLiteral("a")); }},
        {"a difficulty picked",
         [](TMEdit& w) { QTest::mouseClick(w.NEH->item(0), Qt::LeftButton); }},
        {"centring", [](TMEdit& w) { QTest::mouseClick(w.Center, Qt::LeftButton); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedDialogs dialogs;
        auto window = startWindow(dialogs);
        window->state().cells.set(3, 3, part::kKey);  // so that a flip changes the stage
        row.change(*window);
        EXPECT_TRUE(copyWritten());
        std::filesystem::remove(copyPath);
    }
}

TEST_F(RecoveryTest, RemovedByEachStepThatLeavesTheStageUnmodifiedAndAtClose) {
    struct Row {
        const char* name;
        void (*step)(TMEdit&, ScriptedDialogs&, const std::string& stage);
    };
    const Row rows[] = {
        {"save",
         [](TMEdit& w, ScriptedDialogs& d, const std::string& stage) {
             d.files = {QString::fromStdString(stage + ".saved")};
             w.SaveClick();
         }},
        {"load",
         [](TMEdit& w, ScriptedDialogs& d, const std::string& stage) {
             d.answers = {true};
             d.files = {QString::fromStdString(stage)};
             w.LoadClick();
         }},
        {"room",
         [](TMEdit& w, ScriptedDialogs& d, const std::string&) {
             d.answers = {true};
             w.ClearClick();
         }},
        {"fill",
         [](TMEdit& w, ScriptedDialogs& d, const std::string&) {
             d.answers = {true};
             w.ClearByFloorClick();
         }},
        {"close",
         [](TMEdit& w, ScriptedDialogs& d, const std::string&) {
             d.answers = {true};
             w.AllOverClick();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedDialogs dialogs;
        auto window = startWindow(dialogs);
        window->show();
        paint(*window, 5, 5, part::kKey);
        ASSERT_TRUE(copyWritten());
        row.step(*window, dialogs, stagePath("loaded.LVX"));
        runIdle();
        EXPECT_FALSE(exists(copyPath));
        EXPECT_FALSE(window->recovery()->writePending());
    }
}

TEST_F(RecoveryTest, YesRestoresTheSessionExactly) {
    const Bytes savedBeforeTheKill = leaveKilledSession();
    ScriptedDialogs dialogs;
    dialogs.answers = {true};
    const QDateTime changed =
        QFileInfo(QString::fromStdString(copyPath)).lastModified().addSecs(-120);
    std::filesystem::last_write_time(
        copyPath, std::filesystem::last_write_time(copyPath) - std::chrono::minutes(2));
    auto window = startWindow(dialogs);
    EXPECT_EQ(dialogs.questions, std::vector<QString>{kQuestion});
    // Under the question, the stage it is about and the time of its last change.
    EXPECT_EQ(dialogs.abouts, std::vector<QString>{QString::fromUtf8("loaded.LVX　最後の変更: ") +
                                                   changed.toString("yyyy/MM/dd HH:mm")});
    EXPECT_TRUE(window->state().modified);  // so a close still asks
    EXPECT_EQ(window->state().stageFolder, folder);
    EXPECT_EQ(window->state().fileName, "loaded.LVX");
    EXPECT_EQ(window->FileNameLabel->text(), "loaded.LVX");
    EXPECT_TRUE(window->BitBtn1->isEnabled());  // the stage has its file, as before
    EXPECT_TRUE(window->Edit1->text().startsWith(QString::fromUtf8("Mr 作者nnn")));
    EXPECT_TRUE(exists(copyPath));  // until the session is saved
    dialogs.files = {QString::fromStdString(stagePath("again.LVX"))};
    ASSERT_TRUE(window->SaveStage());
    EXPECT_EQ(readAll(stagePath("again.LVX")), savedBeforeTheKill);
}

TEST_F(RecoveryTest, NoRemovesTheCopyAndATitleBarCloseKeepsItForTheNextStart) {
    leaveKilledSession();
    const Bytes copy = readAll(copyPath);
    const std::string laterPath = stateFolder + "unsaved-session.later";
    CellGrid painted;
    painted.set(1, 1, part::kKey);
    {
        TitleBarClose closed;
        auto window = startWindow(closed);
        EXPECT_EQ(closed.questions, std::vector<QString>{kQuestion});
        EXPECT_FALSE(window->state().modified);
        EXPECT_EQ(window->state().cells, CellGrid{});
        // The copy there waits for the next start; this run keeps its own beside it.
        paint(*window, 1, 1, part::kKey);
        runIdle();
        ASSERT_TRUE(QTest::qWaitFor([&] { return exists(laterPath); }, 10000));
    }  // killed too, with its own session unsaved
    EXPECT_EQ(readAll(copyPath), copy);
    const Bytes later = readAll(laterPath);
    {
        // Put off once more while a later session waits already: this run keeps none.
        TitleBarClose closed;
        auto window = startWindow(closed);
        EXPECT_EQ(window->recovery(), nullptr);
    }
    EXPECT_EQ(readAll(copyPath), copy);
    EXPECT_EQ(readAll(laterPath), later);
    {
        ScriptedDialogs dialogs;
        dialogs.answers = {false};
        auto window = startWindow(dialogs);
        EXPECT_EQ(dialogs.questions, std::vector<QString>{kQuestion});
        EXPECT_FALSE(exists(copyPath));
        EXPECT_FALSE(window->state().modified);
        EXPECT_EQ(window->state().cells, CellGrid{});
        ASSERT_NE(window->recovery(), nullptr);
        paint(*window, 2, 2, part::kKey);
        EXPECT_TRUE(copyWritten());  // the run keeps its own from now on
        window->state().modified = false;
        runIdle();  // and removes it once nothing is unsaved
        EXPECT_FALSE(exists(copyPath));
    }
    // The session of the run that put the question off comes next.
    EXPECT_EQ(readAll(laterPath), later);
    ScriptedDialogs dialogs;
    dialogs.answers = {true};
    auto window = startWindow(dialogs);
    EXPECT_EQ(dialogs.questions, std::vector<QString>{kQuestion});
    EXPECT_EQ(window->state().cells, painted);
    EXPECT_TRUE(window->state().modified);
    EXPECT_FALSE(exists(laterPath));
}

// One started with another runtime folder, or on another machine sharing the home folder.
TEST_F(RecoveryTest, AnEditorTheInstanceLockMissesLeavesTheOthersCopyAlone) {
    ScriptedDialogs first;
    auto keeping = startWindow(first);
    paint(*keeping, 1, 1, part::kKey);
    ASSERT_TRUE(copyWritten());
    const Bytes copy = readAll(copyPath);
    {
        ScriptedDialogs second;  // no answers: offering the other's copy would fail the test
        auto other = startWindow(second);
        EXPECT_TRUE(second.questions.empty());
        EXPECT_EQ(other->recovery(), nullptr);
        paint(*other, 2, 2, part::kKey);
        runIdle();
        QTest::qWait(50);  // many times the write delay this window was given
    }
    EXPECT_EQ(readAll(copyPath), copy);

    keeping.reset();  // its run ends as a kill ends it: the copy stays for the next start
    ScriptedDialogs next;
    next.answers = {true};
    auto window = startWindow(next);
    EXPECT_EQ(next.questions, std::vector<QString>{kQuestion});
    CellGrid painted;
    painted.set(1, 1, part::kKey);
    EXPECT_EQ(window->state().cells, painted);
}

TEST_F(RecoveryTest, ADamagedCopyIsSetAsideUnaskedAndTheStartGoesOn) {
    leaveKilledSession();
    Bytes damaged = readAll(copyPath);
    damaged[100] ^= 0x40;  // a cell
    writeAll(copyPath, damaged);
    ScriptedDialogs dialogs;  // no answers: a question would fail the test
    auto window = startWindow(dialogs);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_FALSE(exists(copyPath));
    EXPECT_EQ(readAll(copyPath + ".damaged"), damaged);
    EXPECT_EQ(window->state().cells, CellGrid{});
    paint(*window, 1, 1, part::kKey);
    EXPECT_TRUE(copyWritten());
}

}  // namespace
}  // namespace quorl
