#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "../../support/filebytes.h"
#include "../../support/qtprinters.h"
#include "../../support/scopedenv.h"
#include "../../support/scripteddialogs.h"
#include "../../support/stagebytes.h"
#include "../../support/titlebarclose.h"
#include "../../support/windowpictures.h"
#include "app/dialogs/qtuserdialogs.h"
#include "app/window/mainwindow.h"
#include "platform/ioerror.h"
#include "stage/partcodes.h"

namespace quorl {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A current-format file: centred or not, a difficulty, cells counting up from a base, a name.
Bytes stageFile(bool centred, std::uint32_t difficulty, std::uint8_t cellBase, const Bytes& name) {
    CellGrid cells;
    for (int i = 0; i < kGridCells; ++i) cells.bytes()[i] = static_cast<std::uint8_t>(cellBase + i);
    return encodeStageFile({.centring = centred ? 0 : 0xFFFFFFFF,
                            .difficulty = difficulty,
                            .cells = cells,
                            .name = std::string(name.begin(), name.end())});
}

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The editor runs from the scratch folder, which is its user's home too: with no game anywhere,
// the stage dialogs start at home.
class StageFileWindowTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    std::string folder = dir.path().toStdString() + "/";
    ScopedEnv home{"HOME", folder.c_str()};
    ScriptedDialogs dialogs;
    TMEdit window{folder, dialogs};

    QString path(const char* name) const { return QString::fromStdString(folder + name); }
    void pick(int code) {
        QTest::mouseClick(window.Chip, Qt::LeftButton, {},
                          QPoint((code % 10) * 30 + 15, (code / 10) * 30 + 15));
    }
    void paint(int column, int row) {
        QTest::mouseClick(window.Vmap, Qt::LeftButton, {}, QPoint(column * 20 + 5, row * 20 + 5));
    }
    // The map view as a full redraw from the current cells would draw it.
    QImage mapOfCells() const {
        MapView expected(TileArt::sharedForScreen());
        expected.redraw(window.state().cells);
        return expected.image();
    }
};

TEST_F(StageFileWindowTest, LoadTakesCellsAttributesAndTheFilesName) {
    writeAll(folder + "s1.LVX", stageFile(true, 4, 3, {'a', 'b', 'c'}));
    window.state().paintArmed = true;
    pick(part::kKey);
    paint(0, 0);  // a change the load's question lets go
    const QImage mapBefore = window.mapView().image();
    dialogs.answers = {true};
    dialogs.files = {path("s1.LVX")};
    window.LoadClick();

    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0], QString::fromUtf8("Save してないけど、それでもいい？"));
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].title,
              QString::fromUtf8("MAPを読み込みます。今のデータは無くなります。"));
    EXPECT_EQ(dialogs.fileDialogs[0].presetPath, path("Default.LVX"));
    EXPECT_EQ(dialogs.fileDialogs[0].defaultSuffix, "LVX");
    EXPECT_EQ(dialogs.fileDialogs[0].nameFilters, QStringList{"QuorlMapFile (*.LVX)"});
    const EditorState& s = window.state();
    EXPECT_EQ(s.cells.at(-1, -1), 3);
    EXPECT_NE(window.mapView().image(), mapBefore);
    EXPECT_EQ(window.mapView().image(), mapOfCells());
    EXPECT_TRUE(selectedViewShows(window, part::kEmpty));
    EXPECT_EQ(s.cells.at(18, 12), static_cast<std::uint8_t>(3 + 279));
    EXPECT_TRUE(window.Center->isChecked());
    EXPECT_EQ(window.NEH->itemIndex(), 4);
    EXPECT_EQ(window.Edit1->text(), "abc");
    EXPECT_EQ(s.stageFolder, folder);
    EXPECT_EQ(s.fileName, "s1.LVX");
    EXPECT_EQ(window.FileNameLabel->text(), "s1.LVX");
    EXPECT_FALSE(window.test->isEnabled());  // no game here
    EXPECT_TRUE(window.BitBtn1->isEnabled());
    EXPECT_FALSE(s.paintArmed);
    EXPECT_FALSE(s.modified);
    EXPECT_EQ(s.part.code(), 0);
}

