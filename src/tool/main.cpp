// quorl-stage: reads the command line and hands it to one of the commands; nothing else.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <exception>
#include <iostream>

#include "platform/filesizesignal.h"
#include "tool/argumentbytes.h"
#include "tool/checkcommand.h"
#include "tool/exitstatus.h"
#include "tool/infocommand.h"
#include "tool/rendercommand.h"
#include "tool/terminaltext.h"
#include "tool/thumbnailcommand.h"
#include "tool/upgradecommand.h"

namespace quorl {
namespace {

using PackCommand = int (*)(const std::vector<std::string>& paths, bool json, std::ostream& out,
                            std::ostream& err);
using FileCommand = int (*)(const std::string& file, const std::string& output, std::ostream& err);
using SizedCommand = int (*)(const std::string& file, const std::string& output, int maxSide,
                             std::ostream& err);

// Each command takes either PATH... and --json, or FILE -o OUT; a sized one also --size N.
struct Command {
    const char* name;
    const char* summary;
    PackCommand pack;
    FileCommand file;
    SizedCommand sized;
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
     showStageInfo, nullptr, nullptr},
    {"render",
     "Draws the stage as the editor's map view shows it after loading it, as a BMP or PNG\n"
     "picture chosen by OUT's extension. With --size N, as file managers ask for a thumbnail:\n"
     "a PNG whatever OUT's name, scaled down to at most N pixels on its longer side.",
     nullptr, renderStage, renderThumbnail},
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

int runCommand(const Command& command, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(command.summary));
    const QCommandLineOption help = addHelpOption(parser);
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Print one JSON object per stage file."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The file to write."), QStringLiteral("OUT"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("The longest side in pixels, for a thumbnail."),
                                  QStringLiteral("N"));
    const QString name = QString::fromLatin1(command.name);
    if (command.sized) parser.addOption(size);
    if (command.pack) {
        parser.addOption(json);
        parser.addPositionalArgument(
            QStringLiteral("PATH"),
            QStringLiteral("Stage files, or folders whose *.LVX files are taken at any depth."),
            QStringLiteral("PATH..."));
    } else {
        parser.addOption(output);
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A stage file."));
    }
    if (!parser.parse(QStringList{QStringLiteral("quorl-stage")} + arguments)) {
        return fail(parser.errorText(), name);
    }
    if (parser.isSet(help)) {
        // Qt's usage line names the program only; this one names the command too.
        const QString syntax =
            QString::fromLatin1(command.pack ? "[--json] PATH..." : "FILE -o OUT") +
            QString::fromLatin1(command.sized ? " [--size N]" : "");
        std::cout << "Usage: quorl-stage " << command.name << ' ' << syntax.toStdString() << '\n'
                  << parser.helpText().section(QLatin1Char('\n'), 1).toStdString();
        return kExitAllHold;
    }
    const QStringList given = parser.positionalArguments();
    if (command.pack) {
        if (given.isEmpty()) return fail(QStringLiteral("name at least one PATH."), name);
        return command.pack(bytesOf(given), parser.isSet(json), std::cout, std::cerr);
    }
    if (given.size() != 1) return fail(QStringLiteral("name exactly one FILE."), name);
    if (!parser.isSet(output)) return fail(QStringLiteral("name the output with -o OUT."), name);
    if (command.sized && parser.isSet(size)) {
        bool isNumber = false;
        const int maxSide = parser.value(size).toInt(&isNumber);
        if (!isNumber || maxSide < 1) {
            return fail(QStringLiteral("--size takes a number of pixels, 1 or more."), name);
        }
        return command.sized(argumentBytes(given[0]), argumentBytes(parser.value(output)), maxSide,
                             std::cerr);
    }
    return command.file(argumentBytes(given[0]), argumentBytes(parser.value(output)), std::cerr);
}

int runTool(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorl-stage"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORL_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks, describes, draws and upgrades Quorl stage files (.LVX).\n"
                       "Run 'quorl-stage COMMAND --help' for a command's own options."));
    const QCommandLineOption help = addHelpOption(parser);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("COMMAND"),
                                 QStringLiteral("check, info, render or upgrade."));
    // Everything from the command on is the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(argumentTexts(argc, argv))) return fail(parser.errorText());

    QStringList rest = parser.positionalArguments();
    if (rest.isEmpty()) {
        if (parser.isSet(version)) {
            std::cout << "quorl-stage " << QUORL_VERSION << '\n';
        } else if (parser.isSet(help)) {
            std::cout << parser.helpText().toStdString();
        } else {
            return fail(QStringLiteral("name a command: check, info, render or upgrade."));
        }
        return kExitAllHold;
    }
    const QString name = rest.takeFirst();
    for (const Command& command : kCommands) {
        if (name == QString::fromLatin1(command.name)) return runCommand(command, rest);
    }
    return fail(QStringLiteral("unknown command '%1'.").arg(name));
}

}  // namespace
}  // namespace quorl

int main(int argc, char** argv) {
    quorl::ignoreFileSizeSignal();
    int status = quorl::kExitFailed;
    try {
        status = quorl::runTool(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "quorl-stage: " << quorl::terminalText(error.what()) << '\n';
    }
    return quorl::flushStandardOutput(status, std::cerr);
}
