// Stages opened from outside the window: handed over by a second start of the real program, dropped
// from the file manager, named on the command line; and the game folder kept between starts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "../../support/qtprinters.h"
#include "../../support/scopedenv.h"
#include "../../support/scratchfolder.h"
#include "../../support/scripteddialogs.h"
#include "app/window/mainwindow.h"
#include "platform/gamefoldersetting.h"
#include "platform/handoverserver.h"
#include "platform/runtime.h"
#include "platform/singleinstance.h"
#include "stage/stagefile.h"

namespace quorl {
namespace {

const QString kDiscardQuestion = QString::fromUtf8("Save してないけど、それでもいい？");

// Scripted answers, with something to do while the question is open, as the user might while a
// real box waits for an answer.
class DialogsWithPause : public ScriptedDialogs {
  public:
    std::function<void()> whileAsking;

    bool askYesNo(const QString& question) override {
        if (whileAsking) std::exchange(whileAsking, nullptr)();
        return ScriptedDialogs::askYesNo(question);
    }
};

// A stage whose cells tell it apart: the field's first row filled with part `code`.
CellGrid stageCells(std::uint8_t code) {
    CellGrid cells;
    for (int column = 0; column < kFieldColumns; ++column) cells.set(column, 0, code);
    return cells;
}

void writeStage(const std::string& path, std::uint8_t code) {
    const auto bytes =
        serializeStage(stageCells(code), {false, 2, "author " + std::to_string(code)});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

// The real program, started as a user starts it, with the test's runtime and settings folders.
void launchEditor(QProcess& process, const QStringList& arguments,
                  const std::map<QString, QString>& environment,
                  const QString& workingFolder = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment) env.insert(name, value);
    process.setProcessEnvironment(env);
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(QUORL_EDITOR), arguments);
}

// How a launched start ended, once it has; the event loop runs meanwhile.
ProgramRun endOf(QProcess& process) {
    const bool ended =
        QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000);
    if (!ended) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The event loop runs meanwhile: this process may be the running editor the start talks to.
ProgramRun startEditor(const QStringList& arguments, const std::map<QString, QString>& environment,
                       const QString& workingFolder = {}) {
    QProcess process;
    launchEditor(process, arguments, environment, workingFolder);
    return endOf(process);
}

class OpenFromOutsideTest : public ::testing::Test {
  protected:
    OpenFromOutsideTest() {
        for (const auto& [name, code] : {std::pair{"a.LVX", 1}, {"b.LVX", 2}, {"c.LVX", 3}}) {
            writeStage(stageFolder + name, static_cast<std::uint8_t>(code));
        }
        std::ofstream(stageFolder + "bad.LVX") << "short";
        std::ofstream(stageFolder + "notes.txt") << "text";
        std::filesystem::create_directory(stageFolder + "folder.LVX");
    }

    QString stagePath(const std::string& name) const {
        return QString::fromStdString(stageFolder + name);
    }
    // Lets the window take what waits for it: it opens files only once its event loop is idle.
    bool waitForFile(const std::string& name) {
        return QTest::qWaitFor([&] { return window.state().fileName == name; }, 5000);
    }
    void settle() { QTest::qWait(50); }

    ScratchFolder stages{"mainwindowopen_stages"};
    const std::string stageFolder = stages.path() + "/";
    DialogsWithPause dialogs;
    TMEdit window{stageFolder, dialogs};
};

// The test process plays the running editor: it holds the lock in a runtime folder of its own and
// listens beside it, as main() does. The folder is where Qt makes one when a start is given none,
// in a temporary folder of the test's own, so that a start given none finds it too.
class HandoverTest : public OpenFromOutsideTest {
  protected:
    HandoverTest() {
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        lock = SingleInstanceLock::tryAcquire(runtime);
        EXPECT_TRUE(lock.lock.has_value());
        EXPECT_EQ(server.listen(handoverSocketPath(runtime)), QString());
    }

    std::map<QString, QString> secondStartEnvironment(const QString& runtimeFolder = {}) const {
        return {{QStringLiteral("XDG_RUNTIME_DIR"),
                 runtimeFolder.isEmpty() ? QString::fromStdString(runtime) : runtimeFolder},
                {QStringLiteral("TMPDIR"), QString::fromStdString(temporary.path())}};
    }
    ProgramRun secondStart(const QStringList& arguments, const QString& workingFolder = {},
                           const QString& runtimeFolder = {}) {
        return startEditor(arguments, secondStartEnvironment(runtimeFolder), workingFolder);
    }