TEST_F(StageFileWindowTest, FailedLoadLeavesEverythingAsItWas) {
    writeAll(folder + "short.LVX", Bytes(100, 5));
    writeAll(folder + "badname.LVX", [] {
        Bytes b = stageFile(false, 0, 9, {'x'});
        b[296] = 0xF0;  // a name length far past the end
        return b;
    }());
    window.state().cells.set(4, 4, 24);
    window.state().modified = true;
    window.Center->setChecked(false);
    window.NEH->setItemIndex(5);
    const QImage before = window.mapView().image();
    for (const char* name : {"short.LVX", "badname.LVX", "missing.LVX"}) {
        dialogs.answers = {true};
        dialogs.files = {path(name)};
        EXPECT_THROW(window.LoadClick(), IoError) << name;
        const EditorState& s = window.state();
        EXPECT_EQ(s.cells.at(4, 4), 24) << name;
        EXPECT_EQ(s.cells.at(0, 0), 0) << name;
        EXPECT_TRUE(s.modified) << name;
        EXPECT_EQ(window.NEH->itemIndex(), 5) << name;
        EXPECT_EQ(s.fileName, "Default.LVX") << name;
        EXPECT_FALSE(window.BitBtn1->isEnabled()) << name;
        EXPECT_TRUE(s.paintArmed) << name;
        EXPECT_EQ(window.mapView().image(), before) << name;
    }
}

