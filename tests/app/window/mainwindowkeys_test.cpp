#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "../../support/recordingstarter.h"
#include "../../support/scratchfolder.h"
#include "../../support/scripteddialogs.h"
#include "../../support/windowpictures.h"
#include "app/window/mainwindow.h"
#include "stage/partcodes.h"
#include "stage/stagefile.h"

namespace quorl {
namespace {

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QAbstractButton* (*button)(const TMEdit&);
};

const Key kKeys[] = {
    {"Ctrl+O loads", Qt::Key_O, Qt::ControlModifier,
     [](const TMEdit& w) -> QAbstractButton* { return w.Load; }},
    {"Ctrl+Shift+S saves through the dialog", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier,
     [](const TMEdit& w) -> QAbstractButton* { return w.Save; }},
    {"F5 plays this stage", Qt::Key_F5, Qt::NoModifier,
     [](const TMEdit& w) -> QAbstractButton* { return w.test; }},
    {"Ctrl+V arms the paste", Qt::Key_V, Qt::ControlModifier,
     [](const TMEdit& w) -> QAbstractButton* { return w.ToPaste; }},
    {"Ctrl+Q ends", Qt::Key_Q, Qt::ControlModifier,
     [](const TMEdit& w) -> QAbstractButton* { return w.AllOver; }},
};

// A window with a game it can start and a stage file it has loaded.
class KeysTest : public ::testing::Test {
  protected:
    KeysTest() {
        std::ofstream(program + "QUORL.EXE") << "#!/bin/sh\n";
        std::ofstream(program + "KBGM32.DLL");
        const auto bytes = serializeStage(CellGrid{}, {});
        std::ofstream(stage, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        window = std::make_unique<TMEdit>(program, dialogs);
        window->setProcessStarter(starter);
        window->show();
        window->activateWindow();
    }

    // Presses the key where the focus is and counts each button's clicks; the exchange button's
    // under kExchange, which no key presses.
    std::map<const char*, int> clicksOf(const Key& key) { return clicksOf(key.key, key.modifiers); }
    std::map<const char*, int> clicksOf(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        std::map<const char*, std::unique_ptr<QSignalSpy>> spies;
        for (const Key& each : kKeys) {
            spies[each.name] =
                std::make_unique<QSignalSpy>(each.button(*window), &QAbstractButton::clicked);
        }
        spies[kExchange] = std::make_unique<QSignalSpy>(window->Undo, &QAbstractButton::clicked);
        QTest::keyClick(focus(), key, modifiers);
        std::map<const char*, int> clicks;
        for (const auto& [name, spy] : spies) clicks[name] = static_cast<int>(spy->count());
        return clicks;
    }
    QWidget* focus() const {
        return QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    }
    static constexpr const char* kExchange = "やり直し";
    // A left stroke over the map from one pixel to another, with no other button held, which
    // QTest's own events would carry from their last press; first a move, as painting held off by
    // a load or a selection needs.
    void stroke(QPoint from, QPoint to) {
        sendToMap(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        sendToMap(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        sendToMap(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        sendToMap(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void sendToMap(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, window->Vmap->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(window->Vmap, &event);
    }
    void pickTheKey() {
        QTest::mouseClick(window->Chip, Qt::LeftButton, {},
                          QPoint((part::kKey % 10) * 30 + 15, (part::kKey / 10) * 30 + 15));
    }

    ScratchFolder folder{"mainwindowkeys_test"};
    const std::string program = folder.path() + "/";
    const std::string stage = program + "s.LVX";
    ScriptedDialogs dialogs;
    RecordingStarter starter;
    std::unique_ptr<TMEdit> window;
};

TEST_F(KeysTest, EachShortcutPressesItsOwnButtonAndNoOther) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    dialogs.files = {QString::fromStdString(stage)};
    window->LoadClick();  // the stage has a file now, so the test play is enabled
    // A copied block enables the paste.
    QTest::mousePress(window->Vmap, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(window->Vmap, Qt::NoButton, {}, QPoint(5, 5));
    window->Load->setFocus();
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        ASSERT_TRUE(key.button(*window)->isEnabled());
        // Whatever the buttons ask is answered with a cancel or a yes.
        dialogs.files = {std::nullopt};
        dialogs.answers = {true};
        const std::map<const char*, int> clicks = clicksOf(key);
        for (const Key& each : kKeys) {
            EXPECT_EQ(clicks.at(each.name), each.name == key.name ? 1 : 0) << each.name;
        }
        EXPECT_EQ(clicks.at(kExchange), 0);
    }
    EXPECT_FALSE(window->isVisible());     // Ctrl+Q closed the window
    EXPECT_EQ(starter.starts.size(), 1u);  // F5 played
}

TEST_F(KeysTest, ADisabledButtonsShortcutDoesNothing) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // At start there is neither a stage file to play nor a block to paste.
    for (const Key& key : {kKeys[2], kKeys[3]}) {
        SCOPED_TRACE(key.name);
        ASSERT_FALSE(key.button(*window)->isEnabled());
        const std::map<const char*, int> clicks = clicksOf(key);
        for (const Key& each : kKeys) EXPECT_EQ(clicks.at(each.name), 0) << each.name;
    }
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_TRUE(dialogs.fileDialogs.empty());
}

TEST_F(KeysTest, TheNameBoxKeepsItsOwnPasteAndUndo) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::mousePress(window->Vmap, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(window->Vmap, Qt::NoButton, {}, QPoint(5, 5));
    ASSERT_TRUE(window->ToPaste->isEnabled());
    pickTheKey();
    stroke(QPoint(25, 25), QPoint(25, 25));
    ASSERT_EQ(window->state().cells.at(1, 1), part::kKey);
    window->Edit1->setFocus();
    window->Edit1->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("Pasted"));
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_V, Qt::ControlModifier}, std::pair{Qt::Key_Z, Qt::ControlModifier}}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        const std::map<const char*, int> clicks = clicksOf(key, modifiers);
        for (const auto& [name, count] : clicks) EXPECT_EQ(count, 0) << name;
    }
    // Pasted over the name, then undone; the stroke before stays, the history's one step.
    EXPECT_EQ(window->Edit1->text(), "Default Constructor");
    EXPECT_FALSE(window->blocks().pasteArmed());
    EXPECT_EQ(window->state().cells.at(1, 1), part::kKey);
    EXPECT_EQ(window->state().history.stepCount(), 1u);
}

// A stroke, a difficulty, centring and a name, each one step back and forward.
TEST_F(KeysTest, CtrlZStepsBackAndCtrlYAndCtrlShiftZForward) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    dialogs.files = {QString::fromStdString(stage)};
    window->LoadClick();
    struct Seen {
        CellGrid cells;
        int difficulty;
        bool centred;
        QString name;
        bool operator==(const Seen&) const = default;
    };
    const auto seen = [&] {
        return Seen{window->state().cells, window->NEH->itemIndex(), window->Center->isChecked(),
                    window->Edit1->text()};
    };
    std::vector<Seen> states{seen()};
    pickTheKey();
    stroke(QPoint(25, 25), QPoint(105, 25));
    states.push_back(seen());
    const int otherDifficulty = window->NEH->itemIndex() == 0 ? 1 : 0;
    QTest::mouseClick(window->NEH->item(otherDifficulty), Qt::LeftButton);
    states.push_back(seen());
    QTest::mouseClick(window->Center, Qt::LeftButton);
    states.push_back(seen());
    window->Edit1->setFocus();
    window->Edit1->end(false);
    QTest::keyClicks(window->Edit1, "abc");
    window->Load->setFocus();  // the name's edit ends
    states.push_back(seen());
    for (std::size_t i = 1; i < states.size(); ++i) ASSERT_NE(states[i], states[i - 1]) << i;