    ScratchFolder temporary{"mainwindowopen_temporary"};
    const std::string runtime = temporary.path() + "/runtime-" + ::getpwuid(::geteuid())->pw_name;
    InstanceLockAttempt lock;
    std::function<void()> afterEachAnswer;  // run once the answer has gone
    HandoverServer server{[this](const HandoverRequest& request) {
                              if (afterEachAnswer) QTimer::singleShot(0, afterEachAnswer);
                              return window.takeHandover(request);
                          },
                          [this](const HandoverRequest& request, bool confirmed) {
                              if (confirmed) confirmedFiles.push_back(request.file.value_or(""));
                              return window.settleHandover(request, confirmed);
                          }};
    std::vector<std::string> confirmedFiles;  // whose second starts confirmed, in turn
};

TEST_F(HandoverTest, ASecondStartWithAFileHasTheRunningEditorOpenItAndEnds) {
    struct Row {
        const char* name;
        QStringList arguments;
        QString workingFolder;
    };
    const Row rows[] = {
        {"absolute path", {stagePath("a.LVX")}, {}},
        // The running editor has a working folder of its own: the path is made whole first.
        {"path relative to the second start", {"b.LVX"}, stagePath("")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = secondStart(row.arguments, row.workingFolder);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, "");
        const std::string name = row.arguments.front().section('/', -1).toStdString();
        ASSERT_TRUE(waitForFile(name));
        EXPECT_EQ(window.state().stageFolder, stageFolder);
        EXPECT_EQ(window.state().cells, stageCells(name == "a.LVX" ? 1 : 2));
    }
    EXPECT_TRUE(dialogs.questions.empty());
}

// A relative runtime folder names another folder from each working folder, so a start that took it
// would find no editor there and start a second one: it is ignored, as though none was given.
TEST_F(HandoverTest, ARelativeRuntimeFolderIsIgnoredAndTheStartHandsOver) {
    const std::string elsewhere = temporary.path() + "/elsewhere";
    std::filesystem::create_directories(elsewhere + "/run");
    std::filesystem::permissions(elsewhere + "/run", std::filesystem::perms::owner_all);
    const ProgramRun run =
        secondStart({stagePath("a.LVX")}, QString::fromStdString(elsewhere), QStringLiteral("run"));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(waitForFile("a.LVX"));
}

// Only this user may connect; and a listener started again where a socket is left, as after an
// editor that ended, takes its place and is heard.
TEST_F(HandoverTest, TheSocketIsTheUsersAloneAndReplacesOneLeftThere) {
    const std::string socket = handoverSocketPath(runtime);
    struct Row {
        const char* name;
        bool listenAgain;
    };
    for (const Row& row : {Row{"first listen", false}, Row{"again over the socket left", true}}) {
        SCOPED_TRACE(row.name);
        if (row.listenAgain) {
            ASSERT_EQ(server.listen(socket), QString());
        }
        struct stat info {};
        ASSERT_EQ(::lstat(socket.c_str(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        const ProgramRun run = secondStart({});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
    }
    EXPECT_FALSE(std::filesystem::exists(socket + ".new"));
}

TEST_F(HandoverTest, ASecondStartWithoutAFileBringsTheWindowBackAndChangesNothing) {
    window.show();
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    const ProgramRun run = secondStart({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
    settle();
    EXPECT_EQ(window.state().fileName, "Default.LVX");
    EXPECT_EQ(window.state().cells, CellGrid{});
}

TEST_F(HandoverTest, AModifiedStageIsOnlyReplacedWhenTheUserSaysSo) {
    struct Row {
        const char* name;
        bool answer;
        std::string fileName;
    };
    for (const Row& row : {Row{"no keeps the stage", false, "Default.LVX"},
                           Row{"yes opens the file", true, "a.LVX"}}) {
        SCOPED_TRACE(row.name);
        window.state().modified = true;
        dialogs.questions.clear();
        dialogs.answers = {row.answer};
        // The second start does not wait for the answer.
        EXPECT_EQ(secondStart({stagePath("a.LVX")}).status, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.questions.empty(); }, 5000));
        settle();
        EXPECT_EQ(dialogs.questions, std::vector<QString>{kDiscardQuestion});
        EXPECT_EQ(window.state().fileName, row.fileName);
        EXPECT_EQ(window.state().modified, !row.answer);
    }
}

TEST_F(HandoverTest, WhileADialogIsOpenOneFileWaitsForItAndAnotherIsRefused) {
    ProgramRun waiting;
    ProgramRun refused;
    dialogs.whileAsking = [&] {
        waiting = secondStart({stagePath("b.LVX")});
        refused = secondStart({stagePath("c.LVX")});
        // Nothing is opened under the open question.
        EXPECT_EQ(window.state().fileName, "Default.LVX");
    };
    dialogs.answers = {true};
    window.state().modified = true;
    window.openStageFile(stagePath("a.LVX"));
    ASSERT_TRUE(waitForFile("b.LVX"));
    EXPECT_EQ(waiting.status, 0);
    EXPECT_EQ(waiting.err, "");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "quorl-editor: the running editor has a dialog open and opens " +
                               stagePath("b.LVX") + " when it closes; " + stagePath("c.LVX") +
                               " was not opened\n");
    // a.LVX came first, once the question was answered, then b.LVX, with nothing left to ask.
    EXPECT_EQ(dialogs.questions, std::vector<QString>{kDiscardQuestion});
    EXPECT_EQ(window.state().cells, stageCells(2));
    settle();
    EXPECT_EQ(window.state().fileName, "b.LVX");
}

TEST_F(HandoverTest, WhileTheCloseAsksAFileIsRefusedWhateverTheAnswer) {
    struct Row {
        const char* name;
        bool answer;
    };
    for (const Row& row : {Row{"the editor closes", true}, Row{"the user stays", false}}) {
        SCOPED_TRACE(row.name);
        ProgramRun refused;
        dialogs.questions.clear();
        dialogs.whileAsking = [&] { refused = secondStart({stagePath("b.LVX")}); };
        dialogs.answers = {row.answer};
        window.state().modified = true;
        window.show();
        EXPECT_EQ(window.close(), row.answer);
        settle();
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, "quorl-editor: the running editor is closing; " +
                                   stagePath("b.LVX") + " was not opened\n");
        // Asked once, and the window neither opened the file nor came back after closing.
        EXPECT_EQ(dialogs.questions, std::vector<QString>{kDiscardQuestion});
        EXPECT_EQ(window.state().fileName, "Default.LVX");
        EXPECT_EQ(window.isVisible(), !row.answer);

        // Afterwards a closed editor still refuses, one that stays takes the file again.
        window.state().modified = false;
        const ProgramRun after = secondStart({stagePath("c.LVX")});
        EXPECT_EQ(after.status, row.answer ? 1 : 0);
        settle();
        EXPECT_EQ(window.state().fileName, row.answer ? "Default.LVX" : "c.LVX");
        EXPECT_EQ(window.isVisible(), !row.answer);
    }
}

// A file taken just before the user closes the window, and confirmed while the close asks: it
// would go with the window, so it is refused after all, and the second start is told so.
TEST_F(HandoverTest, AFileConfirmedWhileTheCloseAsksIsRefusedAfterAll) {
    struct Row {
        const char* name;
        bool answer;
    };
    for (const Row& row : {Row{"the user stays", false}, Row{"the editor closes", true}}) {
        SCOPED_TRACE(row.name);
        QLocalSocket second;
        second.connectToServer(QString::fromStdString(handoverSocketPath(runtime)));
        ASSERT_TRUE(second.waitForConnected(5000));
        const std::string path = stagePath("b.LVX").toStdString();
        second.write(QByteArray::fromStdString(encodeRequest({path, handoverClock() + 10000})));
        ASSERT_TRUE(QTest::qWaitFor([&] { return second.canReadLine(); }, 5000));
        EXPECT_EQ(second.readAll().toStdString(), encodeReply({}));
        std::string lastWord;
        dialogs.questions.clear();
        dialogs.whileAsking = [&] {
            second.write(QByteArray::fromStdString(encodeConfirmation()));
            second.flush();
            if (QTest::qWaitFor([&] { return second.canReadLine(); }, 5000)) {
                lastWord = second.readAll().toStdString();
            }
        };
        dialogs.answers = {row.answer};
        window.state().modified = true;
        window.show();
        EXPECT_EQ(window.close(), row.answer);
        EXPECT_EQ(lastWord,
                  encodeReply({HandoverReply::Answer::Refused,
                               "the running editor is closing; " + path + " was not opened"}));
        settle();
        EXPECT_EQ(window.state().fileName, "Default.LVX");
        EXPECT_EQ(dialogs.questions, std::vector<QString>{kDiscardQuestion});
    }
}

// The running editor stuck past the second start's patience: the second start says the file was
// not opened, so the editor must not open it once it reads the request, nor come to the front.
TEST_F(HandoverTest, AFileTheSecondStartGaveUpOnIsNotOpenedLater) {
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime));
    second.setProcessEnvironment(env);
    window.show();
    window.showMinimized();
    second.start(QStringLiteral(QUORL_EDITOR), {stagePath("b.LVX")});
    ASSERT_TRUE(second.waitForFinished(10000));  // no event loop meanwhile: the editor is stuck
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(second.readAllStandardError()),
              "quorl-editor: the running editor did not answer; " + stagePath("b.LVX") +
                  " was not opened\n");
    QTest::qWait(300);
    EXPECT_EQ(window.state().fileName, "Default.LVX");
    EXPECT_TRUE(window.isMinimized());  // nor does the window come to the front for it
}