TEST(StageFolderHistory, TheDialogsStartWhereTheAuthorLastWorkedUnlessAGameFolderIsInUse) {
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString() + "/";
    for (const char* sub : {"program", "game", "last", "older", "new", "home"}) {
        QDir(dir.path()).mkdir(sub);
    }
    const std::string program = root + "program/", last = root + "last/", older = root + "older/";
    const ScopedEnv home("HOME", (root + "home").c_str());
    struct Row {
        const char* name;
        std::string gameFolder;
        std::vector<std::string> history;
        std::string startsIn;
    };
    const Row rows[] = {
        {"none remembered, no game beside the editor: home", "", {}, root + "home/"},
        {"the last folder used", "", {last, older}, last},
        {"one that has gone is passed over", "", {root + "gone/", older}, older},
        {"a game folder in use comes first", root + "game/", {last}, root + "game/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedDialogs dialogs;
        std::vector<std::vector<std::string>> kept;
        TMEdit window(
            program, row.gameFolder, dialogs,
            {row.history, [&](const std::vector<std::string>& list) { kept.push_back(list); }});
        EXPECT_EQ(window.state().stageFolder, row.startsIn);
        dialogs.files = {std::nullopt};
        window.LoadClick();
        ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
        EXPECT_EQ(dialogs.fileDialogs[0].presetPath,
                  QString::fromStdString(row.startsIn + "Default.LVX"));
        QStringList history;
        for (const std::string& folder : row.history) history << QString::fromStdString(folder);
        EXPECT_EQ(dialogs.fileDialogs[0].history, history);
        EXPECT_TRUE(kept.empty());  // a cancelled dialog used no folder
    }
}

TEST(StageFolderHistory, ALoadAndASaveEachPutTheirFolderFirstAndKeepTheList) {
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString() + "/";
    for (const char* sub : {"a", "b"}) QDir(dir.path()).mkdir(sub);
    writeAll(root + "a/s.LVX", stageFile(false, 1, 0, {'a'}));
    ScriptedDialogs dialogs;
    std::vector<std::vector<std::string>> kept;
    TMEdit window(root, "", dialogs, {{root + "old/"}, [&](const std::vector<std::string>& list) {
                                          kept.push_back(list);
                                      }});
    dialogs.files = {QString::fromStdString(root + "a/s.LVX")};
    window.LoadClick();
    dialogs.files = {QString::fromStdString(root + "b/t.LVX")};
    window.SaveClick();
    const std::vector<std::vector<std::string>> expected = {
        {root + "a/", root + "old/"}, {root + "b/", root + "a/", root + "old/"}};
    EXPECT_EQ(kept, expected);
    dialogs.files = {std::nullopt};
    window.SaveClick();
    EXPECT_EQ(dialogs.fileDialogs.back().history,
              (QStringList{QString::fromStdString(root + "b/"), QString::fromStdString(root + "a/"),
                           QString::fromStdString(root + "old/")}));
    EXPECT_EQ(kept.size(), 2u);
}

TEST_F(StageFileWindowTest, AnErrorAboutAFileNamesItUnderTheErrorText) {
    writeAll(folder + "s.LVX", stageFile(false, 1, 0, {'a'}));
    QDir(dir.path()).mkdir("s.BMP");  // a folder where Make BMP's picture goes
    struct Row {
        const char* name;
        std::function<void()> act;
        QString error;
        QString about;  // empty: a line naming no file
    };
    const Row rows[] = {
        {"load of a missing file",
         [&] {
             dialogs.files = {path("missing.LVX")};
             QTest::mouseClick(window.Load, Qt::LeftButton);
         },
         QString::fromUtf8("ファイルが見つかりません"), path("missing.LVX")},
        {"save into a missing folder",
         [&] {
             dialogs.files = {path("gone/new.LVX")};
             QTest::mouseClick(window.Save, Qt::LeftButton);
         },
         QString::fromUtf8("ファイルが見つかりません"), path("gone/new.LVX")},
        {"Make BMP onto a folder",
         [&] {
             dialogs.files = {path("s.LVX")};
             QTest::mouseClick(window.Load, Qt::LeftButton);
             QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
         },
         QString::fromUtf8("ファイルへのアクセスが拒否されました"), path("s.BMP")},
        {"a name the file cannot hold is about no file",
         [&] {
             window.Edit1->setText(QString::fromUtf8("名前\U0001F600"));
             dialogs.files = {path("new.LVX")};
             QTest::mouseClick(window.Save, Qt::LeftButton);
         },
         QString::fromUtf8(
             "作者の名前の「\U0001F600」(U+1F600) は面のファイルに保存できない文字です。"
             "名前を直してから保存してください。"),
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialogs.errors.clear();
        dialogs.abouts.clear();
        row.act();
        EXPECT_EQ(dialogs.errors, std::vector<QString>{row.error});
        EXPECT_EQ(dialogs.abouts,
                  row.about.isEmpty() ? std::vector<QString>{} : std::vector<QString>{row.about});
    }
}

TEST_F(StageFileWindowTest, AnErrorFromTheLoadButtonShowsTheErrorBoxAndTheWindowGoesOn) {
    dialogs.files = {path("missing.LVX")};
    QTest::mouseClick(window.Load, Qt::LeftButton);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0], QString::fromUtf8("ファイルが見つかりません"));
    window.state().cells.set(0, 0, 4);
    QTest::mouseClick(window.Undo, Qt::LeftButton);
    EXPECT_EQ(window.state().cells.at(0, 0), 0);
}

TEST_F(StageFileWindowTest, LoadAsksFirstAndNoOrCancelChangesNothing) {
    writeAll(folder + "s1.LVX", stageFile(true, 4, 3, {}));
    window.state().modified = true;
    dialogs.answers = {false};
    window.LoadClick();
    EXPECT_TRUE(dialogs.fileDialogs.empty());
    dialogs.answers = {true};
    dialogs.files = {std::nullopt};
    window.LoadClick();
    EXPECT_EQ(window.state().cells, CellGrid{});
    EXPECT_TRUE(window.state().modified);
    EXPECT_EQ(window.state().fileName, "Default.LVX");
}