    for (std::size_t i = states.size() - 1; i > 0; --i) {
        SCOPED_TRACE(i);
        const std::map<const char*, int> clicks = clicksOf(Qt::Key_Z, Qt::ControlModifier);
        for (const auto& [name, count] : clicks) EXPECT_EQ(count, 0) << name;
        EXPECT_EQ(seen(), states[i - 1]);
    }
    QTest::keyClick(focus(), Qt::Key_Z, Qt::ControlModifier);  // at the start: nothing
    EXPECT_EQ(seen(), states.front());
    EXPECT_TRUE(mapShows(*window, 1, 1, part::kEmpty));
    window->MyIdleHandler();
    EXPECT_FALSE(window->isWindowModified());  // as loaded
    EXPECT_TRUE(dialogs.questions.empty());

    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        const auto modifiers = i % 2 ? Qt::KeyboardModifiers(Qt::ControlModifier)
                                     : Qt::ControlModifier | Qt::ShiftModifier;
        QTest::keyClick(focus(), i % 2 ? Qt::Key_Y : Qt::Key_Z, modifiers);
        EXPECT_EQ(seen(), states[i]);
        window->MyIdleHandler();
        EXPECT_TRUE(window->isWindowModified());
    }
    QTest::keyClick(focus(), Qt::Key_Y, Qt::ControlModifier);  // at the end: nothing
    EXPECT_EQ(seen(), states.back());
    EXPECT_TRUE(mapShows(*window, 1, 1, part::kKey));
    EXPECT_EQ(window->state().undo, states[0].cells);  // the pick's undo point, untouched
}

