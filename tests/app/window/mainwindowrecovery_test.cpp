// The recovery copy of an unsaved session, kept by the window and offered at its next start.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "../../support/allocationcounter.h"
#include "../../support/filebytes.h"
#include "../../support/qtprinters.h"
#include "../../support/runidle.h"
#include "../../support/scratchfolder.h"
#include "../../support/scripteddialogs.h"
#include "../../support/stagebytes.h"
#include "../../support/titlebarclose.h"
#include "app/window/mainwindow.h"
#include "platform/cp932.h"
#include "platform/ioerror.h"
#include "stage/partcodes.h"
#include "stage/stagefile.h"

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
        // As a user's pointer comes to the cell: after the start's question, the map takes a
        // press only once the pointer has moved over it.
        const QPoint cell(column * 20 + 5, row * 20 + 5);
        QMouseEvent move(QEvent::MouseMove, cell, window.Vmap->mapToGlobal(cell), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window.Vmap, &move);
        QTest::mousePress(window.Vmap, Qt::LeftButton, {}, cell);
        QTest::mouseRelease(window.Vmap, Qt::LeftButton, {}, cell);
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

// The history starts at the restored session as the controls show it: a step back takes back only
// what was done after, never the name, difficulty or centring the session came back with.
TEST_F(RecoveryTest, AStepBackInARestoredSessionTakesBackOnlyWhatFollowedIt) {
    leaveKilledSession();
    ScriptedDialogs dialogs;
    dialogs.answers = {true};
    auto window = startWindow(dialogs);
    const CellGrid restored = window->state().cells;
    const QString name = window->Edit1->text();
    const int difficulty = window->NEH->itemIndex();
    const bool centred = window->Center->isChecked();
    paint(*window, 6, 6, part::kKey);
    ASSERT_NE(window->state().cells, restored);
    window->stepBack();
    EXPECT_EQ(window->state().cells, restored);
    EXPECT_EQ(window->Edit1->text(), name);
    EXPECT_EQ(window->NEH->itemIndex(), difficulty);
    EXPECT_EQ(window->Center->isChecked(), centred);
    window->stepBack();  // at the history's start: nothing
    EXPECT_EQ(window->Edit1->text(), name);
    EXPECT_TRUE(window->state().modified);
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

// Whatever ends the restored session's unsaved state ends its copy too, with no edit in between.
TEST_F(RecoveryTest, ARestoredSessionSavedOrDiscardedLeavesNoCopy) {
    struct Row {
        const char* name;
        void (*end)(TMEdit&, ScriptedDialogs&, const std::string& stageFolder);
    };
    const Row rows[] = {
        {"saved",
         [](TMEdit& w, ScriptedDialogs& d, const std::string& stageFolder) {
             d.files = {QString::fromStdString(stageFolder + "again.LVX")};
             ASSERT_TRUE(w.SaveStage());
         }},
        {"discarded for a new room",
         [](TMEdit& w, ScriptedDialogs& d, const std::string&) {
             d.answers = {true};
             QTest::mouseClick(w.Clear, Qt::LeftButton);
         }},
        {"discarded at close",
         [](TMEdit& w, ScriptedDialogs& d, const std::string&) {
             d.answers = {true};
             w.close();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(stagePath("saved.LVX"));
        leaveKilledSession();
        ScriptedDialogs dialogs;
        dialogs.answers = {true};
        auto window = startWindow(dialogs);
        ASSERT_TRUE(window->state().modified);
        row.end(*window, dialogs, folder);
        runIdle();
        EXPECT_FALSE(exists(copyPath));
    }
}

// A name of 2 GiB (a sparse file) costs its session no more than the box shows: the copy names
// where the rest is, and a save copies it from there only while that file is as it was read.
TEST_F(RecoveryTest, AHugeNamesRestStaysInItsFileAndOutOfTheCopy) {
    const std::string huge = stagePath("huge.LVX");
    writeAll(huge,
             encodeStageFile(
                 {.name = std::string(3000, 'n'), .nameLength = 0x7FFFFFF0u, .endMark = false}));
    ASSERT_EQ(::truncate(huge.c_str(), off_t{0x7FFFFFF0} + 304), 0);
    QString shown;
    {
        ScriptedDialogs dialogs;
        auto window = startWindow(dialogs);
        allocationCounts() = {};
        window->LoadStageFile(QString::fromStdString(huge));
        QTest::mouseClick(window->Center, Qt::LeftButton);
        ASSERT_TRUE(copyWritten());
        EXPECT_LT(allocationCounts().largest, std::size_t{1} << 20);
        shown = window->Edit1->text();
        EXPECT_EQ(shown.size(), 1001);
        EXPECT_TRUE(shown.startsWith(QString(1000, 'n')));
        EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    }  // killed
    EXPECT_LT(std::filesystem::file_size(copyPath), std::uintmax_t{1} << 20);

    ScriptedDialogs dialogs;
    dialogs.answers = {true};
    allocationCounts() = {};
    auto window = startWindow(dialogs);
    EXPECT_LT(allocationCounts().largest, std::size_t{1} << 20);
    EXPECT_EQ(window->Edit1->text(), shown);
    // The stage file changed since the kill: a save of the whole name cannot be made, and makes
    // nothing.
    std::ofstream(huge, std::ios::app) << "more";
    dialogs.files = {QString::fromStdString(stagePath("saved.LVX"))};
    try {
        window->SaveStage();
        ADD_FAILURE() << "saved";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), IoError::nameSourceChanged().what());
    }
    EXPECT_FALSE(exists(stagePath("saved.LVX")));
    // Without the "…" the box's text is the whole name, which saves.
    window->Edit1->setText(shown.chopped(1));
    dialogs.files = {QString::fromStdString(stagePath("saved.LVX"))};
    ASSERT_TRUE(window->SaveStage());
    EXPECT_EQ(readStageFile(stagePath("saved.LVX"), CellGrid{}).authorNameLength, 1000u);
}

// A session restored after its folder went offers a folder that is there in its save dialog.
TEST_F(RecoveryTest, ARestoredSessionsSaveDialogOpensInAFolderThatExists) {
    std::filesystem::create_directories(folder + "packs");
    struct Row {
        const char* name;
        std::string stageFolder;
        QString offered;
    };
    const Row rows[] = {
        {"still there", folder + "packs/", QString::fromStdString(folder + "packs/a.LVX")},
        {"two levels gone", folder + "packs/gone/deeper/",
         QString::fromStdString(folder + "packs/a.LVX")},
        {"nothing of it there", "gone/", QDir::homePath() + "/a.LVX"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecoveryCopy copy;
        copy.stageFolder = row.stageFolder;
        copy.fileName = "a.LVX";
        copy.hasStageFile = true;
        RecoveryStore(stateFolder).write(copy);
        ScriptedDialogs dialogs;
        dialogs.answers = {true};
        auto window = startWindow(dialogs);
        dialogs.files = {std::nullopt};
        EXPECT_FALSE(window->SaveStage());
        ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
        EXPECT_EQ(dialogs.fileDialogs[0].presetPath, row.offered);
        EXPECT_EQ(window->state().stageFolder, row.stageFolder);  // until a save names another
        window->state().modified = false;
        runIdle();
    }
}

QString copyLost(const char* reason) {
    return QString::fromUtf8(
               "保存されていない変更を、異常終了に備えて残せなくなりました（%1）。早めに保存して"
               "ください。")
        .arg(QString::fromUtf8(reason));
}

// A full disk, a folder gone: the user hears it once, and again only after a copy was written
// and the next one failed anew.
TEST_F(RecoveryTest, ACopyThatCannotBeWrittenIsToldOnceUntilOneIsWrittenAgain) {
    ScriptedDialogs dialogs;
    auto window = startWindow(dialogs);
    const std::string stateLink = stateFolder.substr(0, stateFolder.size() - 1);
    const auto breakFolder = [&] {
        std::filesystem::rename(stateLink, stateLink + ".aside");
        std::ofstream{stateLink};  // a file where the folder was: no copy can be made in it
    };
    const auto mendFolder = [&] {
        std::filesystem::remove(stateLink);
        std::filesystem::rename(stateLink + ".aside", stateLink);
    };
    const auto strokeAndWrite = [&](int column) {
        paint(*window, column, 0, part::kKey);
        runIdle();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->recovery()->writePending(); }, 10000));
    };
    const std::string reason = stateFolder + " は、自分だけのフォルダではありません";
    const std::vector<QString> toldOnce = {copyLost(reason.c_str())};
    breakFolder();
    strokeAndWrite(1);
    EXPECT_EQ(dialogs.errors, toldOnce);
    strokeAndWrite(2);
    EXPECT_EQ(dialogs.errors, toldOnce);  // still failing: not told at every stroke
    mendFolder();
    strokeAndWrite(3);
    EXPECT_TRUE(exists(copyPath));
    EXPECT_EQ(dialogs.errors, toldOnce);
    breakFolder();
    strokeAndWrite(4);
    EXPECT_EQ(dialogs.errors, std::vector<QString>(2, toldOnce[0]));
    mendFolder();
}