TEST_F(StageFileWindowTest, SaveWritesTheStageAndNamesIt) {
    window.state().cells.set(0, 0, 7);
    window.state().modified = true;
    window.Center->setChecked(true);
    window.Edit1->setText("abc");
    dialogs.files = {path("out.LVX")};
    EXPECT_TRUE(window.SaveStage());

    EXPECT_EQ(dialogs.fileDialogs[0].title, QString::fromUtf8("今のMAPを保存します。"));
    // One blank more than the load dialog's filter name.
    EXPECT_EQ(dialogs.fileDialogs[0].nameFilters, QStringList{"Quorl MapFile (*.LVX)"});
    EXPECT_EQ(dialogs.fileDialogs[0].presetPath, path("Default.LVX"));
    EXPECT_TRUE(dialogs.questions.empty());
    Bytes expected = stageFile(true, 2, 0, {'a', 'b', 'c'});
    std::fill(expected.begin() + 16, expected.begin() + 296, 0);
    expected[16 + CellGrid::indexOf(0, 0)] = 7;
    EXPECT_EQ(readAll(folder + "out.LVX"), expected);
    EXPECT_EQ(window.state().fileName, "out.LVX");
    EXPECT_EQ(window.FileNameLabel->text(), "out.LVX");
    EXPECT_TRUE(window.BitBtn1->isEnabled());
    EXPECT_FALSE(window.state().modified);
}

TEST_F(StageFileWindowTest, OverwriteQuestionGuardsAnExistingFile) {
    const Bytes old = {1, 2, 3};
    writeAll(folder + "old.LVX", old);
    window.state().modified = true;
    dialogs.files = {path("old.LVX"), path("old.LVX")};
    dialogs.answers = {false, true};

    EXPECT_FALSE(window.SaveStage());
    EXPECT_EQ(dialogs.questions[0],
              path("old.LVX") + QString::fromUtf8("があるんですが、それでもする？"));
    EXPECT_EQ(readAll(folder + "old.LVX"), old);
    EXPECT_EQ(window.state().fileName, "Default.LVX");
    EXPECT_FALSE(window.BitBtn1->isEnabled());
    EXPECT_TRUE(window.state().modified);

    EXPECT_TRUE(window.SaveStage());
    EXPECT_EQ(readAll(folder + "old.LVX").size(), 304u + 19u);  // "Default Constructor"
}

// A file never written is not the stage's: the next save offers the one it had.
TEST_F(StageFileWindowTest, FailedSaveChangesNothingTheAuthorSeesAndStaysModified) {
    window.state().modified = true;
    const QString title = window.windowTitle();
    dialogs.files = {path("no-such-folder/x.LVX"), std::nullopt};
    EXPECT_THROW(window.SaveStage(), IoError);
    EXPECT_EQ(window.state().fileName, "Default.LVX");
    EXPECT_EQ(window.state().stageFolder, folder);
    EXPECT_EQ(window.FileNameLabel->text(), "Default.LVX");
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_FALSE(window.BitBtn1->isEnabled());
    EXPECT_TRUE(window.state().modified);
    EXPECT_FALSE(window.SaveStage());
    EXPECT_EQ(dialogs.fileDialogs.back().presetPath, path("Default.LVX"));
}

// The error of a long name's source changed since the load is about that file, not the one the
// save was for; and the stage keeps its own file.
TEST_F(StageFileWindowTest, AChangedNameSourceIsTheFileTheErrorNames) {
    const std::string name = repeated("\x82\xA0", 3000);
    writeAll(folder + "long.LVX", stageFile(false, 2, 0, Bytes(name.begin(), name.end())));
    window.LoadStageFile(path("long.LVX"));
    writeAll(folder + "long.LVX", stageFile(false, 2, 0, {'x'}));
    dialogs.files = {path("other.LVX")};
    QTest::mouseClick(window.Save, Qt::LeftButton);
    EXPECT_EQ(dialogs.errors,
              std::vector<QString>{QString::fromUtf8(IoError::nameSourceChanged().what())});
    EXPECT_EQ(dialogs.abouts, std::vector<QString>{path("long.LVX")});
    EXPECT_FALSE(QFileInfo::exists(path("other.LVX")));
    EXPECT_EQ(window.state().fileName, "long.LVX");
    EXPECT_EQ(window.FileNameLabel->text(), "long.LVX");
}

