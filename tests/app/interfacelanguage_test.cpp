// The window's language: English for a user whose first interface language is English, Japanese
// for everyone else, and every caption within its control in both.
#include "app/interfacelanguage.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>

#include "../support/qtprinters.h"
#include "../support/scratchfolder.h"
#include "../support/scripteddialogs.h"
#include "app/apptitle.h"
#include "app/coretext.h"
#include "app/dialogs/stagefiletypes.h"
#include "app/quorlapplication.h"
#include "app/widgets/captionfit.h"
#include "app/widgets/confirmbox.h"
#include "app/window/mainwindow.h"
#include "app/window/placementverdict.h"
#include "game/startproblem.h"
#include "platform/ioerror.h"
#include "stage/cellgrid.h"
#include "stage/stagefile.h"
#include "view/palettelabels.h"
#include "view/tilegeometry.h"

namespace quorl {
namespace {

// What a save says of an author name one byte longer than the stage file's length field holds:
// a name of 2^31 - 1 bytes in a sparse file, with one letter typed before it.
std::string nameTooLongError() {
    const ScratchFolder folder("interfacelanguage_test");
    const std::string path = folder.path() + "/long.LVX";
    std::vector<std::uint8_t> bytes = serializeStage(CellGrid{}, {});
    bytes.resize(300);
    for (std::size_t i = 296; i < 299; ++i) bytes[i] = 0xFF;
    bytes[299] = 0x7F;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::filesystem::resize_file(path, 300 + 0x7FFF'FFFFull + 4);
    const LoadedStage loaded = readStageFile(path, CellGrid{}, 4);
    try {
        writeStageFile(folder.path() + "/saved.LVX", loaded.cells,
                       {false, 2, "a" + *loaded.authorName}, loaded.authorNameRest);
    } catch (const std::overflow_error& error) {
        return error.what();
    }
    return "saved";
}

TEST(InterfaceLanguage, IsEnglishOnlyWhenTheFirstLanguageIs) {
    const struct {
        const char* name;
        QStringList languages;
        bool english;
    } rows[] = {
        {"English alone", {"en"}, true},
        {"English of a country", {"en-US", "en"}, true},
        {"a locale name", {"en_GB.UTF-8"}, true},
        {"a locale name with a modifier", {"en@euro"}, true},
        {"in capitals", {"EN-US"}, true},
        {"English first, then Japanese", {"en-GB", "ja"}, true},
        {"Japanese", {"ja-JP", "ja"}, false},
        {"French first, English second", {"fr-FR", "en"}, false},
        {"the C locale", {"C"}, false},
        {"POSIX", {"POSIX"}, false},
        {"none at all", {}, false},
        {"a language that only starts with en", {"eno"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(readsEnglish(row.languages), row.english);
    }
}

struct Shown {
    const char* name;
    std::function<QString(TMEdit&)> text;
    const char* japanese;
    const char* english;
};

CellGrid gridWithTwoExits() {
    CellGrid cells;
    cells.set(1, 1, 6);
    cells.set(2, 1, 6);
    return cells;
}

QString captionOf(TMEdit& window, const char* name) {
    return window.findChild<QAbstractButton*>(QString::fromLatin1(name))->text();
}

QString hintOf(TMEdit& window, const char* name) {
    return window.findChild<QWidget*>(QString::fromLatin1(name))->toolTip();
}

TEST(InterfaceLanguage, WindowTextsComeInTheLanguage) {
    const Shown rows[] = {
        {"Load's caption", [](TMEdit& w) { return captionOf(w, "Load"); }, "読み込む", "Load"},
        {"the replay button's caption", [](TMEdit& w) { return captionOf(w, "BitBtn3"); },
         "PLAY実況", "Replay"},
        {"an indicator's caption", [](TMEdit& w) { return captionOf(w, "Entrance"); }, "入口",
         "Entry"},
        {"AllOver's hint", [](TMEdit& w) { return hintOf(w, "AllOver"); },
         "エディタを終了します。データは保存しときましょう。",
         "Quits the editor. Save your stage first."},
        {"the note under the name box",
         [](TMEdit& w) { return w.findChild<QLabel*>(QStringLiteral("StaticText1"))->text(); },
         "↑全角と半角ｶﾅは使わないでください。", "↑ No full-width characters or kana."},
        {"the window's title", [](TMEdit& w) { return w.windowTitle(); },
         "Quorl面エディタV  ver6対応[*]", "Quorl Stage Editor V  for ver6[*]"},
        {"the question before the stage is discarded",
         [](TMEdit&) {
             ScriptedDialogs dialogs;
             dialogs.answers = {true};
             TMEdit window("/nonexistent/", dialogs);
             window.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("x"));
             QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("Edit1")), Qt::Key_A);
             window.ConfirmDiscard();
             return dialogs.questions.empty() ? QString() : dialogs.questions.front();
         },
         "Save してないけど、それでもいい？", "Not saved. Go on anyway?"},
        {"the question box's yes button",
         [](TMEdit&) {
             ConfirmBox box(QStringLiteral("?"), nullptr);
             return box.buttons().constFirst()->text();
         },
         "はい(&Y)", "&Yes"},
        {"a file that is not there", [](TMEdit&) { return shownText(IoError::notFound().what()); },
         "ファイルが見つかりません", "File not found"},
        {"an error by its number", [](TMEdit&) { return shownText(IoError::numbered(71).what()); },
         "I/O エラー (71)", "I/O error (71)"},
        {"a long name saved over its own file where no new file can be made",
         [](TMEdit&) { return shownText(IoError::nameRestOntoItself().what()); },
         "このフォルダには新しいファイルを作れないので、長い作者の名前のステージは、"
         "読み込んだファイルそのものには保存できません。別のフォルダに保存するか、"
         "名前の末尾の「…」を消して、見えている名前だけを保存してください。",
         "This folder takes no new file, so a stage with a long author name cannot be saved over "
         "the very file it was loaded from. Save it in another folder, or delete the \"…\" at "
         "the end of the name to save only the name shown."},
        {"the error box of a load that finds no file",
         [](TMEdit&) {
             ScriptedDialogs dialogs;
             dialogs.files = {QStringLiteral("/nonexistent/a.LVX")};
             TMEdit window("/nonexistent/", dialogs);
             window.Load->click();
             return dialogs.errors.empty() ? QString() : dialogs.errors.front();
         },
         "ファイルが見つかりません", "File not found"},
        {"a range error", [](TMEdit&) { return shownText(RangeError().what()); },
         "範囲チェックエラー", "Range check error"},
        {"a long name's file changed since it was loaded",
         [](TMEdit&) { return shownText(IoError::nameSourceChanged().what()); },
         "作者の名前の続きを読むファイルが、読み込んだ後で変わりました。名前の末尾の「…」を消すと、"
         "見えている名前だけを保存できます。",
         "The file that the rest of the author name is read from has changed since it was loaded. "
         "Delete the \"…\" at the end of the name to save only the name that is shown."},
        {"a state folder that is not the user's alone",
         [](TMEdit&) { return shownText(IoError::folderNotPrivate("/s/quorl-editor/").what()); },
         "/s/quorl-editor/ は、自分だけのフォルダではありません",
         "/s/quorl-editor/ is not a folder of your own alone"},
        {"a name too long for the stage file",
         [](TMEdit&) { return shownText(nameTooLongError()); },
         "作者の名前が長すぎて、面ファイルの長さの欄に入りません",
         "The author name is too long for the stage file's length field"},
        {"a text the core does not say", [](TMEdit&) { return shownText("disk on fire"); },
         "disk on fire", "disk on fire"},
        {"where to put the game",
         [](TMEdit&) { return shownText(gameMissingText("/home/u/g/", true)); },
         "ゲーム (QUORL.EXE と KBGM32.DLL) が見つかりません。/home/u/g/ "
         "に置くか、置いたフォルダを quorl-editor --game-folder DIR で指定してください。",
         "The game (QUORL.EXE and KBGM32.DLL) is not found. Put it in /home/u/g/, or name the "
         "folder it is in with quorl-editor --game-folder DIR."},
        {"where to put the game beside an editor installed in a system folder",
         [](TMEdit&) {
             return shownText(
                 "ゲーム (QUORL.EXE と KBGM32.DLL) が見つかりません。ゲームのインストーラーで "
                 "Wine の /home/u/.wine に入れるか、置いたフォルダを quorl-editor --game-folder "
                 "DIR で指定してください。");
         },
         "ゲーム (QUORL.EXE と KBGM32.DLL) が見つかりません。ゲームのインストーラーで Wine の "
         "/home/u/.wine に入れるか、置いたフォルダを quorl-editor --game-folder DIR "
         "で指定してください。",
         "The game (QUORL.EXE and KBGM32.DLL) is not found. Install it with its installer into "
         "the Wine prefix /home/u/.wine, where the editor looks for it, or name the folder it is "
         "in with quorl-editor --game-folder DIR."},
        {"where to put the game, as Windows says it",
         [](TMEdit&) {
             return shownText(
                 "ゲーム (QUORL.EXE と KBGM32.DLL) が見つかりません。C:/g/ に置くか、"
                 "置いたフォルダをインストーラーの「ゲームのフォルダ」のページ "
                 "(インストーラーをもう一度実行すると出ます) か、quorl-editor.exe --game-folder "
                 "DIR で指定してください。");
         },
         "ゲーム (QUORL.EXE と KBGM32.DLL) が見つかりません。C:/g/ に置くか、"
         "置いたフォルダをインストーラーの「ゲームのフォルダ」のページ "
         "(インストーラーをもう一度実行すると出ます) か、quorl-editor.exe --game-folder DIR "
         "で指定してください。",
         "The game (QUORL.EXE and KBGM32.DLL) is not found. Put it in C:/g/, or name the folder it "
         "is in on the installer's page \"The game's folder\" (run the installer again to see it) "
         "or with quorl-editor.exe --game-folder DIR."},
        {"a Wine that runs no 32-bit game",
         [](TMEdit&) {
             return shownText(
                 startProblemText(StartProblem::no32BitWine, ExecutableFormat::windows32));
         },
         "32 ビットの wine が無いのでゲームを起動できません。wine32:i386 "
         "パッケージを入れてください。",
         "The game cannot start without a 32-bit wine. Install the package wine32:i386."},
        {"the preview's verdict",
         [](TMEdit&) { return placementVerdict(countPlacements(gridWithTwoExits())); },
         "入口がありません。出口が2個あります。カギがありません。",
         "No Entry. Exit found 2 times. No Key. "},
        {"the preview's verdict when every rule holds",
         [](TMEdit&) {
             return placementVerdict({1, 1, 1});
         },
         "入口・出口・カギは一つずつです。", "One each: Entry, Exit, Key."},
        {"a stage file's type", [](TMEdit&) { return StageFileTypes::typeOfName("a.lvx"); },
         "面ファイル", "Stage file"},
        {"another file's type", [](TMEdit&) { return StageFileTypes::typeOfName("a.txt"); },
         "TXT ファイル", "TXT file"},
    };
    installFontSubstitutes();  // the program's fonts, as at its start
    for (const bool english : {false, true}) {
        const InterfaceLanguage language(english);
        ScriptedDialogs dialogs;
        TMEdit window("/nonexistent/", dialogs);
        for (const Shown& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (english ? " in English" : " in Japanese"));
            EXPECT_EQ(row.text(window), QString::fromUtf8(english ? row.english : row.japanese));
        }
    }
}

// The palette's labels are drawn into its art, in Japanese; in English they are written anew.
TEST(InterfaceLanguage, ThePalettesLabelsAreInTheWindowsLanguage) {
    installFontSubstitutes();
    const QImage& art = TileArt::sharedForScreen().palette;
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        const InterfaceLanguage language(english);
        ScriptedDialogs dialogs;
        TMEdit window("/nonexistent/", dialogs);
        const QImage& shown = *window.Chip->image();
        ASSERT_EQ(shown.size(), art.size());
        if (!english) {
            EXPECT_EQ(shown, art);  // pixel for pixel
            continue;
        }
        for (const std::uint8_t code : kLabelledPaletteCodes) {
            SCOPED_TRACE(int(code));
            const PixelRect tile = paletteTileRect(code % 10, code / 10);
            const int labelTop = tile.top + kPaletteLabelTop;
            const QRect above(tile.left, tile.top, kPaletteTileSize, kPaletteLabelTop);
            const QRect label(tile.left, labelTop, kPaletteTileSize, kPaletteLabelHeight);
            EXPECT_EQ(shown.copy(above), art.copy(above));
            EXPECT_NE(shown.copy(label), art.copy(label));
        }
        // The part picked shows its tile as the palette does.
        const PixelRect entrance = paletteTileRect(part::kEntrance % 10, part::kEntrance / 10);
        QTest::mouseClick(window.Chip, Qt::LeftButton, {},
                          QPoint(entrance.left + 15, entrance.top + 15));
        EXPECT_EQ(*window.SelectedView->image(),
                  shown.copy(entrance.left, entrance.top, kPaletteTileSize, kPaletteTileSize));
    }
}

