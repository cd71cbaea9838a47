#include "game/gamelaunch.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cctype>
#include <string>

#include "../../support/recordingstarter.h"
#include "game/gamecheck.h"
#include "game/gamesystem.h"

namespace quorl {
namespace {

TEST(WindowsGameLaunch, TheGameGetsExactlyTheLineTheEditorBuilds) {
    struct Row {
        const char* name;
        GameCommand command;
        std::string line;
    };
    const std::string game = "C:/g/QUORL.EXE";
    const Row rows[] = {
        {"test play", testPlayCommand(game, "C:/st/", "a.LVX"), R"(C:\g\QUORL.EXE "C:\st\a.LVX")"},
        {"another stage", playAnotherCommand(game, "D:/packs/面 1.LVX"),
         R"(C:\g\QUORL.EXE "D:\packs\面 1.LVX")"},
        {"replay, with its two blanks", replayCommand(game, "C:/st/b.LVX", "C:/st/b.DID"),
         R"(C:\g\QUORL.EXE  "C:\st\b.LVX" "C:\st\b.DID")"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingStarter starter;
        startGame(row.command, starter);
        ASSERT_EQ(starter.starts.size(), 1u);
        const ProcessCall& call = starter.starts[0];
        EXPECT_EQ(call.commandLine, row.line);
        EXPECT_EQ(call.program, R"(C:\g\QUORL.EXE)");
        EXPECT_EQ(call.workingFolder, "C:/g/");
        EXPECT_TRUE(call.environment.empty());  // no locale of its own: Windows has the game's
    }
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The real start: the stand-in records the line it received and where it runs.
TEST(WindowsGameLaunch, CreateProcessHandsTheLineOverAsItStandsInTheGamesFolder) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/ゲーム フォルダ/");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORL_GAME_STANDIN), folder + "QUORL.EXE"));
    const std::string game = (folder + "QUORL.EXE").toStdString();
    const std::string stages = dir.path().toStdString() + "/st/";
    DetachedProcessStarter starter;
    startGame(replayCommand(game, stages + "面.LVX", stages + "面.DID"), starter);
    QFile record(folder + "record.txt");
    for (int i = 0; i < 200 && !record.exists(); ++i) QThread::msleep(50);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    const QString windowsFolder = QDir::toNativeSeparators(folder);
    const QString windowsStages = QDir::toNativeSeparators(QString::fromStdString(stages));
    // The game's folder holds a blank: the executable is quoted, so the game's first argument is
    // the stage.
    EXPECT_EQ(lines[0], "\"" + windowsFolder + "QUORL.EXE\"  \"" + windowsStages + "面.LVX\" \"" +
                            windowsStages + "面.DID\"");
    EXPECT_EQ(lowered(QDir::fromNativeSeparators(lines[1]).toStdString() + "/"),
              lowered(folder.toStdString()));
    EXPECT_EQ(lines[2], windowsStages + "面.LVX");
}

TEST(WindowsGameCheck, TheLibraryIsLookedForWhereTheGameItselfWouldLoadIt) {
    struct Row {
        const char* name;
        ExecutableFormat format;
        std::string folderEnd;
    };
    for (const Row& row : {Row{"a 32-bit game", ExecutableFormat::windows32, "/syswow64/"},
                           Row{"a 64-bit game", ExecutableFormat::windows64, "/system32/"}}) {
        SCOPED_TRACE(row.name);
        const auto folders = systemLibraryFolders(gameSystemRoot(), row.format);
        ASSERT_EQ(folders.size(), 1u);
        EXPECT_TRUE(lowered(folders[0]).ends_with(row.folderEnd)) << folders[0];
        EXPECT_EQ(folders[0].find('\\'), std::string::npos) << folders[0];
    }
    EXPECT_EQ(startProblem(ExecutableFormat::windows32), StartProblem::none);
}

// A Windows user who installed the editor sets the game's folder on the installer's page; the
// hint names it, and the program by the name it has here.
TEST(WindowsGameLaunch, TheMissingGameHintNamesTheInstallersPage) {
    const std::string hint = gameMissingText("C:/Quorl/", false);
    EXPECT_NE(hint.find("C:/Quorl/"), std::string::npos) << hint;
    EXPECT_NE(hint.find("インストーラーの「ゲームのフォルダ」のページ"), std::string::npos) << hint;
    EXPECT_NE(hint.find("quorl-editor.exe --game-folder DIR"), std::string::npos) << hint;
}

}  // namespace
}  // namespace quorl