// A file whose open keeps the window busy past the second start's patience (a question, a slow
// load): the second start has its answer first, and says the file opens.
TEST_F(HandoverTest, ASlowOpenStillAnswersTheSecondStartFirst) {
    window.state().modified = true;
    dialogs.answers = {true};
    dialogs.whileAsking = [] { QThread::msleep(1500); };  // longer than the second start waits
    const ProgramRun run = secondStart({stagePath("b.LVX")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    ASSERT_TRUE(waitForFile("b.LVX"));
    EXPECT_EQ(dialogs.questions, std::vector<QString>{kDiscardQuestion});
}

// A second start that has the answer but goes without confirming it may have told the user
// anything: the file is opened only on its confirmation.
// The editor ends each conversation once it is over, rather than holding its place among the few
// heard at once until the second start's patience runs out.
TEST_F(HandoverTest, TheEditorEndsEachConversationOnceItIsOver) {
    struct Row {
        const char* name;
        std::optional<std::string> file;
    };
    for (const Row& row : {Row{"to the front", std::nullopt},
                           Row{"a file, confirmed", stagePath("b.LVX").toStdString()}}) {
        SCOPED_TRACE(row.name);
        QLocalSocket second;
        second.connectToServer(QString::fromStdString(handoverSocketPath(runtime)));
        ASSERT_TRUE(second.waitForConnected(5000));
        second.write(QByteArray::fromStdString(encodeRequest({row.file, handoverClock() + 10000})));
        ASSERT_TRUE(QTest::qWaitFor([&] { return second.canReadLine(); }, 5000));
        EXPECT_EQ(second.readAll().toStdString(), encodeReply({}));
        if (row.file) second.write(QByteArray::fromStdString(encodeConfirmation()));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return second.state() == QLocalSocket::UnconnectedState; },
                            int(kHandoverPatience.count() / 2)));
    }
}

