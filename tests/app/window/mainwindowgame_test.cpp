#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QMouseEvent>
#include <QTest>
#include <QTextDocument>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "../../support/bmpfile.h"
#include "../../support/qtprinters.h"
#include "../../support/recordingstarter.h"
#include "../../support/scopedenv.h"
#include "../../support/scratchfolder.h"
#include "../../support/scripteddialogs.h"
#include "../../support/winefixtures.h"
#include "app/interfacelanguage.h"
#include "app/window/mainwindow.h"
#include "export/bitmapexport.h"
#include "game/startproblem.h"
#include "platform/filesizesignal.h"
#include "stage/stagefile.h"

namespace quorl {
namespace {

const QString kPlayAnotherTitle =
    QString::fromUtf8("MAPを指定して実行します。今のデータはそのままです。");
const QString kOpenDialog2Title =
    QString::fromUtf8("MAPを読み込みます。今のデータは無くなります。");

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A program folder with a game that can be played here (a file of this system, written now, so
// newer than the version date), made before the window looks for it.
struct GameFolder {
    explicit GameFolder(bool withGame) {
        if (!withGame) return;
        std::ofstream(path + "QUORL.EXE") << "#!/bin/sh\n";
        std::ofstream(path + "KBGM32.DLL");
    }
    ScratchFolder scratch{"mainwindowgame_program"};
    const std::string path = scratch.path() + "/";
};

class GameWindowTest : public ::testing::Test {
  protected:
    explicit GameWindowTest(bool withGame = true) : program(withGame) {
        window.setProcessStarter(starter);
        CellGrid cells;
        for (int column = 0; column < kFieldColumns; ++column) cells.set(column, column % 12, 8);
        const auto bytes = serializeStage(cells, {});
        for (const char* name : {"s1.LVX", "other.LVX", "stage"}) {
            std::ofstream(stageFolder + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
    }

    QString stagePath(const std::string& name) const {
        return QString::fromStdString(stageFolder + name);
    }
    void load(const std::string& name) {
        dialogs.files = {stagePath(name)};
        window.LoadClick();
        ASSERT_EQ(window.state().fileName, name);
    }
    std::vector<RecordingStarter::Start> startsOf(const std::vector<std::string>& files) const {
        return {{program.path + "QUORL.EXE", files, program.path, {}, {}}};
    }

    GameFolder program;
    ScratchFolder stages{"mainwindowgame_stages"};
    const std::string stageFolder = stages.path() + "/";
    ScriptedDialogs dialogs;
    RecordingStarter starter;
    TMEdit window{program.path, dialogs};
};

struct ButtonStates {
    bool test, bitmap, playAnother, replay;
    bool operator==(const ButtonStates&) const = default;
};

void PrintTo(const ButtonStates& s, std::ostream* os) {
    *os << "test " << s.test << ", BitBtn1 " << s.bitmap << ", BitBtn2 " << s.playAnother
        << ", BitBtn3 " << s.replay;
}

ButtonStates buttonStates(const TMEdit& window) {
    return {window.test->isEnabled(), window.BitBtn1->isEnabled(), window.BitBtn2->isEnabled(),
            window.BitBtn3->isEnabled()};
}

TEST_F(GameWindowTest, ButtonsFollowTheGameAndWhetherTheStageHasAFile) {
    struct Step {
        const char* name;
        std::function<void()> act;
        ButtonStates expected;
    };
    const std::vector<Step> steps = {
        {"start", [] {}, {false, false, true, true}},
        {"load", [&] { load("s1.LVX"); }, {true, true, true, true}},
        {"room", [&] { window.ClearClick(); }, {false, false, true, true}},
        {"undo does not give the file back",
         [&] { window.UndoClick(); },
         {false, false, true, true}},
        {"save through the dialog",
         [&] {
             dialogs.files = {stagePath("r.LVX")};
             window.SaveClick();
         },
         {true, true, true, true}},
        {"fill", [&] { window.ClearByFloorClick(); }, {false, false, true, true}},
        {"a cancelled save names no file",
         [&] {
             dialogs.files = {std::nullopt};
             window.SaveClick();
         },
         {false, false, true, true}},
        {"load again", [&] { load("other.LVX"); }, {true, true, true, true}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(buttonStates(window), step.expected);
    }
    EXPECT_TRUE(starter.starts.empty());
}

class NoGameWindowTest : public GameWindowTest {
  protected:
    NoGameWindowTest() : GameWindowTest(false) {}
};

TEST_F(NoGameWindowTest, WithoutTheGameOnlyTheBitmapFollowsTheStageFile) {
    EXPECT_EQ(buttonStates(window), (ButtonStates{false, false, false, false}));
    load("s1.LVX");
    EXPECT_EQ(buttonStates(window), (ButtonStates{false, true, false, false}));
}

QStringList playHints(const TMEdit& window) {
    return {window.test->toolTip(), window.BitBtn2->toolTip(), window.BitBtn3->toolTip()};
}

TEST(GameWindowHints, AGameThatCannotStartSaysWhyInTheHintsAndOnceOnStandardError) {
    ScratchFolder scratch("mainwindowgame_hints");
    const std::string only64 = plantDebianWine(scratch.path() + "/wine", false);
    const QStringList hints = {QString::fromUtf8("セーブしてから、テストプレイします。"),
                               QString::fromUtf8("面を選んでプレイします。"),
                               QString::fromUtf8("一度解いた面を選んでリプレイします。")};
    struct Row {
        const char* name;
        std::optional<std::string> game;  // the executable's bytes; none: no game
        std::string path;
        std::string why;  // empty: the hints stay as they are
    };
    const Row rows[] = {
        {"no game: where to put it", std::nullopt, "/nowhere", "missing"},
        {"a game of this system", "#!/bin/sh\n", "/nowhere", ""},
        {"a 64-bit Windows game and wine", windowsProgramBytes(kMachineX8664), only64, ""},
        {"a Windows game without wine", windowsProgramBytes(kMachineX8664), "/nowhere",
         startProblemText(StartProblem::noWine, ExecutableFormat::windows64)},
        {"a 32-bit Windows game with 64-bit wine", windowsProgramBytes(kMachineI386), only64,
         startProblemText(StartProblem::no32BitWine, ExecutableFormat::windows32)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder program("mainwindowgame_program");
        if (row.game) {
            writeFile(program.path() + "/QUORL.EXE", *row.game, 0755);
            writeFile(program.path() + "/KBGM32.DLL", "");
        }
        const ScopedEnv path("PATH", row.path.c_str());
        ScriptedDialogs dialogs;
        ::testing::internal::CaptureStderr();
        const TMEdit window(program.path() + "/", dialogs);
        const std::string written = ::testing::internal::GetCapturedStderr();
        const std::string why =
            row.why == "missing" ? gameMissingText(program.path() + "/", false) : row.why;
        QStringList expected = hints;
        if (!why.empty()) {
            for (QString& hint : expected) hint += '\n' + QString::fromStdString(why);
        }
        EXPECT_EQ(playHints(window), expected);
        EXPECT_EQ(written, why.empty() ? "" : why + "\n");
        EXPECT_EQ(window.BitBtn2->isEnabled(), row.game && row.why.empty());
    }
}

// An editor in a folder that is not the user's (a package's) sends its user to the Wine prefix and
// --game-folder, never into its own folder; a folder the user named is offered all the same.
TEST(GameWindowHints, AnInstalledEditorNeverOffersItsOwnFolderForTheGame) {
    ScratchFolder scratch("mainwindowgame_installed");
    // Root owns the system's folders, so folders given away stand in for them when root runs this.
    std::string program = "/usr/bin/", named = "/usr/share/";
    if (::geteuid() == 0) {
        program = scratch.path() + "/bin/";
        named = scratch.path() + "/shared/";
        for (const std::string& folder : {program, named}) {
            std::filesystem::create_directory(folder);
            ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        }
    }
    const ScopedEnv prefix("WINEPREFIX", (scratch.path() + "/wine").c_str());
    const std::string missing = "ゲーム (QUORL.EXE と KBGM32.DLL) が見つかりません。";
    const std::string setting =
        "置いたフォルダを quorl-editor --game-folder DIR で指定してください。";
    struct Row {
        const char* name;
        std::string named;
        std::string said;
    };
    const Row rows[] = {
        {"none named", "",
         missing + "ゲームのインストーラーで Wine の " + scratch.path() + "/wine に入れるか、" +
             setting},
        {"a folder named that is not the user's", named, missing + named + " に置くか、" + setting},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedDialogs dialogs;
        ::testing::internal::CaptureStderr();
        const TMEdit window(program, row.named, dialogs);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), row.said + "\n");
        EXPECT_TRUE(window.test->toolTip().endsWith(QString::fromStdString('\n' + row.said)));
    }
}

// A game of this system that plays: written now, so newer than the version date.
void plantPlayableGame(const std::string& folder) {
    writeFile(folder + "QUORL.EXE", "#!/bin/sh\n", 0755);
    writeFile(folder + "KBGM32.DLL", "");
}

// 他を試す starts the game in `game` (its folder, ending in '/') on the stage picked.
void expectPlayAnotherStartsFrom(TMEdit& window, ScriptedDialogs& dialogs,
                                 const RecordingStarter& starter, const std::string& game) {
    dialogs.files = {QStringLiteral("/st/a.LVX")};
    QTest::mouseClick(window.BitBtn2, Qt::LeftButton);
    const std::vector<RecordingStarter::Start> starts = {
        {game + "QUORL.EXE", {"/st/a.LVX"}, game, {}, {}}};
    EXPECT_EQ(starter.starts, starts);
}

TEST(GameWindowFolders, AGameInstalledUnderWineIsFoundOnceWhereNoneIsNamedOrBeside) {
    ScratchFolder scratch("mainwindowgame_wine");
    const std::string root = scratch.path() + "/";
    const std::string beside = root + "beside/";
    const std::string bare = root + "bare/";
    const std::string named = root + "named/";
    const std::string prefix = root + "prefix";
    const std::string installed = prefix + "/drive_c/Program Files/Quorl/";
    const std::string emptyPrefix = root + "empty-prefix";
    const std::string sharedPrefix = root + "shared-prefix";
    for (const std::string& folder : {beside, installed, sharedPrefix + "/drive_c/Quorl/"}) {
        plantPlayableGame(folder);
    }
    ::chmod(sharedPrefix.c_str(), 0777);  // what another user may change is not the user's game
    for (const std::string& folder : {bare, named}) std::filesystem::create_directory(folder);
    const std::string found = "ゲームを Wine の中で見つけました：" + installed;
    struct Row {
        const char* name;
        std::string named;
        std::string program;
        std::string prefix;
        std::string game;  // the folder the game starts from; empty: none
        bool remembered;
        std::string hint;             // what the hints say of the game in the end; empty: nothing
        bool touched = false;         // the stage changed before the look
        bool settingsWritten = true;  // what remembering gives
    };
    // Where it was missing at start-up, the hints no longer say where to put it.
    const Row rows[] = {
        {"none named, none beside: the installed game", "", bare, prefix, installed, true, found},
        {"the stage already changed keeps its folder", "", bare, prefix, installed, true, found,
         true},
        {"the settings not written: played all the same", "", bare, prefix, installed, true, found,
         false, false},
        {"a game beside the editor: none looked for", "", beside, prefix, beside, false, ""},
        {"a folder named, though empty: none looked for", named, bare, prefix, "", false,
         gameMissingText(named, true)},
        {"nothing installed: still missing", "", bare, emptyPrefix, "", false,
         gameMissingText(bare, false)},
        {"a prefix others may write: not looked in", "", bare, sharedPrefix, "", false,
         gameMissingText(bare, false)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedDialogs dialogs;
        RecordingStarter starter;
        ::testing::internal::CaptureStderr();
        TMEdit window(row.program, row.named, dialogs);
        ::testing::internal::GetCapturedStderr();  // where to put a game missing at start-up
        window.setProcessStarter(starter);
        const std::string stageFolderBefore = window.state().stageFolder;
        if (row.touched) window.state().modified = true;
        std::vector<std::string> remembered;
        const auto remember = [&](const std::string& folder) {
            remembered.push_back(folder);
            return row.settingsWritten;
        };
        ::testing::internal::CaptureStderr();
        window.lookForTheInstalledGame(row.prefix, remember);
        window.lookForTheInstalledGame(row.prefix, remember);  // once is all
        const std::string said = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(remembered, row.remembered ? std::vector{installed} : std::vector<std::string>{});
        const std::string notWritten =
            "quorl-editor: the settings could not be written; the game "
            "folder " +
            installed + " is not remembered\n";
        EXPECT_EQ(said,
                  (row.remembered ? found + "\n" : "") + (row.settingsWritten ? "" : notWritten));
        EXPECT_EQ(window.BitBtn2->toolTip(),
                  QString::fromUtf8("面を選んでプレイします。") +
                      (row.hint.empty() ? QString() : '\n' + QString::fromStdString(row.hint)));
        EXPECT_EQ(window.state().stageFolder,
                  row.remembered && !row.touched ? installed : stageFolderBefore);
        ASSERT_EQ(window.BitBtn2->isEnabled(), !row.game.empty());
        if (row.game.empty()) continue;
        expectPlayAnotherStartsFrom(window, dialogs, starter, row.game);
    }
}

// Judges the user's rights to folders by the real user, as access() does, for one scope; root
// may write anywhere, so a test run as root looks as nobody.
class ScopedRealUser {
  public:
    ScopedRealUser() : mRoot(::geteuid() == 0) {
        if (mRoot) {
            EXPECT_EQ(::setresuid(kNobody, -1, -1), 0);
        }
    }
    ~ScopedRealUser() {
        if (mRoot) {
            EXPECT_EQ(::setresuid(0, -1, -1), 0);
        }
    }
    ScopedRealUser(const ScopedRealUser&) = delete;
    ScopedRealUser& operator=(const ScopedRealUser&) = delete;

  private:
    static constexpr uid_t kNobody = 65534;
    bool mRoot;
};

TEST(GameWindowFolders, TheUsersGameFolderPlaysTheProgramFoldersPart) {
    ScratchFolder scratch("mainwindowgame_folders");
    const std::string root = scratch.path() + "/";
    const std::string withGame = root + "game/";
    const std::string program = root + "bin/";
    const std::string bare = root + "bare/";
    const std::string shut = root + "shut/";
    const std::string home = root + "home/";
    for (const std::string& folder : {withGame, program}) plantPlayableGame(folder);
    for (const std::string& folder : {bare, shut, home}) std::filesystem::create_directory(folder);
    ::chmod(shut.c_str(), 0555);
    const ScopedEnv homeEnv("HOME", home.c_str());
    struct Row {
        const char* name;
        std::string named;    // the user's game folder; empty: none
        std::string program;  // the editor's own folder
        std::string game;     // the folder the game is started from and runs in; empty: none
        std::string stageFolder;
        bool asUser = false;  // the program folder judged as a user who may not write to shut/
    };
    const Row rows[] = {
        {"a game in both: the user's", withGame, program, withGame, withGame},
        {"no game in the user's folder: the program's", bare, program, program, program},
        {"no game anywhere: the user's folder still starts the stages", bare, shut, "", bare},
        {"none named, a game beside the program", "", program, program, program},
        {"none named, no game beside a program folder the user may write", "", bare, "", home},
        {"none named, a program folder the user may not write", "", shut, "", home, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedDialogs dialogs;
        RecordingStarter starter;
        std::optional<ScopedRealUser> user;
        if (row.asUser) user.emplace();
        TMEdit window(row.program, row.named, dialogs);
        user.reset();
        window.setProcessStarter(starter);
        EXPECT_EQ(window.state().stageFolder, row.stageFolder);
        ASSERT_EQ(window.BitBtn2->isEnabled(), !row.game.empty());
        if (row.game.empty()) continue;
        expectPlayAnotherStartsFrom(window, dialogs, starter, row.game);
    }
}

TEST_F(GameWindowTest, TestPlaySavesThroughTheDialogThenPlaysTheSavedFile) {
    load("s1.LVX");
    window.state().cells.set(2, 3, 7);
    window.state().modified = true;
    dialogs.files = {stagePath("t.LVX")};
    QTest::mouseClick(window.test, Qt::LeftButton);

    ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors[0].toStdString();
    EXPECT_EQ(dialogs.fileDialogs.back().title, QString::fromUtf8("今のMAPを保存します。"));
    EXPECT_EQ(dialogs.fileDialogs.back().presetPath, stagePath("s1.LVX"));
    EXPECT_EQ(readStageFile(stageFolder + "t.LVX", {}).cells.at(2, 3), 7);
    EXPECT_EQ(starter.starts, startsOf({stageFolder + "t.LVX"}));
}

TEST_F(GameWindowTest, TestPlayStartsEvenWhenTheSaveIsCancelledOrDeclined) {
    struct Case {
        const char* name;
        std::optional<QString> chosen;
        std::deque<bool> answers;
    };
    const std::string other = readText(stageFolder + "other.LVX");
    const Case cases[] = {
        {"cancelled", std::nullopt, {}},
        {"overwrite declined", stagePath("other.LVX"), {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.state().modified = false;
        load("s1.LVX");
        window.state().modified = true;
        starter.starts.clear();
        dialogs.files = {c.chosen};
        dialogs.answers = c.answers;
        QTest::mouseClick(window.test, Qt::LeftButton);
        EXPECT_TRUE(dialogs.errors.empty());
        // The game gets the stage's file as it stands on disk under its current name.
        EXPECT_EQ(starter.starts, startsOf({stageFolder + "s1.LVX"}));
        EXPECT_EQ(readText(stageFolder + "other.LVX"), other);
        EXPECT_TRUE(window.state().modified);
    }
}

TEST_F(GameWindowTest, TestPlayAfterASaveErrorStartsNothing) {
    load("s1.LVX");
    dialogs.files = {stagePath("gone/x.LVX")};
    QTest::mouseClick(window.test, Qt::LeftButton);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0], QString::fromUtf8("ファイルが見つかりません"));
    EXPECT_TRUE(starter.starts.empty());
}

TEST_F(GameWindowTest, PlayAnotherPlaysThePickedFileAndLeavesTheStageAlone) {
    load("s1.LVX");
    window.state().modified = true;
    const CellGrid cells = window.state().cells;
    dialogs.files = {QString::fromUtf8("/elsewhere/a \"b\" $(c);.LVX")};
    QTest::mouseClick(window.BitBtn2, Qt::LeftButton);

    ASSERT_EQ(dialogs.fileDialogs.size(), 2u);
    const FileDialogRequest& asked = dialogs.fileDialogs[1];
    EXPECT_EQ(asked.title, kPlayAnotherTitle);
    EXPECT_EQ(asked.nameFilters, QStringList{"Quorl MapFile (*.LVX)"});
    EXPECT_EQ(asked.defaultSuffix, "LVX");
    EXPECT_EQ(asked.presetPath, stagePath("*.LVX"));
    EXPECT_EQ(starter.starts, startsOf({"/elsewhere/a \"b\" $(c);.LVX"}));
    EXPECT_EQ(window.OpenDialog2.title, kOpenDialog2Title);
    const EditorState& s = window.state();
    EXPECT_EQ(s.stageFolder, stageFolder);
    EXPECT_EQ(s.fileName, "s1.LVX");
    EXPECT_TRUE(s.modified);
    EXPECT_EQ(s.cells, cells);
}

TEST_F(GameWindowTest, PlayAnotherPutsTheDialogTitleBackInEveryCase) {
    struct Case {
        const char* name;
        std::deque<std::optional<QString>> script;  // empty: the dialog fails
        bool errorShown;
    };
    const Case cases[] = {
        {"cancelled", {std::nullopt}, false},
        {"the dialog fails", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.files = c.script;
        dialogs.errors.clear();
        QTest::mouseClick(window.BitBtn2, Qt::LeftButton);
        EXPECT_EQ(dialogs.errors.empty(), !c.errorShown);
        EXPECT_EQ(window.OpenDialog2.title, kOpenDialog2Title);
        EXPECT_TRUE(starter.starts.empty());
    }
}

TEST_F(GameWindowTest, ReplayDerivesTheStageAndReplayFilesFromThePick) {
    ScratchFolder replays("mainwindowgame_replays");
    const std::string in = replays.path() + "/";
    for (const char* name : {"b.DID", "n.DID", "low.did", "low.lvx", "m.did"}) {
        std::ofstream(in + name);
    }
    std::filesystem::create_directory(in + "f.DID");
    load("s1.LVX");
    struct Case {
        const char* name;
        std::optional<std::string> picked;
        std::vector<std::string> started;  // empty: nothing starts
    };
    const Case cases[] = {
        {"the replay picked", in + "b.DID", {in + "b.LVX", in + "b.DID"}},
        {"its stage picked", in + "b.LVX", {in + "b.LVX", in + "b.DID"}},
        {"a name without an extension", in + "n", {in + "n.LVX", in + "n.DID"}},
        {"no replay beside the stage", in + "c.LVX", {}},
        {"a folder named like the replay", in + "f.LVX", {}},
        {"a lower-case pair", in + "low.did", {in + "low.lvx", in + "low.did"}},
        {"a lower-case pair, its stage picked", in + "low.lvx", {in + "low.lvx", in + "low.did"}},
        {"a lower-case replay without its stage", in + "m.LVX", {in + "m.LVX", in + "m.did"}},
        {"cancelled", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        starter.starts.clear();
        dialogs.files = {c.picked ? std::optional(QString::fromStdString(*c.picked))
                                  : std::nullopt};
        QTest::mouseClick(window.BitBtn3, Qt::LeftButton);
        EXPECT_TRUE(dialogs.errors.empty());
        EXPECT_EQ(starter.starts,
                  c.started.empty() ? std::vector<RecordingStarter::Start>{} : startsOf(c.started));
        const FileDialogRequest& asked = dialogs.fileDialogs.back();
        EXPECT_EQ(asked.title,
                  QString::fromUtf8(
                      "MAPを指定してリプレイします。DIDファイルが無い場合はなにもしません。"));
        EXPECT_EQ(asked.nameFilters,
                  (QStringList{"Quorl MapFile (*.LVX)", "Quorl DIDFile (*.DID)"}));
        EXPECT_EQ(asked.activeNameFilter, "Quorl DIDFile (*.DID)");
        EXPECT_EQ(asked.defaultSuffix, "DID");
        EXPECT_EQ(asked.presetPath, stagePath("*.DID"));
        EXPECT_EQ(window.state().stageFolder, stageFolder);
        EXPECT_EQ(window.state().fileName, "s1.LVX");
    }
}

// Leaves a stray mouse release on the palette while the dialog is open, as a double-click that
// picks a file does.
class StrayReleaseDialogs : public ScriptedDialogs {
  public:
    explicit StrayReleaseDialogs(QWidget*& palette) : mPalette(palette) {}
    std::optional<QString> openFile(const FileDialogRequest& request) override {
        const QPointF onTheKey(7 * 30 + 5, 5);
        QCoreApplication::postEvent(mPalette,
                                    new QMouseEvent(QEvent::MouseButtonRelease, onTheKey, onTheKey,
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        return ScriptedDialogs::openFile(request);
    }

  private:
    QWidget*& mPalette;
};

TEST(GameWindowInput, AStartedGameLeavesNoStrayInputBehindTheDialog) {
    GameFolder program(true);
    ScratchFolder replays("mainwindowgame_replays");
    const std::string in = replays.path() + "/";
    std::ofstream(in + "b.DID");
    QWidget* palette = nullptr;
    StrayReleaseDialogs dialogs(palette);
    RecordingStarter starter;
    TMEdit window(program.path, dialogs);
    window.setProcessStarter(starter);
    palette = window.Chip;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    struct Case {
        const char* name;
        QAbstractButton* button;
    };
    for (const Case& c : {Case{"play another", window.BitBtn2}, Case{"replay", window.BitBtn3}}) {
        SCOPED_TRACE(c.name);
        starter.starts.clear();
        dialogs.files = {QString::fromStdString(in + "b.DID")};
        QTest::mouseClick(c.button, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(starter.starts.size(), 1u);
        EXPECT_EQ(window.state().part.code(), 0);
    }
}

// Checks file permissions as another user for the life of the scope; a root test would
// otherwise write anywhere. Only the calling thread is affected.
class ScopedFileSystemUser {
  public:
    ScopedFileSystemUser() {
        if (::geteuid() != 0) return;
        mOldGid = ::setfsgid(kNobody);
        mOldUid = ::setfsuid(kNobody);
    }
    ~ScopedFileSystemUser() {
        if (!mOldUid) return;
        ::setfsuid(*mOldUid);
        ::setfsgid(*mOldGid);
    }

  private:
    static constexpr unsigned kNobody = 65534;
    std::optional<int> mOldUid, mOldGid;
};

TEST_F(GameWindowTest, TheBitmapHoldsTheViewsPixelsBesideTheStageFile) {
    load("s1.LVX");
    // Edits made after the load are in the picture, under the loaded file's name.
    window.state().cells.set(5, 6, 7);
    window.state().modified = true;
    window.RedrawMapView();
    const auto dialogsBefore = dialogs.fileDialogs.size();
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);

    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(dialogs.fileDialogs.size(), dialogsBefore);
    const BmpFile file(stageFolder + "s1.BMP");
    ASSERT_TRUE(file.hasHeaders());
    EXPECT_EQ(file.width(), 360);
    EXPECT_EQ(file.height(), 240);
    EXPECT_EQ(file.bitsPerPixel(), 24);
    EXPECT_EQ(file.compression(), 0u);
    // The header quorl-stage render writes.
    EXPECT_EQ(file.pixelsPerMetreAcross(), 3780);
    EXPECT_EQ(file.pixelsPerMetreDown(), 3780);
    EXPECT_EQ(file.firstDifference(window.mapView().image()), QPoint(-1, -1));
    EXPECT_TRUE(window.state().modified);
    EXPECT_EQ(window.state().fileName, "s1.LVX");
}

// No status line: the file name's place says it for a while, shortening a name too long for it.
TEST_F(GameWindowTest, MakeBmpSaysForAWhileWhichFileItWroteInTheWindowsLanguage) {
    const std::string longStage = "a-stage-name-much-longer-than-the-place-beside-undo.LVX";
    std::filesystem::copy_file(stageFolder + "s1.LVX", stageFolder + longStage);
    const std::string markupStage = "<i>s.LVX";
    std::filesystem::copy_file(stageFolder + "s1.LVX", stageFolder + markupStage);
    struct Row {
        const char* name;
        bool english;
        std::string stage;
        const char* starts;
        const char* ends;
        bool shortened;
    };
    const Row rows[] = {
        {"in Japanese", false, "s1.LVX", "s1.BMP を書き出しました", "", false},
        {"in English", true, "s1.LVX", "Wrote s1.BMP", "", false},
        {"a long name, shortened in the middle", false, longStage, "a-", ".BMP を書き出しました",
         true},
        {"a name that reads as markup, shown as it is", false, markupStage,
         "<i>s.BMP を書き出しました", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const InterfaceLanguage language(row.english);
        TMEdit editor{program.path, dialogs};  // its texts are taken as it is made
        dialogs.files = {stagePath(row.stage)};
        editor.LoadClick();
        const PassingNote& note = *editor.ExportNote;
        EXPECT_FALSE(note.isVisibleTo(&editor));

        QTest::mouseClick(editor.BitBtn1, Qt::LeftButton);
        ASSERT_TRUE(dialogs.errors.empty());
        EXPECT_TRUE(note.isVisibleTo(&editor));
        EXPECT_FALSE(editor.FileNameLabel->isVisibleTo(&editor));
        EXPECT_TRUE(note.text().startsWith(QString::fromUtf8(row.starts)))
            << note.text().toStdString();
        EXPECT_TRUE(note.text().endsWith(QString::fromUtf8(row.ends))) << note.text().toStdString();
        EXPECT_EQ(note.text().contains(QChar(0x2026)), row.shortened);
        // Its text is shown as written, never taken for markup.
        EXPECT_TRUE(note.textFormat() == Qt::PlainText || !Qt::mightBeRichText(note.text()));
        EXPECT_LE(note.fontMetrics().horizontalAdvance(note.text()), note.width());
        EXPECT_TRUE(note.timer().isActive());
        EXPECT_TRUE(note.timer().isSingleShot());
        EXPECT_GE(note.timer().interval(), 2000);
        EXPECT_LE(note.timer().interval(), 10000);

        // As its time runs out: the file name is back in its place.
        QMetaObject::invokeMethod(const_cast<QTimer*>(&note.timer()), "timeout");
        EXPECT_FALSE(note.isVisibleTo(&editor));
        EXPECT_TRUE(editor.FileNameLabel->isVisibleTo(&editor));
        EXPECT_EQ(editor.FileNameLabel->text(), QString::fromStdString(row.stage));
    }
}

TEST_F(GameWindowTest, TheBitmapNeverHoldsASelectionOrPasteFrame) {
    load("s1.LVX");
    const QImage clean = window.mapView().image();
    const auto moveTo = [&](QPoint to, Qt::MouseButtons buttons) {
        QMouseEvent move(QEvent::MouseMove, to, window.Vmap->mapToGlobal(to), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(window.Vmap, &move);
    };
    struct Step {
        const char* name;
        std::function<void()> frame;  // leaves a frame on the view
    };
    const Step steps[] = {
        {"a selection being dragged",
         [&] {
             QTest::mousePress(window.Vmap, Qt::RightButton, {}, QPoint(25, 25));
             moveTo({85, 65}, Qt::RightButton);
         }},
        {"a paste armed over the view",
         [&] {
             QTest::mouseRelease(window.Vmap, Qt::RightButton, {}, QPoint(85, 65));
             QTest::mouseClick(window.ToPaste, Qt::LeftButton);
             moveTo({125, 105}, Qt::NoButton);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.frame();
        ASSERT_NE(window.mapView().image(), clean) << "no frame on the view";
        std::filesystem::remove(stageFolder + "s1.BMP");
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(dialogs.errors.empty());
        EXPECT_EQ(BmpFile(stageFolder + "s1.BMP").firstDifference(clean), QPoint(-1, -1));
        EXPECT_NE(window.mapView().image(), clean) << "the frame stays on the view";
    }
}

// Commands that redraw the view while a paste is armed: the bitmap is of the stage they leave.
TEST_F(GameWindowTest, TheBitmapHoldsTheStageLeftByCommandsRunWhileAPasteIsArmed) {
    CellGrid floor;
    floor.bytes().fill(1);
    const auto bytes = serializeStage(floor, {});
    std::ofstream(stageFolder + "floor.LVX", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    struct Row {
        const char* name;
        std::function<void(TMEdit&)> before;   // before the block is copied
        std::function<void(TMEdit&)> command;  // while the paste is armed
        std::string bitmap;
    };
    const auto none = [](TMEdit&) {};
    const Row rows[] = {
        {"a load", none,
         [&](TMEdit& editor) {
             dialogs.answers = {true};
             dialogs.files = {stagePath("floor.LVX")};
             editor.LoadClick();
         },
         "floor.BMP"},
        {"a shift", none,
         [](TMEdit& editor) { QTest::mouseClick(editor.RightShift, Qt::LeftButton); }, "s1.BMP"},
        {"an undo", [](TMEdit& editor) { QTest::mouseClick(editor.LowerShift, Qt::LeftButton); },
         [](TMEdit& editor) { QTest::mouseClick(editor.Undo, Qt::LeftButton); }, "s1.BMP"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TMEdit editor{program.path, dialogs};
        dialogs.files = {stagePath("s1.LVX")};
        editor.LoadClick();
        row.before(editor);
        QTest::mousePress(editor.Vmap, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseRelease(editor.Vmap, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseClick(editor.ToPaste, Qt::LeftButton);
        const QImage atArming = editor.mapView().image();
        row.command(editor);
        ASSERT_TRUE(editor.blocks().pasteArmed());
        MapView stage(TileArt::shared());
        stage.redraw(editor.state().cells);
        ASSERT_NE(stage.image(), atArming) << "the command left the picture as it was";

        std::filesystem::remove(stageFolder + row.bitmap);
        QTest::mouseClick(editor.BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(dialogs.errors.empty());
        EXPECT_EQ(BmpFile(stageFolder + row.bitmap).firstDifference(stage.image()), QPoint(-1, -1));
    }
}

TEST_F(GameWindowTest, TheBitmapReplacesAnEarlierOneWithoutAsking) {
    load("stage");
    std::ofstream(stageFolder + "stage.BMP") << "an older picture";
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(BmpFile(stageFolder + "stage.BMP").hasHeaders());
}

TEST_F(GameWindowTest, TheBitmapReplacesAnEarlierOneWhateverTheCaseOfItsExtension) {
    std::filesystem::copy_file(stageFolder + "s1.LVX", stageFolder + "low.lvx");
    struct Row {
        const char* name;
        std::string stage;
        std::vector<std::string> earlier;
        std::string written;
    };
    const Row rows[] = {
        {"a lower-case picture beside a lower-case stage", "low.lvx", {"low.bmp"}, "low.bmp"},
        {"the exact name wins", "s1.LVX", {"s1.bmp", "s1.BMP"}, "s1.BMP"},
        {"then the first in byte order", "other.LVX", {"other.bmp", "other.Bmp"}, "other.Bmp"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        load(row.stage);
        for (const std::string& name : row.earlier) {
            std::ofstream(stageFolder + name) << "an older picture";
        }
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(dialogs.errors.empty());
        for (const std::string& name : row.earlier) {
            EXPECT_EQ(BmpFile(stageFolder + name).hasHeaders(), name == row.written) << name;
        }
        const std::string upperCase = bitmapPathFor(stageFolder + row.stage);
        if (upperCase != stageFolder + row.written) {
            EXPECT_FALSE(std::filesystem::exists(upperCase)) << "a second picture beside the first";
        }
    }
}

// Limits the size of the files this process writes (ulimit -f) for the life of the scope, with
// the file-size signal ignored as the editor's main() ignores it.
class ScopedFileSizeLimit {
  public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        ignoreFileSizeSignal();
        ::getrlimit(RLIMIT_FSIZE, &mOld);
        const rlimit limit{bytes, mOld.rlim_max};
        mSet = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~ScopedFileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &mOld); }
    bool set() const { return mSet; }

  private:
    rlimit mOld{};
    bool mSet = false;
};

TEST_F(GameWindowTest, AFailedBitmapWriteShowsTheErrorAndKeepsTheEarlierBitmap) {
    load("s1.LVX");
    const auto click = [&] { QTest::mouseClick(window.BitBtn1, Qt::LeftButton); };
    struct Row {
        const char* name;
        std::function<void()> failingClick;
        std::string error;
    };
    const Row rows[] = {
        {"a folder the user may not write: nothing can be opened",
         [&] {
             ASSERT_EQ(::chmod(stages.path().c_str(), 0555), 0);
             {
                 const ScopedFileSystemUser nobody;
                 click();
             }
             ASSERT_EQ(::chmod(stages.path().c_str(), 0755), 0);
         },
         "ファイルへのアクセスが拒否されました"},
        // Far less than the picture's 259,254 bytes, far more than the earlier file's.
        {"a file-size limit: the write stops part-way",
         [&] {
             const ScopedFileSizeLimit limit(4096);
             ASSERT_TRUE(limit.set());
             click();
         },
         "I/O エラー (" + std::to_string(EFBIG) + ")"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::ofstream(stageFolder + "s1.BMP") << "an older picture";
        dialogs.errors.clear();
        window.ExportNote->end();  // the last row's write said its file
        row.failingClick();
        ASSERT_EQ(dialogs.errors.size(), 1u);
        EXPECT_EQ(dialogs.errors[0], QString::fromStdString(row.error));
        EXPECT_FALSE(window.ExportNote->isVisibleTo(&window)) << "a written file is named";
        EXPECT_EQ(readText(stageFolder + "s1.BMP"), "an older picture");
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(stages.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"other.LVX", "s1.BMP", "s1.LVX", "stage"}));
        // The editor runs on: the stage is as it was and the next command works.
        EXPECT_EQ(window.state().fileName, "s1.LVX");
        click();
        EXPECT_TRUE(BmpFile(stageFolder + "s1.BMP").hasHeaders());
    }
}

}  // namespace
}  // namespace quorl