// Only a folder of the user's alone holds the copy: another user who may change it could read the
// work, or plant a link that the copy would be written through.
TEST_F(RecoveryTest, AStateFolderThatCannotHoldTheCopySaysSoAtStartAndIsLeftAlone) {
    const std::string notPrivate = stateFolder + " は、自分だけのフォルダではありません";
    struct Row {
        const char* name;
        std::function<void(const std::string& state)> plant;  // state: the folder above
        std::string reason;
    };
    std::vector<Row> rows = {
        {"a file in its place",
         [](const std::string& state) { std::ofstream{state + "quorl-editor"}; }, notPrivate},
        {"others may write it",
         [](const std::string& state) {
             std::filesystem::create_directory(state + "quorl-editor");
             ::chmod((state + "quorl-editor").c_str(), 0733);
         },
         notPrivate},
        {"a link to a folder of the user's",
         [](const std::string& state) {
             std::filesystem::create_directory(state + "mine");
             ::chmod((state + "mine").c_str(), 0700);
             std::filesystem::create_directory_symlink("mine", state + "quorl-editor");
         },
         notPrivate},
        {"others may write the folder above it",
         [](const std::string& state) {
             ::chmod(state.c_str(), 0777);
             std::filesystem::create_directory(state + "quorl-editor");
             ::chmod((state + "quorl-editor").c_str(), 0700);
         },
         notPrivate},
    };
    if (::geteuid() == 0) {  // only root can give a folder to another user
        rows.push_back({"another user's",
                        [](const std::string& state) {
                            std::filesystem::create_directory(state + "quorl-editor");
                            ::chmod((state + "quorl-editor").c_str(), 0700);
                            ::chown((state + "quorl-editor").c_str(), 4242, 4242);
                        },
                        notPrivate});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(folder + "state");
        std::filesystem::create_directories(folder + "state");
        row.plant(folder + "state/");
        ScriptedDialogs dialogs;
        auto window = startWindow(dialogs);
        EXPECT_EQ(window->recovery(), nullptr);
        EXPECT_EQ(dialogs.errors, std::vector<QString>{copyLost(row.reason.c_str())});
        EXPECT_FALSE(exists(stateFolder + "unsaved-session.lock"));
        EXPECT_FALSE(exists(folder + "state/mine/unsaved-session.lock"));
    }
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
        EXPECT_TRUE(second.errors.empty());  // the copy is kept, by the other editor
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