// Each control of the window by name, and where it is.
std::map<QString, QRect> placesOf(const TMEdit& window) {
    std::map<QString, QRect> places;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty()) places[control->objectName()] = control->geometry();
    }
    return places;
}

// How far a control's caption reaches past its control's right edge (or its middle part past both
// edges, for a button's caption, which is centred with its icon); 0 or less where it fits.
int overflowOf(const QWidget& control) {
    const QFontMetrics metrics = control.fontMetrics();
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        int needed = metrics.size(Qt::TextShowMnemonic, button->text()).width();
        if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
        return needed - button->width();
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return contents.left() + metrics.horizontalAdvance(box->text()) - box->width();
    }
    const auto& label = static_cast<const QLabel&>(control);
    return metrics.horizontalAdvance(label.text()) - label.contentsRect().width();
}

TEST(InterfaceLanguage, NoCaptionOverflowsItsControlAndNothingMoves) {
    installFontSubstitutes();  // the program's fonts, as at its start
    std::map<QString, QRect> japanesePlaces;
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        const InterfaceLanguage language(english);
        ScriptedDialogs dialogs;
        TMEdit window("/nonexistent/", dialogs);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QList<QWidget*> captioned;
        for (QPushButton* button : window.findChildren<QPushButton*>()) captioned << button;
        for (QCheckBox* box : window.findChildren<QCheckBox*>()) captioned << box;
        captioned << window.findChild<QLabel*>(QStringLiteral("StaticText1"));
        for (QWidget* control : captioned) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_LE(overflowOf(*control), 0);
            // The English words are chosen to fit whole in the program's font.
            EXPECT_FALSE(control->property("text").toString().endsWith(QChar(0x2026)));
        }
        // A block copied by a right drag arms the paste, whose caption is longer than its resting
        // one.
        QTest::mousePress(window.Vmap, Qt::RightButton, {}, QPoint(25, 25));
        QMouseEvent move(QEvent::MouseMove, QPoint(65, 45),
                         window.Vmap->mapToGlobal(QPoint(65, 45)), Qt::NoButton, Qt::RightButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(window.Vmap, &move);
        QTest::mouseRelease(window.Vmap, Qt::RightButton, {}, QPoint(65, 45));
        window.ToPasteClick();
        EXPECT_EQ(window.ToPaste->text(),
                  english ? QStringLiteral("Pasting") : QString::fromUtf8("貼込み中"));
        EXPECT_LE(overflowOf(*window.ToPaste), 0);
        if (!english) {
            japanesePlaces = placesOf(window);
        } else {
            EXPECT_EQ(placesOf(window), japanesePlaces);
        }
    }
}