TEST_F(StageFileWindowTest, AuthorNameBytesSurviveARoundTripWhileUntouched) {
    // 0x81 0x20 is no code page 932 character; it must come back as it was.
    const Bytes name = {'A', 0x81, 0x20, 'Z'};
    writeAll(folder + "odd.LVX", stageFile(false, 1, 0, name));
    dialogs.files = {path("odd.LVX"), path("copy.LVX")};
    window.LoadClick();
    EXPECT_TRUE(window.SaveStage());
    EXPECT_EQ(readAll(folder + "copy.LVX"), readAll(folder + "odd.LVX"));
}

TEST_F(StageFileWindowTest, AnAuthorNameOfAnyLengthGoesBackUnchangedAndCanBeReplaced) {
    const QString hiragana = QString::fromUtf8("\xE3\x81\x82");  // "\x82\xA0" in code page 932
    struct Row {
        const char* name;
        std::string bytes;
        QString shown;
    };
    const Row rows[] = {
        {"as long as the box shows whole", std::string(1000, 'n'), QString(1000, 'n')},
        {"one character longer", std::string(1001, 'n'), QString(1000, 'n') + QChar(0x2026)},
        {"1 MB of full-width characters", repeated("\x82\xA0", 500000),
         hiragana.repeated(1000) + QChar(0x2026)},
        // The decoded beginning ends inside a character, past what the box shows.
        {"cut inside a character", "a" + repeated("\x82\xA0", 2000),
         "a" + hiragana.repeated(999) + QChar(0x2026)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(path("long-copy.LVX"));
        writeAll(folder + "long.LVX",
                 stageFile(false, 2, 0, Bytes(row.bytes.begin(), row.bytes.end())));
        dialogs.files = {path("long.LVX"), path("long-copy.LVX")};
        window.LoadClick();
        EXPECT_EQ(window.Edit1->text(), row.shown);
        EXPECT_TRUE(window.SaveStage());
        EXPECT_EQ(readAll(folder + "long-copy.LVX"), readAll(folder + "long.LVX"));

        // The user replaces the name as any other: select all, type.
        QTest::keyClick(window.Edit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window.Edit1, "abc");
        EXPECT_TRUE(window.state().modified);
        dialogs.files = {path("long-copy.LVX")};
        dialogs.answers = {true};
        EXPECT_TRUE(window.SaveStage());
        EXPECT_EQ(readAll(folder + "long-copy.LVX"), stageFile(false, 2, 0, {'a', 'b', 'c'}));
    }
}

TEST_F(StageFileWindowTest, AnEditOfALongNamesBeginningKeepsTheRestWhileTheBoxEndsInTheEllipsis) {
    const std::string hiragana = "\x82\xA0";
    const std::string exactlyShown = std::string(1000, 'n');
    const std::string oneMore = std::string(1001, 'n');
    const std::string megabyte = repeated(hiragana, 500000);
    const std::string cutInsideACharacter = "a" + repeated(hiragana, 2000);
    const std::string halfWidth = repeated("\xB6", 1500);  // one byte each, not ASCII
    // 0x81 0x20 decodes to U+FFFD and a blank: two characters shown for two bytes.
    const std::string badLead = "\x81\x20" + repeated(hiragana, 1000);

    using Edit = void (*)(QLineEdit*);
    const Edit unchanged = [](QLineEdit*) {};
    const Edit typeAtStart = [](QLineEdit* box) {
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, "x");
    };
    const Edit replaceAll = [](QLineEdit* box) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "abc");
    };
    const Edit deleteLast = [](QLineEdit* box) {
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
    };
    const Edit typeEllipsisAtEnd = [](QLineEdit* box) {
        QTest::keyClick(box, Qt::Key_End);
        // QTest::keyClicks takes ASCII only.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(QChar(0x2026)), {});
    };
    const Edit deleteFirst = [](QLineEdit* box) {
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
    };
    struct Row {
        const char* name;
        const std::string& stored;
        Edit edit;
        std::optional<std::string> saved;  // nullopt: the save is refused
    };
    const Row rows[] = {
        {"shown whole, unchanged", exactlyShown, unchanged, exactlyShown},
        {"shown whole, typed at the start", exactlyShown, typeAtStart, "x" + exactlyShown},
        {"shown whole, last character deleted", exactlyShown, deleteLast, std::string(999, 'n')},
        {"shown whole, replaced", exactlyShown, replaceAll, "abc"},
        // Only a name cut short has a rest for a "…" to stand for.
        {"shown whole, ellipsis typed at the end", exactlyShown, typeEllipsisAtEnd,
         exactlyShown + "\x81\x63"},
        {"one more, typed at the start", oneMore, typeAtStart, "x" + oneMore},
        {"one more, ellipsis deleted", oneMore, deleteLast, exactlyShown},
        {"1 MB, unchanged", megabyte, unchanged, megabyte},
        {"1 MB, typed at the start", megabyte, typeAtStart, "x" + megabyte},
        {"1 MB, replaced", megabyte, replaceAll, "abc"},
        {"1 MB, ellipsis deleted", megabyte, deleteLast, repeated(hiragana, 1000)},
        {"cut inside a character, typed at the start", cutInsideACharacter, typeAtStart,
         "x" + cutInsideACharacter},
        {"cut inside a character, ellipsis deleted", cutInsideACharacter, deleteLast,
         "a" + repeated(hiragana, 999)},
        {"half-width, typed at the start", halfWidth, typeAtStart, "x" + halfWidth},
        {"bad lead byte deleted", badLead, deleteFirst, badLead.substr(1)},
        {"bad lead byte kept in an edit", badLead, typeAtStart, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(path("edited.LVX"));
        writeAll(folder + "long.LVX",
                 stageFile(false, 2, 0, Bytes(row.stored.begin(), row.stored.end())));
        window.LoadStageFile(path("long.LVX"));
        row.edit(window.Edit1);
        dialogs.files = {path("edited.LVX")};
        if (!row.saved) {
            EXPECT_THROW(window.SaveStage(), std::runtime_error);
            EXPECT_FALSE(QFileInfo::exists(path("edited.LVX")));
            continue;
        }
        EXPECT_TRUE(window.SaveStage());
        const Bytes saved = readAll(folder + "edited.LVX");
        const Bytes expected = stageFile(false, 2, 0, Bytes(row.saved->begin(), row.saved->end()));
        // Not EXPECT_EQ: a megabyte of bytes would drown the report.
        EXPECT_EQ(saved.size(), expected.size());
        EXPECT_TRUE(saved == expected)
            << "first difference at byte "
            << std::mismatch(saved.begin(), saved.end(), expected.begin(), expected.end()).first -
                   saved.begin();
    }
}

