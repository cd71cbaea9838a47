// quorl-stage: reads the command line and hands it to one of the commands; nothing else.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <array>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/filesizesignal.h"
#include "platform/ioerror.h"
#include "platform/offscreenfonts.h"
#include "platform/programarguments.h"
#include "platform/standardoutput.h"
#include "tool/argumentbytes.h"
#include "tool/checkcommand.h"
#include "tool/exitstatus.h"
#include "tool/infocommand.h"
#include "tool/rendercommand.h"
#include "tool/sheetcommand.h"
#include "tool/terminaltext.h"
#include "tool/thumbnailcommand.h"
#include "tool/upgradecommand.h"

namespace quorl {
namespace {

using PackCommand = int (*)(const std::vector<std::string>& paths, bool json, std::ostream& out,
                            std::ostream& err);
using InfoCommand = int (*)(const std::vector<std::string>& paths, const InfoOptions& options,
                            std::ostream& out, std::ostream& err);
using FileCommand = int (*)(const std::string& file, const std::string& output, std::ostream& err);
using SizedCommand = int (*)(const std::string& file, const std::string& output, int maxSide,
                             std::ostream& err);
using SheetCommand = int (*)(const std::vector<std::string>& paths, const std::string& output,
                             const SheetOptions& options, std::ostream& err);

// Each command takes either PATH... and --json (info also --whole-name), or FILE -o OUT; a sized
// one also --size N; the sheet takes PATH... -o OUT with --columns N and --size N.
struct Command {
    const char* name;
    const char* summary;
    PackCommand pack;
    FileCommand file;
    SizedCommand sized;
    SheetCommand sheet = nullptr;
    InfoCommand info = nullptr;
};

constexpr Command kCommands[] = {
    {"check",
     "Checks that each stage holds exactly one entrance, one exit or exit wall and one key or\n"
     "key wall in its field, and prints a line for each stage that does not.\n"
     "Exit status 0: all hold; 1: a rule is broken; 2: a file could not be read.",
     checkStages, nullptr, nullptr},
    {"info",
     "Shows each stage's layout, difficulty, centring, author name, the counts of entrances,\n"
     "exits and keys, and the codes outside the pickable parts with their cells.",
     nullptr, nullptr, nullptr, nullptr, showStageInfo},
    {"render",
     "Draws the stage as the editor's map view shows it after loading it, as a BMP or PNG\n"
     "picture chosen by OUT's extension. With --size N, as file managers ask for a thumbnail:\n"
     "a PNG whatever OUT's name, scaled down to at most N pixels on its longer side.",
     nullptr, renderStage, renderThumbnail},
    {"sheet",
     "Draws a contact sheet of the stages: one PNG picture with each stage drawn as render\n"
     "draws it, scaled down, in a grid in check's order, named below; a stage that breaks a\n"
     "placement rule is framed, one that cannot be read is crossed out and named on standard\n"
     "error. The caption says how many stages there are and how many break a rule.\n"
     "A sheet taller than 16384 pixels goes on over pages beside OUT: OUT-2.png, OUT-3.png...\n"
     "Exit status 0: written; 2: a stage could not be read, or the sheet not written.",
     nullptr, nullptr, nullptr, makeSheet},
    {"upgrade",
     "Writes the stage in the current format, as the editor saves it right after loading it;\n"
     "legacy layouts take the editor's start-up attributes.",
     nullptr, upgradeStage, nullptr},
};

// A command-line mistake: the text, and where to read how it goes.
int fail(const QString& text, const QString& command = {}) {
    const QString helpCommand = command.isEmpty() ? QString() : command + QLatin1Char(' ');
    // The text may quote an argument, control bytes and all.
    std::cerr << "quorl-stage: " << terminalText(argumentBytes(text)) << "\nTry 'quorl-stage "
              << helpCommand.toStdString() << "--help'.\n";
    return kExitFailed;
}

// Qt's own help option brings --help-all for Qt's options, which this tool does not take.
QCommandLineOption addHelpOption(QCommandLineParser& parser) {
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    return help;
}

std::vector<std::string> bytesOf(const QStringList& texts) {
    std::vector<std::string> bytes;
    for (const QString& text : texts) bytes.push_back(argumentBytes(text));
    return bytes;
}

// The number an option gives, at least `smallest`, or nullopt after saying what it takes.
std::optional<int> numberOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                                int smallest, const char* what, const QString& command) {
    bool isNumber = false;
    const int number = parser.value(option).toInt(&isNumber);
    if (isNumber && number >= smallest) return number;
    fail(QStringLiteral("--%1 takes %2, %3 or more.")
             .arg(option.names().constLast(), QString::fromLatin1(what))
             .arg(smallest),
         command);
    return std::nullopt;
}

int runCommand(const Command& command, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(command.summary));
    const QCommandLineOption help = addHelpOption(parser);
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Print one JSON object per stage file."));
    const QCommandLineOption wholeName(
        QStringLiteral("whole-name"),
        QStringLiteral("With --json, give every byte of each author name, not the first %1.")
            .arg(kJsonNameBytes));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The file to write."), QStringLiteral("OUT"));
    const QCommandLineOption size(
        QStringLiteral("size"),
        command.sheet ? QStringLiteral("Each stage's longest side in pixels, %1 or more "
                                       "(default %2); never enlarged.")
                            .arg(kSmallestSheetSize)
                            .arg(kDefaultSheetSize)
                      : QStringLiteral("The longest side in pixels, for a thumbnail."),
        QStringLiteral("N"));
    const QCommandLineOption columns(
        QStringLiteral("columns"),
        QStringLiteral("The most stages in a row (default %1).").arg(kDefaultSheetColumns),
        QStringLiteral("N"));
    const QString name = QString::fromLatin1(command.name);
    const bool listsStages = command.pack || command.info;
    const bool takesPaths = listsStages || command.sheet;
    if (command.sized || command.sheet) parser.addOption(size);
    if (command.sheet) parser.addOption(columns);
    if (listsStages) parser.addOption(json);
    if (command.info) parser.addOption(wholeName);
    if (!listsStages) parser.addOption(output);
    if (takesPaths) {
        parser.addPositionalArgument(
            QStringLiteral("PATH"),
            QStringLiteral("Stage files, or folders whose *.LVX files are taken at any depth."),
            QStringLiteral("PATH..."));
    } else {
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A stage file."));
    }
    if (!parser.parse(QStringList{QStringLiteral("quorl-stage")} + arguments)) {
        return fail(parser.errorText(), name);
    }
    if (parser.isSet(help)) {
        // Qt's usage line names the program only; this one names the command too.
        const char* syntax = command.sheet   ? "PATH... -o OUT [--columns N] [--size N]"
                             : command.info  ? "[--json [--whole-name]] PATH..."
                             : command.pack  ? "[--json] PATH..."
                             : command.sized ? "FILE -o OUT [--size N]"
                                             : "FILE -o OUT";
        std::cout << "Usage: quorl-stage " << command.name << ' ' << syntax << '\n'
                  << parser.helpText().section(QLatin1Char('\n'), 1).toStdString();
        return kExitAllHold;
    }
    const QStringList given = parser.positionalArguments();
    if (takesPaths && given.isEmpty()) return fail(QStringLiteral("name at least one PATH."), name);
    if (command.pack) return command.pack(bytesOf(given), parser.isSet(json), std::cout, std::cerr);
    if (command.info) {
        if (parser.isSet(wholeName) && !parser.isSet(json)) {
            return fail(QStringLiteral("--whole-name goes with --json."), name);
        }
        return command.info(bytesOf(given), {parser.isSet(json), parser.isSet(wholeName)},
                            std::cout, std::cerr);
    }
    if (!takesPaths && given.size() != 1) {
        return fail(QStringLiteral("name exactly one FILE."), name);
    }
    if (!parser.isSet(output)) return fail(QStringLiteral("name the output with -o OUT."), name);
    const std::string out = argumentBytes(parser.value(output));
    if (command.sheet) {
        SheetOptions options;
        for (const auto& [option, value, smallest, what] :
             {std::tuple{&size, &options.maxSide, kSmallestSheetSize, "a number of pixels"},
              std::tuple{&columns, &options.columns, 1, "a number of stages"}}) {
            if (!parser.isSet(*option)) continue;
            const std::optional<int> number = numberOption(parser, *option, smallest, what, name);
            if (!number) return kExitFailed;
            *value = *number;
        }
        return command.sheet(bytesOf(given), out, options, std::cerr);
    }
    if (command.sized && parser.isSet(size)) {
        const std::optional<int> maxSide =
            numberOption(parser, size, 1, "a number of pixels", name);
        if (!maxSide) return kExitFailed;
        return command.sized(argumentBytes(given[0]), out, *maxSide, std::cerr);
    }
    return command.file(argumentBytes(given[0]), out, std::cerr);
}