TEST(CaptionFit, AnEnglishCaptionTooWideEndsInAnEllipsisWithinItsButton) {
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        const InterfaceLanguage language(english);
        QPushButton button;
        button.resize(60, 25);
        const QString wide = QStringLiteral("A caption far too wide for its button");
        setFittingCaption(&button, wide);
        if (english) {
            EXPECT_TRUE(button.text().endsWith(QChar(0x2026))) << button.text().toStdString();
            EXPECT_TRUE(wide.startsWith(button.text().chopped(1))) << button.text().toStdString();
            EXPECT_LE(overflowOf(button), 0);
        } else {
            EXPECT_EQ(button.text(), wide);  // a Japanese caption is never touched
        }
        setFittingCaption(&button, QStringLiteral("Room"));
        EXPECT_EQ(button.text(), QStringLiteral("Room"));
    }
}

// A style or a face that draws wider than the layout's own ("Room" in a Windows button 38 pixels
// wide) makes a smaller size of the same face, not "…", where one down to 8 pixels holds it whole.
TEST(CaptionFit, AnEnglishCaptionTooWideForItsFontTakesASmallerSizeWhereOneFitsItWhole) {
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        const InterfaceLanguage language(english);
        QPushButton button;
        button.resize(38, 25);
        QFont layout = button.font();
        layout.setPixelSize(18);
        button.setFont(layout);
        setFittingCaption(&button, QStringLiteral("Room"));
        EXPECT_EQ(button.text(), QStringLiteral("Room"));
        if (english) {
            EXPECT_LT(button.font().pixelSize(), 18);
            EXPECT_GE(button.font().pixelSize(), 8);
            EXPECT_LE(overflowOf(button), 0);
            EXPECT_GT(QFontMetrics(layout).horizontalAdvance(button.text()),
                      button.fontMetrics().horizontalAdvance(button.text()));
        } else {
            EXPECT_EQ(button.font().pixelSize(), 18);
        }
        // The next caption starts again from the layout's size.
        setFittingCaption(&button, QStringLiteral("Go"));
        EXPECT_EQ(button.font().pixelSize(), 18);
        EXPECT_EQ(button.text(), QStringLiteral("Go"));
    }
}