// Ctrl+S writes over the stage's own file while it is the one loaded or saved; else it asks
// for a file as the Save button does.
TEST_F(KeysTest, CtrlSSavesInPlaceOnlyOverTheFileItLoadedOrSaved) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto paintAt = [&](int column) {
        pickTheKey();
        stroke(QPoint(column * 20 + 5, 5), QPoint(column * 20 + 5, 5));
    };
    const auto cellsIn = [](const std::string& path) {
        return readStageFile(path, CellGrid{}).cells;
    };
    const auto pressCtrlS = [&](std::optional<QString> answer) {
        dialogs.fileDialogs.clear();
        if (answer) dialogs.files = {*answer};
        QTest::keyClick(focus(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(dialogs.files.empty());
        EXPECT_TRUE(dialogs.errors.empty());
        EXPECT_TRUE(dialogs.questions.empty());
        return dialogs.fileDialogs.size();
    };
    // No file yet: the dialog.
    const std::string other = program + "other.LVX";
    paintAt(0);
    EXPECT_EQ(pressCtrlS(QString::fromStdString(other)), 1u);
    EXPECT_EQ(cellsIn(other).at(0, 0), part::kKey);

    // Saved there: in place, at once.
    paintAt(1);
    EXPECT_EQ(pressCtrlS(std::nullopt), 0u);
    EXPECT_EQ(cellsIn(other).at(1, 0), part::kKey);
    EXPECT_FALSE(window->state().modified);

    // Loaded: in place.
    dialogs.files = {QString::fromStdString(stage)};
    window->LoadClick();
    paintAt(2);
    EXPECT_EQ(pressCtrlS(std::nullopt), 0u);
    EXPECT_EQ(cellsIn(stage).at(2, 0), part::kKey);
    // The title's marker follows: back from the saved stage it shows, forward again it goes.
    for (const auto& [key, modified] : {std::pair{Qt::Key_Z, true}, std::pair{Qt::Key_Y, false}}) {
        QTest::keyClick(focus(), key, Qt::ControlModifier);
        window->MyIdleHandler();
        EXPECT_EQ(window->isWindowModified(), modified);
    }

    // Saved over by another program: the dialog, and its own question about the file.
    std::ofstream(stage, std::ios::binary | std::ios::app).put('\0');
    paintAt(3);
    dialogs.files = {QString::fromStdString(stage)};
    dialogs.answers = {false};
    QTest::keyClick(focus(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(cellsIn(stage).at(3, 0), part::kEmpty);
    dialogs.questions.clear();

    // After the room command the stage has no file: the dialog.
    dialogs.answers = {true};
    window->ClearClick();
    dialogs.questions.clear();
    EXPECT_EQ(pressCtrlS(QString::fromStdString(program + "room.LVX")), 1u);
}

}  // namespace
}  // namespace quorl