// A process of another user that reaches the socket all the same (root's, here, acting as nobody
// while it keeps root's access to files) is turned away unheard.
TEST_F(HandoverTest, AnotherUsersConnectionIsTurnedAwayUnheard) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to act as another user";
    const std::string socket = handoverSocketPath(runtime);
    struct Row {
        const char* name;
        uid_t as;
        bool answered;
    };
    for (const Row& row : {Row{"the same user", 0, true}, Row{"nobody", 65534, false}}) {
        SCOPED_TRACE(row.name);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The peer's user is the effective one; files are opened as the file-system user.
            if (row.as != 0) {
                if (::setresuid(0, row.as, 0) != 0) ::_exit(3);
                ::setfsuid(0);
            }
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, socket.c_str(), socket.size());
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                ::_exit(2);
            }
            const std::string request = encodeRequest({});
            if (::write(fd, request.data(), request.size()) != ssize_t(request.size())) ::_exit(2);
            pollfd readable{fd, POLLIN, 0};
            char reply[16];
            ::_exit(::poll(&readable, 1, 5000) == 1 && ::read(fd, reply, sizeof reply) > 0 ? 0 : 1);
        }
        int status = 0;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 10000));
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), row.answered ? 0 : 1);
    }
}

TEST_F(HandoverTest, AFileIsOpenedOnlyOnceTheSecondStartConfirmsTheAnswer) {
    struct Row {
        const char* name;
        std::string confirmation;  // what the second start sends after the answer
        std::string fileName;
    };
    const Row rows[] = {
        {"gone without a word", "", "Default.LVX"},
        {"a garbled confirmation", "openinG\n", "Default.LVX"},
        {"more after the confirmation", encodeConfirmation() + "x", "Default.LVX"},
        {"confirmed", encodeConfirmation(), "b.LVX"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLocalSocket second;
        second.connectToServer(QString::fromStdString(handoverSocketPath(runtime)));
        ASSERT_TRUE(second.waitForConnected(5000));
        const HandoverRequest request{stagePath("b.LVX").toStdString(), handoverClock() + 10000};
        second.write(QByteArray::fromStdString(encodeRequest(request)));
        std::string reply;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                reply += second.readAll().toStdString();
                return !reply.empty() && reply.back() == '\n';
            },
            5000));
        EXPECT_EQ(reply, encodeReply({}));
        settle();
        EXPECT_EQ(window.state().fileName, "Default.LVX");  // not before the confirmation
        second.write(QByteArray::fromStdString(row.confirmation));
        second.flush();
        second.disconnectFromServer();
        if (row.fileName != "Default.LVX") {
            ASSERT_TRUE(waitForFile(row.fileName));
        }
        settle();
        EXPECT_EQ(window.state().fileName, row.fileName);
    }
}