// The rest of a long name stays in the file it was read from until a save writes it anew; from
// then on the next save copies it from the file saved.
TEST_F(StageFileWindowTest, ALongNamesRestFollowsEachSave) {
    const std::string name = repeated("\x82\xA0", 3000);
    const Bytes original = stageFile(false, 2, 0, Bytes(name.begin(), name.end()));
    struct Row {
        const char* name;
        const char* firstSave;
        bool changeTheLoadedFile;
    };
    for (const Row& row :
         {Row{"saved over itself", "long.LVX", false},
          Row{"saved elsewhere, the loaded file changed since", "other.LVX", true}}) {
        SCOPED_TRACE(row.name);
        QFile::remove(path("other.LVX"));
        QFile::remove(path("last.LVX"));
        writeAll(folder + "long.LVX", original);
        window.LoadStageFile(path("long.LVX"));
        dialogs.files = {path(row.firstSave), path("last.LVX")};
        dialogs.answers = {true};  // replace the loaded file
        ASSERT_TRUE(window.SaveStage());
        if (row.changeTheLoadedFile) writeAll(folder + "long.LVX", stageFile(false, 2, 0, {'x'}));
        ASSERT_TRUE(window.SaveStage());
        EXPECT_TRUE(readAll(folder + "last.LVX") == original);
    }
}

