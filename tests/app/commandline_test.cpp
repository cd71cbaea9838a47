#include "app/commandline.h"

#include <gtest/gtest.h>

#include <optional>

#include "../support/qtprinters.h"

namespace quorl {
namespace {

TEST(CommandLine, TakesTheEditorsOptionsAndNamesWhatItIgnores) {
    struct Row {
        const char* name;
        QStringList arguments;  // after the program's name
        bool help;
        bool version;
        std::optional<QString> gameFolder;
        std::optional<QString> file;
        QStringList ignored;
        QString mistake;
    };
    const Row rows[] = {
        {"nothing", {}, false, false, {}, {}, {}, {}},
        {"a stage file", {"a.LVX"}, false, false, {}, "a.LVX", {}, {}},
        {"help, short", {"-h"}, true, false, {}, {}, {}, {}},
        {"help", {"--help"}, true, false, {}, {}, {}, {}},
        {"version", {"--version"}, false, true, {}, {}, {}, {}},
        {"version, short", {"-v"}, false, true, {}, {}, {}, {}},
        {"game folder", {"--game-folder", "/g"}, false, false, "/g", {}, {}, {}},
        {"game folder with =", {"--game-folder=/g"}, false, false, "/g", {}, {}, {}},
        {"game folder forgotten", {"--game-folder", ""}, false, false, "", {}, {}, {}},
        {"the last game folder counts",
         {"--game-folder", "/a", "--game-folder", "/b"},
         false,
         false,
         "/b",
         {},
         {},
         {}},
        {"game folder without its value",
         {"--game-folder"},
         false,
         false,
         {},
         {},
         {},
         "--game-folder needs a folder (\"\" forgets it)"},
        {"unknown options, long and short",
         {"--frobnicate", "-x", "s.LVX"},
         false,
         false,
         {},
         "s.LVX",
         {"unknown option 'frobnicate' ignored", "unknown option 'x' ignored"},
         {}},
        // Qt reads -style as one word and takes the next argument as its value, so windows is
        // no stage file; the editor does the same and ignores both.
        {"Qt's options with their values",
         {"-geometry", "+0+0", "-reverse", "-style", "windows", "--platform=xcb"},
         false,
         false,
         {},
         {},
         {"Qt option 'geometry' ignored", "Qt option 'reverse' ignored",
          "Qt option 'style' ignored", "Qt option 'platform' ignored"},
         {}},
        {"Qt's X11 options with their values",
         {"-title", "T", "-icon", "i.png", "-name", "n", "b.LVX"},
         false,
         false,
         {},
         "b.LVX",
         {"Qt option 'title' ignored", "Qt option 'icon' ignored", "Qt option 'name' ignored"},
         {}},
        {"a second stage file",
         {"a.LVX", "b.LVX"},
         false,
         false,
         {},
         "a.LVX",
         {"only one stage file is opened; 'b.LVX' ignored"},
         {}},
        {"a file named like an option, after --",
         {"--", "--game-folder"},
         false,
         false,
         {},
         "--game-folder",
         {},
         {}},
        {"help beside a file", {"a.LVX", "--help"}, true, false, {}, "a.LVX", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const EditorOptions options =
            parseEditorOptions(QStringList{"/usr/bin/quorl-editor"} + row.arguments);
        EXPECT_EQ(options.help, row.help);
        EXPECT_EQ(options.version, row.version);
        EXPECT_EQ(options.gameFolder, row.gameFolder);
        EXPECT_EQ(options.file, row.file);
        QStringList ignored;
        for (const Notice& notice : options.ignored) ignored << notice.line;
        EXPECT_EQ(ignored, row.ignored);
        EXPECT_EQ(options.mistake ? options.mistake->line : QString(), row.mistake);
    }
}

TEST(CommandLine, HelpNamesTheProgramEveryOptionAndTheFileAndVersionTheRelease) {
    const QString help = editorHelpText();
    EXPECT_TRUE(help.startsWith("Usage: quorl-editor [options] [FILE]\n")) << help.toStdString();
    for (const char* piece : {"-h, --help", "-v, --version", "--game-folder <DIR>", "FILE"}) {
        EXPECT_TRUE(help.contains(piece)) << piece;
    }
    // Qt's own options are taken only to be ignored; the help does not offer them.
    EXPECT_FALSE(help.contains("style")) << help.toStdString();
    EXPECT_EQ(editorVersionText(), "quorl-editor " QUORL_VERSION "\n");
}

}  // namespace
}  // namespace quorl