const Command* commandNamed(const QString& name) {
    for (const Command& command : kCommands) {
        if (name == QString::fromLatin1(command.name)) return &command;
    }
    return nullptr;
}

// What Qt needs for the command, taking none of the tool's arguments: QtCore alone, or for the
// sheet, whose names are drawn in fonts, a QGuiApplication on Qt's offscreen platform, which
// needs no display whatever the environment names.
class ToolApplication {
  public:
    ToolApplication(char* program, bool drawsText) : mArgv{program, mPlatform, mOffscreen} {
        if (drawsText) {
            mArgc = 3;
            // Making the platform looks through the user's folders and warns of a runtime folder
            // that the environment does not name; a picture needs none, so that is no news.
            const QtMessageHandler before =
                qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
            findSystemFontsOffscreen();
            mApplication = std::make_unique<QGuiApplication>(mArgc, mArgv.data());
            qInstallMessageHandler(before);
        } else {
            mApplication = std::make_unique<QCoreApplication>(mArgc, mArgv.data());
        }
    }

  private:
    char mPlatform[10] = "-platform";
    char mOffscreen[10] = "offscreen";
    std::array<char*, 4> mArgv;
    int mArgc = 1;
    std::unique_ptr<QCoreApplication> mApplication;
};

int runTool(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("quorl-stage"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORL_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks, describes, draws and upgrades Quorl stage files (.LVX).\n"
                       "Run 'quorl-stage COMMAND --help' for a command's own options."));
    const QCommandLineOption help = addHelpOption(parser);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("COMMAND"),
                                 QStringLiteral("check, info, render, sheet or upgrade."));
    // Everything from the command on is the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // The command is known before the application is made, which depends on it.
    const bool parsed = parser.parse(argumentTexts(programArguments(argc, argv)));
    QStringList rest = parsed ? parser.positionalArguments() : QStringList();
    const Command* command = rest.isEmpty() ? nullptr : commandNamed(rest.first());
    const ToolApplication application(argv[0], command != nullptr && command->sheet != nullptr);
    if (!parsed) return fail(parser.errorText());

    if (rest.isEmpty()) {
        if (parser.isSet(version)) {
            std::cout << "quorl-stage " << QUORL_VERSION << '\n';
        } else if (parser.isSet(help)) {
            std::cout << parser.helpText().toStdString();
        } else {
            return fail(QStringLiteral("name a command: check, info, render, sheet or upgrade."));
        }
        return kExitAllHold;
    }
    if (command == nullptr) return fail(QStringLiteral("unknown command '%1'.").arg(rest.first()));
    rest.removeFirst();
    return runCommand(*command, rest);
}

}  // namespace
}  // namespace quorl

int main(int argc, char** argv) {
    quorl::ignoreFileSizeSignal();
    quorl::writeUtf8Output();
    int status = quorl::kExitFailed;
    try {
        status = quorl::runTool(argc, argv);
    } catch (const quorl::IoError& error) {
        std::cerr << "quorl-stage: " << quorl::terminalText(error.english()) << '\n';
    } catch (const std::exception& error) {
        std::cerr << "quorl-stage: " << quorl::terminalText(error.what()) << '\n';
    }
    return quorl::flushStandardOutput(status, std::cerr);
}