TEST_F(StageFileWindowTest, NameThatCodePage932CannotHoldStopsTheSaveBeforeAnyChange) {
    window.Edit1->setText(QString::fromUtf8("한글"));
    window.state().modified = true;
    dialogs.files = {path("k.LVX")};
    EXPECT_THROW(window.SaveStage(), std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(path("k.LVX")));
    EXPECT_EQ(window.state().fileName, "Default.LVX");
    EXPECT_TRUE(window.state().modified);

    window.Edit1->setText(QString::fromUtf8("ｶﾀｶﾅ全角"));  // held by code page 932
    dialogs.files = {path("k.LVX")};
    EXPECT_TRUE(window.SaveStage());
    EXPECT_EQ(readAll(folder + "k.LVX").size(), 304u + 4u + 4u);
}

TEST_F(StageFileWindowTest, LegacyLoadKeepsCentringAndNameAndShowsTheMarker) {
    writeAll(folder + "old.LVX", Bytes(247, part::kFloor));
    window.Center->setChecked(true);
    window.Edit1->setText("xyz");
    window.NEH->setItemIndex(5);
    dialogs.files = {path("old.LVX")};
    window.LoadClick();
    EXPECT_TRUE(window.Center->isChecked());
    EXPECT_EQ(window.Edit1->text(), "xyz");
    EXPECT_EQ(window.NEH->itemIndex(), 2);
    EXPECT_TRUE(mapShows(window, 17, 10, part::kLegacyMarker));
    EXPECT_TRUE(mapShows(window, 16, 10, part::kFloor));
    EXPECT_EQ(window.mapView().image(), mapOfCells());
}

TEST_F(StageFileWindowTest, ANameTypedAfterALoadIsTheOneSaved) {
    writeAll(folder + "s1.LVX", stageFile(false, 1, 0, {'a', 'b', 'c'}));
    dialogs.files = {path("s1.LVX"), path("s2.LVX")};
    window.LoadClick();
    window.Edit1->selectAll();
    QTest::keyClicks(window.Edit1, "zq");
    ASSERT_EQ(window.Edit1->text(), "zq");
    EXPECT_TRUE(window.SaveStage());
    EXPECT_EQ(readAll(folder + "s2.LVX"), stageFile(false, 1, 0, {'z', 'q'}));
}

TEST_F(StageFileWindowTest, LoadTakesNoUndoPointSoUndoSwapsWithTheGridOfTheLastPick) {
    pick(part::kBomb);  // the undo point: the empty grid
    paint(1, 1);
    writeAll(folder + "s1.LVX", stageFile(true, 4, 3, {'a'}));
    dialogs.answers = {true};  // the painting is given up
    dialogs.files = {path("s1.LVX")};
    window.LoadClick();
    const CellGrid loaded = window.state().cells;
    EXPECT_EQ(window.state().undo, CellGrid{});

    QTest::mouseClick(window.Undo, Qt::LeftButton);
    EXPECT_EQ(window.state().cells, CellGrid{});
    EXPECT_EQ(window.mapView().image(), mapOfCells());
    // The attributes stay those of the loaded stage.
    EXPECT_TRUE(window.Center->isChecked());
    EXPECT_EQ(window.NEH->itemIndex(), 4);
    EXPECT_EQ(window.Edit1->text(), "a");

    QTest::mouseClick(window.Undo, Qt::LeftButton);
    EXPECT_EQ(window.state().cells, loaded);
    EXPECT_EQ(window.mapView().image(), mapOfCells());
}

