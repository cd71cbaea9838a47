#include "app/commandline.h"

#include <QCommandLineParser>

#include "platform/qtpath.h"

namespace quorl {
namespace {

const QString kProgram = QStringLiteral("quorl-editor");
const QString kGameFolder = QStringLiteral("game-folder");

// Qt's own options as QGuiApplication and QApplication read them, and those of its X11 platform;
// those that take a value take the next argument with them, so it is not mistaken for a stage file.
const char* const kQtOptionsWithValue[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "qmljsdebugger", "dialogs",
    "fontengine",
};
const char* const kX11OptionsWithValue[] = {"display", "geometry", "title", "icon", "name"};
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Displays this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version information.")};
    QCommandLineOption gameFolder{
        kGameFolder,
        QStringLiteral("Remembers DIR as the folder that holds the game (QUORL.EXE and "
                       "KBGM32.DLL) for the editor's later starts, and ends; --game-folder \"\" "
                       "forgets it."),
        QStringLiteral("DIR")};
    QStringList qtOptions;

    Parser() {
        // -style is one option, as Qt reads it, not the letters s, t, y, l, e.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QStringLiteral("The Quorl stage editor."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(gameFolder);
        for (const char* name : kQtOptionsWithValue) addQtOption(name, QStringLiteral("value"));
        for (const char* name : kX11OptionsWithValue) addQtOption(name, QStringLiteral("value"));
        for (const char* name : kQtFlags) addQtOption(name, {});
        parser.addPositionalArgument(
            QStringLiteral("FILE"),
            QStringLiteral("The stage file (.LVX) to open. When an editor already runs, it opens "
                           "the file and comes to the front."),
            QStringLiteral("[FILE]"));
    }

    void addQtOption(const char* name, const QString& valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
        qtOptions << option.names();
    }
};

// The parser takes a trailing option that wants a value as given, with an empty value.
bool lacksValue(const QStringList& arguments) {
    if (arguments.size() < 2 || arguments.contains(QStringLiteral("--"))) return false;
    const QString& last = arguments.last();
    return last == QLatin1String("--") + kGameFolder || last == QLatin1String("-") + kGameFolder;
}

}  // namespace

EditorOptions parseEditorOptions(const QStringList& arguments) {
    Parser p;
    EditorOptions options;
    p.parser.parse(arguments);
    options.help = p.parser.isSet(p.help);
    options.version = p.parser.isSet(p.version);
    for (const QString& name : p.parser.unknownOptionNames()) {
        options.ignored << noticeOf(
            QT_TRANSLATE_NOOP("quorl::Notice", "不明なオプション '%1' を無視しました"), {name});
    }
    for (const QString& name : p.parser.optionNames()) {
        if (p.qtOptions.contains(name)) {
            options.ignored << noticeOf(
                QT_TRANSLATE_NOOP("quorl::Notice", "Qt のオプション '%1' を無視しました"), {name});
        }
    }
    if (lacksValue(arguments)) {
        options.mistake = noticeOf(QT_TRANSLATE_NOOP(
            "quorl::Notice", "--game-folder にはフォルダを指定してください（\"\" で忘れます）"));
    } else if (p.parser.isSet(p.gameFolder)) {
        options.gameFolder = p.parser.values(p.gameFolder).constLast();
    }
    const QStringList positional = p.parser.positionalArguments();
    if (!positional.isEmpty()) options.file = positional.constFirst();
    for (qsizetype i = 1; i < positional.size(); ++i) {
        options.ignored << noticeOf(
            QT_TRANSLATE_NOOP("quorl::Notice",
                              "開く面のファイルは一つだけです。'%1' を無視しました"),
            {shownPath(positional[i])});
    }
    return options;
}

QString editorHelpText() {
    // Without an application object Qt cannot name the program in its usage line.
    QString text = Parser().parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), kProgram);
    return text;
}

QString editorVersionText() {
    return kProgram + QLatin1Char(' ') + QStringLiteral(QUORL_VERSION) + QLatin1Char('\n');
}

}  // namespace quorl