// The editor stalls for longer than the second start waits, just after its answer: the second
// start has sent its confirmation and ends saying the file opens, and so it does.
TEST_F(HandoverTest, AnEditorThatStallsAfterItsAnswerStillOpensTheFile) {
    afterEachAnswer = [] {
        QThread::msleep(static_cast<unsigned long>(kHandoverPatience.count()));
    };
    for (const std::string name : {"a.LVX", "b.LVX"}) {
        SCOPED_TRACE(name);
        const ProgramRun run = secondStart({stagePath(name)});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(waitForFile(name));
    }
}

// The editor stalls between its answer and reading the confirmation, and the confirmation comes
// in that time, so that the editor's wait for it runs out before it is seen: the second start has
// told the user the file opens, so it is read all the same, and the file opens.
TEST_F(HandoverTest, AConfirmationThatCameAsTheWaitRanOutStillOpensTheFile) {
    QLocalSocket second;
    second.connectToServer(QString::fromStdString(handoverSocketPath(runtime)));
    ASSERT_TRUE(second.waitForConnected(5000));
    const HandoverRequest request{stagePath("b.LVX").toStdString(), handoverClock() + 10000};
    second.write(QByteArray::fromStdString(encodeRequest(request)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.canReadLine(); }, 5000));
    EXPECT_EQ(second.readAll().toStdString(), encodeReply({}));
    // Due before the editor's wait runs out, and so handled just before it once both are due.
    QTimer::singleShot(kHandoverPatience * 3 / 4, Qt::PreciseTimer, &second, [&] {
        second.write(QByteArray::fromStdString(encodeConfirmation()));
        second.flush();
    });
    QThread::msleep(static_cast<unsigned long>((kHandoverPatience * 5 / 4).count()));
    ASSERT_TRUE(waitForFile("b.LVX"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.canReadLine(); }, 5000));
    EXPECT_EQ(second.readAll().toStdString(), encodeReply({}));  // it opens
}

