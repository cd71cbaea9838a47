#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <fstream>
#include <map>
#include <memory>

#include "../../support/recordingstarter.h"
#include "../../support/scratchfolder.h"
#include "../../support/scripteddialogs.h"
#include "app/window/mainwindow.h"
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
    {"Ctrl+S saves", Qt::Key_S, Qt::ControlModifier,
     [](const TMEdit& w) -> QAbstractButton* { return w.Save; }},
    {"F5 plays this stage", Qt::Key_F5, Qt::NoModifier,
     [](const TMEdit& w) -> QAbstractButton* { return w.test; }},
    {"Ctrl+V arms the paste", Qt::Key_V, Qt::ControlModifier,
     [](const TMEdit& w) -> QAbstractButton* { return w.ToPaste; }},
    {"Ctrl+Z undoes", Qt::Key_Z, Qt::ControlModifier,
     [](const TMEdit& w) -> QAbstractButton* { return w.Undo; }},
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

    // Presses the key where the focus is and counts each button's clicks.
    std::map<const char*, int> clicksOf(const Key& key) {
        std::map<const char*, std::unique_ptr<QSignalSpy>> spies;
        for (const Key& each : kKeys) {
            spies[each.name] =
                std::make_unique<QSignalSpy>(each.button(*window), &QAbstractButton::clicked);
        }
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(focus, key.key, key.modifiers);
        std::map<const char*, int> clicks;
        for (const auto& [name, spy] : spies) clicks[name] = static_cast<int>(spy->count());
        return clicks;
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
    window->Edit1->setFocus();
    window->Edit1->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("Pasted"));
    for (const Key& key : {kKeys[3], kKeys[4]}) {
        SCOPED_TRACE(key.name);
        const std::map<const char*, int> clicks = clicksOf(key);
        for (const Key& each : kKeys) EXPECT_EQ(clicks.at(each.name), 0) << each.name;
    }
    // Pasted over the name, then undone.
    EXPECT_EQ(window->Edit1->text(), "Default Constructor");
    EXPECT_FALSE(window->blocks().pasteArmed());
}

}  // namespace
}  // namespace quorl