// The program's own start: the language comes from the environment as the user's session sets it.
TEST(InterfaceLanguage, FollowsTheEnvironmentOfTheProgram) {
    const struct {
        const char* name;
        QStringList environment;
        bool english;
    } rows[] = {
        {"LANG English", {"LANG=en_US.UTF-8"}, true},
        {"LANGUAGE English first", {"LANGUAGE=en_GB:ja", "LANG=ja_JP.UTF-8"}, true},
        {"LANGUAGE French first", {"LANGUAGE=fr:en", "LANG=en_US.UTF-8"}, false},
        {"LC_MESSAGES English", {"LC_MESSAGES=en_US.UTF-8", "LANG=ja_JP.UTF-8"}, true},
        {"LC_ALL Japanese over LANG English", {"LC_ALL=ja_JP.UTF-8", "LANG=en_US.UTF-8"}, false},
        {"C", {"LANG=C"}, false},
        {"POSIX", {"LC_ALL=POSIX"}, false},
        {"German", {"LANG=de_DE.UTF-8"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QProcess probe;
        QStringList environment = {QStringLiteral("QT_QPA_PLATFORM=offscreen")};
        environment << row.environment;
        probe.setEnvironment(environment);
        probe.start(QStringLiteral(QUORL_LANGUAGE_PROBE), {});
        ASSERT_TRUE(probe.waitForFinished(30000));
        ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        const QStringList shown = QString::fromUtf8(probe.readAllStandardOutput()).split('\n');
        ASSERT_GE(shown.size(), 2);
        // The window's own caption, and Qt's own button beside it.
        EXPECT_EQ(shown[0], row.english ? QStringLiteral("Load") : QString::fromUtf8("読み込む"));
        EXPECT_EQ(shown[1],
                  row.english ? QStringLiteral("Cancel") : QString::fromUtf8("キャンセル"));
    }
}

}  // namespace
}  // namespace quorl