// Connections of the same user that flood the editor: no more than a few are heard at once, the
// rest told that the editor is busy; one that sends part of a request and stops is dropped well
// before its second start would give up; a hand-over after them goes through.
TEST_F(HandoverTest, AFloodIsCappedStalledRequestsAreDroppedAndTheHandOverGoesOn) {
    const auto flood = [&](const std::string& request) {
        std::vector<std::unique_ptr<QLocalSocket>> sockets;
        for (int i = 0; i < 3 * HandoverServer::kMostConnections; ++i) {
            auto socket = std::make_unique<QLocalSocket>();
            socket->connectToServer(QString::fromStdString(handoverSocketPath(runtime)));
            EXPECT_TRUE(socket->waitForConnected(5000));
            socket->write(request.data(), qint64(request.size()));
            socket->flush();
            sockets.push_back(std::move(socket));
        }
        return sockets;
    };
    const auto count = [](const auto& sockets, auto test) {
        return std::count_if(sockets.begin(), sockets.end(),
                             [&](const auto& s) { return test(*s); });
    };
    const auto allDropped = [&](const auto& sockets) {
        return QTest::qWaitFor(
            [&] {
                return count(sockets, [](QLocalSocket& s) {
                           return s.state() == QLocalSocket::ConnectedState;
                       }) == 0;
            },
            5000);
    };
    // Whole requests, each answered and then held for its confirmation, which never comes.
    const auto heard =
        flood(encodeRequest({stagePath("a.LVX").toStdString(), handoverClock() + 60000}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return count(heard, [](QLocalSocket& s) { return s.canReadLine(); }) ==
                   long(heard.size());
        },
        5000));
    const auto answered = [&](const HandoverReply& reply) {
        const QByteArray line = QByteArray::fromStdString(encodeReply(reply));
        return count(heard, [&](QLocalSocket& s) { return s.peek(64) == line; });
    };
    EXPECT_EQ(answered({}), HandoverServer::kMostConnections);
    EXPECT_EQ(answered({HandoverReply::Answer::Busy, {}}), 2 * HandoverServer::kMostConnections);
    // Held for the confirmation only until their second starts would have given up.
    ASSERT_TRUE(allDropped(heard));

    const auto stalled = flood("quorl-editor open 9");
    ASSERT_TRUE(allDropped(stalled));
    settle();
    EXPECT_EQ(window.state().fileName, "Default.LVX");  // nothing confirmed
    const ProgramRun run = secondStart({stagePath("b.LVX")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(waitForFile("b.LVX"));
}

// A file manager starts one editor for each file selected: a burst of second starts, more than
// the editor hears at once. Each is served in turn, or says truly why not; none goes unanswered.
TEST_F(HandoverTest, ABurstOfSecondStartsIsServedAndEachSaysWhatBecameOfItsFile) {
    constexpr int kStarts = 40;
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < kStarts; ++i) {
        const std::string name = "burst" + std::to_string(i) + ".LVX";
        writeStage(stageFolder + name, std::uint8_t(i));
        starts.push_back(std::make_unique<QProcess>());
        launchEditor(*starts.back(), {stagePath(name)}, secondStartEnvironment());
    }
    std::vector<std::string> told;  // the files whose second starts said they open
    for (int i = 0; i < kStarts; ++i) {
        const std::string path = stageFolder + "burst" + std::to_string(i) + ".LVX";
        SCOPED_TRACE(path);
        const ProgramRun run = endOf(*starts[std::size_t(i)]);
        if (run.status == 0) {
            EXPECT_EQ(run.err, "");
            told.push_back(path);
        } else {
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err.toStdString(),
                      "quorl-editor: the running editor is busy with other "
                      "starts; " +
                          path + " was not opened\n");
        }
    }
    ASSERT_FALSE(told.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirmedFiles.size() == told.size(); }, 5000));
    EXPECT_EQ(std::set(confirmedFiles.begin(), confirmedFiles.end()),
              std::set(told.begin(), told.end()));
    // Each opens in turn; the last confirmed is the one the window shows in the end.
    const std::string last = confirmedFiles.back().substr(stageFolder.size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.state().fileName == last; }, 10000));
}

// Connections of the same user that send nothing hold places among the few heard at once only
// briefly, as no second start does: second starts after them are served.
TEST_F(HandoverTest, IdleConnectionsDoNotKeepSecondStartsOut) {
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 20; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(QString::fromStdString(handoverSocketPath(runtime)));
        ASSERT_TRUE(idle.back()->waitForConnected(5000));
    }
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const std::string name = i % 2 == 0 ? "a.LVX" : "b.LVX";
        const ProgramRun run = secondStart({stagePath(name)});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(waitForFile(name));
    }
}