TEST_F(StageFileWindowTest, AfterRoomOrFillBothDialogsOfferNoSavedInTheStageFolder) {
    struct Case {
        const char* name;
        QPushButton* command;
        void (TMEdit::*dialog)();
    };
    const Case cases[] = {
        {"room, then load", window.Clear, &TMEdit::LoadClick},
        {"room, then save", window.Clear, &TMEdit::SaveClick},
        {"fill, then load", window.ClearByFloor, &TMEdit::LoadClick},
        {"fill, then save", window.ClearByFloor, &TMEdit::SaveClick},
    };
    QDir(dir.path()).mkdir(QStringLiteral("stages"));  // a folder that is gone is not offered
    window.state().stageFolder = folder + "stages/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.state().fileName = "s1.LVX";
        window.state().modified = false;
        QTest::mouseClick(c.command, Qt::LeftButton);
        dialogs.fileDialogs.clear();
        dialogs.files = {std::nullopt};
        (window.*c.dialog)();
        ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
        EXPECT_EQ(dialogs.fileDialogs[0].presetPath, path("stages/NoSaved.LVX"));
    }
}

TEST_F(StageFileWindowTest, ASaveDiscardsInputPendingForTheWindow) {
    // A stray release left over from the dialog would otherwise pick the bomb in the palette.
    const QPointF bomb((part::kBomb % 10) * 30 + 15, (part::kBomb / 10) * 30 + 15);
    QCoreApplication::postEvent(
        window.Chip, new QMouseEvent(QEvent::MouseButtonRelease, bomb, bomb, Qt::LeftButton,
                                     Qt::NoButton, Qt::NoModifier));
    dialogs.files = {path("out.LVX")};
    EXPECT_TRUE(window.SaveStage());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.state().part.code(), part::kEmpty);
}

// The stages start beside the editor where the game is beside it too, unless that folder's name is
// not text.
TEST(FirstStageFolder, IsTheWorkingFolderWhenTheProgramFoldersNameIsNotText) {
    QTemporaryDir dir;
    const std::string program = dir.path().toStdString() + "/\xFF\xFE/";
    ASSERT_TRUE(std::filesystem::create_directory(program));
    std::ofstream(program + "QUORL.EXE") << "#!/bin/sh\n";
    std::ofstream(program + "KBGM32.DLL").close();
    ScriptedDialogs dialogs;
    TMEdit window{program, dialogs};
    dialogs.files = {std::nullopt};
    window.LoadClick();
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].presetPath, QDir::currentPath() + "/Default.LVX");
}

TEST(QuestionClosedByTitleBar, KeepsTheUnsavedStageAndTheExistingFile) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    TitleBarClose dialogs;
    TMEdit window{folder, dialogs};
    window.state().cells.set(2, 2, 7);
    window.state().modified = true;

    window.LoadClick();  // a file dialog would be unexpected and throw
    QCloseEvent closeWindow;
    QApplication::sendEvent(&window, &closeWindow);
    EXPECT_FALSE(closeWindow.isAccepted());
    EXPECT_EQ(window.state().cells.at(2, 2), 7);
    EXPECT_TRUE(window.state().modified);

    const Bytes old = {1, 2, 3};
    writeAll(folder + "old.LVX", old);
    dialogs.files = {QString::fromStdString(folder + "old.LVX")};
    EXPECT_FALSE(window.SaveStage());
    EXPECT_EQ(readAll(folder + "old.LVX"), old);
    EXPECT_EQ(window.state().fileName, "Default.LVX");
    ASSERT_EQ(dialogs.questions.size(), 3u);
    EXPECT_EQ(dialogs.questions[0], QString::fromUtf8("Save してないけど、それでもいい？"));
    EXPECT_TRUE(dialogs.questions[2].endsWith(QString::fromUtf8("があるんですが、それでもする？")));
}

}  // namespace
}  // namespace quorl