// The system's descriptors run out while second starts connect: the listener closes, and listens
// again once a connection ends.
TEST_F(HandoverTest, AListenerClosedByTheSystemListensAgain) {
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    // A few descriptors above the lowest free one: the flood's two ends take them all.
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit scarce = before;
    scarce.rlim_cur = rlim_t(lowestFree + 6);
    std::vector<std::unique_ptr<QLocalSocket>> flood;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &scarce), 0);
    for (int i = 0; i < 12; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(QString::fromStdString(handoverSocketPath(runtime)));
        socket->waitForConnected(200);
        QCoreApplication::processEvents();
        flood.push_back(std::move(socket));
    }
    QTest::qWait(50);
    flood.clear();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);
    const ProgramRun run = secondStart({stagePath("c.LVX")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(waitForFile("c.LVX"));
}

// An editor that holds the lock but does not answer: still starting, or stuck.
TEST(HandoverWithoutAnswer, TheSecondStartEndsWithinASecondAndSaysWhatWasNotOpened) {
    ScratchFolder runtime("mainwindowopen_silent");
    std::filesystem::permissions(runtime.path(), std::filesystem::perms::owner_all);
    const InstanceLockAttempt lock = SingleInstanceLock::tryAcquire(runtime.path());
    ASSERT_TRUE(lock.lock.has_value());
    const QString socketPath = QString::fromStdString(handoverSocketPath(runtime.path()));
    const std::map<QString, QString> environment = {
        {QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.path())}};
    struct Row {
        const char* name;
        bool listening;  // connections are taken by the system, but nothing is ever read
        QStringList arguments;
        int status;
        QString err;
    };
    const QString file = QStringLiteral("/st/a.LVX");
    const QString notOpened =
        "quorl-editor: the running editor did not answer; " + file + " was not opened\n";
    const Row rows[] = {
        {"no socket yet, a file", false, {file}, 1, notOpened},
        {"no socket yet, no file", false, {}, 0, ""},
        {"a socket that never answers, a file", true, {file}, 1, notOpened},
        {"a socket that never answers, no file", true, {}, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLocalServer silent;
        if (row.listening) {
            ASSERT_TRUE(silent.listen(socketPath));
        }
        const ProgramRun run = startEditor(row.arguments, environment);
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(run.err, row.err);
    }
}

TEST_F(OpenFromOutsideTest, AFileThatCannotBeLoadedShowsTheLoadsErrorAndKeepsTheDefaultStage) {
    window.openStageFile(stagePath("bad.LVX"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.errors.empty(); }, 5000));
    EXPECT_EQ(dialogs.errors,
              std::vector<QString>{QString::fromUtf8("ファイルの末尾以降を読み込みました")});
    EXPECT_EQ(window.state().fileName, "Default.LVX");
    EXPECT_EQ(window.state().cells, CellGrid{});
}

QMimeData* urlsOf(const QList<QUrl>& urls) {
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

TEST_F(OpenFromOutsideTest, ADroppedStageFileOpensAndAnythingElseIsRefused) {
    const auto file = [&](const std::string& name) { return QUrl::fromLocalFile(stagePath(name)); };
    std::ofstream(stageFolder + "lower.lvx", std::ios::binary)
        << std::ifstream(stageFolder + "c.LVX", std::ios::binary).rdbuf();
    struct Row {
        const char* name;
        QMimeData* data;
        std::string opened;  // empty: refused
    };
    auto* text = new QMimeData;
    text->setText(stagePath("a.LVX"));
    const Row rows[] = {
        {"a stage file", urlsOf({file("a.LVX")}), "a.LVX"},
        {"its name in lower case", urlsOf({file("lower.lvx")}), "lower.lvx"},
        {"a text file", urlsOf({file("notes.txt")}), ""},
        {"two stage files", urlsOf({file("a.LVX"), file("b.LVX")}), ""},
        {"a folder named like a stage", urlsOf({file("folder.LVX")}), ""},
        {"a stage on another machine", urlsOf({QUrl("sftp://host/a.LVX")}), ""},
        {"its path as text", text, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<QMimeData> data(row.data);
        window.state().fileName = "Default.LVX";
        QDragEnterEvent enter({100, 100}, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        enter.setAccepted(false);
        QApplication::sendEvent(&window, &enter);
        EXPECT_EQ(enter.isAccepted(), !row.opened.empty());
        // Given to the window itself: Qt would not deliver the drop of a refused drag at all.
        QDropEvent drop({100, 100}, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        drop.setAccepted(false);
        static_cast<QObject&>(window).event(&drop);
        EXPECT_EQ(drop.isAccepted(), !row.opened.empty());
        settle();
        EXPECT_EQ(window.state().fileName, row.opened.empty() ? "Default.LVX" : row.opened);
    }
}

TEST_F(OpenFromOutsideTest, AStageDroppedOnTheNameBoxOpensAfterTheQuestion) {
    const std::unique_ptr<QMimeData> data(urlsOf({QUrl::fromLocalFile(stagePath("b.LVX"))}));
    window.state().modified = true;
    dialogs.answers = {true};
    QDragEnterEvent enter({10, 10}, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(window.Edit1, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop({10, 10}, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(window.Edit1, &drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_TRUE(waitForFile("b.LVX"));
    EXPECT_EQ(dialogs.questions, std::vector<QString>{kDiscardQuestion});
    // The stage's name, not the dropped path as text.
    EXPECT_EQ(window.Edit1->text(), "author 2");
}

// Something else at the socket's path (a folder here): the editor runs, and says on standard error
// that no second start can reach it.
TEST(HandoverListener, AnEditorThatCannotListenSaysSo) {
    ScratchFolder scratch("mainwindowopen_nolisten");
    const std::string runtime = scratch.path() + "/runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const std::string socket = handoverSocketPath(runtime);
    std::filesystem::create_directory(socket);
    QProcess editor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "HOME"}) {
        env.insert(QString::fromLatin1(name), QString::fromStdString(scratch.path()));
    }
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime));
    editor.setProcessEnvironment(env);
    editor.start(QStringLiteral(QUORL_EDITOR), {});
    QString err;
    const bool said = QTest::qWaitFor(
        [&] {
            err += QString::fromUtf8(editor.readAllStandardError());
            return err.contains(QStringLiteral("cannot listen"));
        },
        10000);
    editor.kill();
    editor.waitForFinished();
    EXPECT_TRUE(said) << err.toStdString();
    EXPECT_TRUE(err.contains(
        QString::fromStdString("quorl-editor: cannot listen for other starts at " + socket)))
        << err.toStdString();
    EXPECT_TRUE(std::filesystem::is_directory(socket));  // not the editor's to remove
}

TEST(GameFolderSetting, IsRememberedAcrossStartsUntilForgotten) {
    ScratchFolder scratch("mainwindowopen_settings");
    const std::string config = scratch.path() + "/config";
    const std::string game = scratch.path() + "/game/";
    const std::string program = scratch.path() + "/bin/";
    const std::string home = scratch.path() + "/home/";
    for (const std::string& folder : {game, program, home}) {
        std::filesystem::create_directories(folder);
    }
    std::ofstream(game + "QUORL.EXE") << "#!/bin/sh\n";
    std::ofstream(game + "KBGM32.DLL");
    const ScopedEnv configHome("XDG_CONFIG_HOME", config.c_str());
    const ScopedEnv homeEnv("HOME", home.c_str());
    const std::map<QString, QString> environment = {
        {QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(config)}};
    const auto nextStart = [&] {
        ScriptedDialogs dialogs;
        TMEdit window(program, rememberedGameFolder(), dialogs);
        return std::pair{window.state().stageFolder, window.BitBtn2->isEnabled()};
    };
    ASSERT_EQ(nextStart(), std::pair(home, false));

    ProgramRun run = startEditor(
        {"--game-folder", QString::fromStdString(scratch.path() + "/game")}, environment);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromStdString("Game folder: " + game + "\n"));
    EXPECT_TRUE(std::filesystem::exists(config + "/quorl-editor/quorl-editor.conf"));
    EXPECT_EQ(nextStart(), std::pair(game, true));

    run = startEditor({"--game-folder", QString::fromStdString(scratch.path() + "/none")},
                      environment);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(nextStart(), std::pair(game, true));

    // A relative folder would name another from each folder the editor starts in.
    run =
        startEditor({"--game-folder", "game"}, environment, QString::fromStdString(scratch.path()));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "quorl-editor: game: not an absolute path; give the game folder's whole "
              "path; nothing remembered\n");
    EXPECT_EQ(nextStart(), std::pair(game, true));
    EXPECT_FALSE(rememberGameFolder("game/"));
    EXPECT_EQ(nextStart(), std::pair(game, true));
    {
        QSettings settings(QString::fromStdString(config + "/quorl-editor/quorl-editor.conf"),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("game/folder"), QStringLiteral("game/"));
    }
    EXPECT_EQ(rememberedGameFolder(), "");

    run = startEditor({"--game-folder", ""}, environment);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Game folder forgotten.\n");
    EXPECT_EQ(nextStart(), std::pair(home, false));
}

}  // namespace
}  // namespace quorl
