#include <gtest/gtest.h>
#include <windows.h>

#include <QSettings>
#include <QTemporaryDir>
#include <span>
#include <string>
#include <vector>

#include "platform/atomicwrite.h"
#include "platform/fileisthere.h"
#include "platform/files.h"
#include "platform/findfile.h"
#include "platform/folderlisting.h"
#include "platform/gamefoldersetting.h"
#include "platform/ioerror.h"
#include "platform/programfolder.h"
#include "platform/qtpath.h"
#include "platform/readablefile.h"
#include "platform/statefolder.h"
#include "platform/windows/widetext.h"
#include "widefiles.h"

namespace quorl {
namespace {

TEST(WindowsFolders, TheStateFolderIsInTheLocalApplicationData) {
    struct Row {
        const char* name;
        const char* localAppData;  // null: unset
        std::string folder;
    };
    const Row rows[] = {
        {"backslashes become slashes", "C:\\Users\\u\\AppData\\Local",
         "C:/Users/u/AppData/Local/quorl-editor/"},
        {"a Japanese user name", "C:\\Users\\面\\AppData\\Local",
         "C:/Users/面/AppData/Local/quorl-editor/"},
        {"unset", nullptr, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScopedWideEnv local("LOCALAPPDATA", row.localAppData);
        EXPECT_EQ(editorStateFolder(), row.folder);
    }
}

TEST(WindowsFolders, TheGameFolderIsRememberedInAnIniFileWithTheLinuxKeys) {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    ASSERT_TRUE(rememberGameFolder("C:/ゲーム/"));
    EXPECT_EQ(rememberedGameFolder(), "C:/ゲーム/");
    const std::string ini =
        wideFileBytes(dir.path().toStdString() + "/quorl-editor/quorl-editor.ini");
    EXPECT_NE(ini.find("[game]"), std::string::npos) << ini;
    EXPECT_NE(ini.find("folder="), std::string::npos) << ini;
    ASSERT_TRUE(rememberGameFolder(""));
    EXPECT_EQ(rememberedGameFolder(), "");
}

TEST(WindowsFolders, TheProgramFolderComesFromTheExecutablesOwnPath) {
    const std::string executable = executablePath();
    EXPECT_TRUE(executable.ends_with("/platform_test.exe")) << executable;
    EXPECT_EQ(executable.find('\\'), std::string::npos) << executable;
    EXPECT_TRUE(FileIsThere(executable));
    EXPECT_TRUE(isFolder(programFolderFromExecutable(executable)));
    const ScopedWideEnv profile("USERPROFILE", "C:\\Users\\面");
    EXPECT_EQ(homeFolder(), "C:/Users/面/");
    WideScratch scratch;
    EXPECT_EQ(writableOrHome(scratch.path(), "C:/home/"), scratch.path());
    // The zip is unpacked where its user works: its folder starts the stages, game or none.
    for (const bool gameBeside : {true, false}) {
        EXPECT_EQ(unnamedStageFolder(scratch.path(), gameBeside, "C:/home/"), scratch.path());
    }
}

// Whatever the ANSI code page, names reach the system as UTF-16: an ANSI call would turn these
// into question marks.
// The editor keeps '/' in its paths; a message shows them as Windows writes them.
TEST(WindowsPaths, AMessageShowsAPathWithBackslashes) {
    struct Row {
        const char* name;
        const char* path;
        const char* shown;
    };
    for (const Row& row : {
             Row{"a drive's file", "Z:/work/ゲーム フォルダ/私の 面 1.LVX",
                 "Z:\\work\\ゲーム フォルダ\\私の 面 1.LVX"},
             Row{"a folder, ending in one", "C:/Program Files/Quorl/",
                 "C:\\Program Files\\Quorl\\"},
             Row{"a share", "//server/stages/a.LVX", "\\\\server\\stages\\a.LVX"},
             Row{"already Windows' own", "C:\\Quorl\\a.LVX", "C:\\Quorl\\a.LVX"},
             Row{"a name alone", "Default.LVX", "Default.LVX"},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shownPath(QString::fromUtf8(row.path)), QString::fromUtf8(row.shown));
    }
}

TEST(WindowsPaths, NamesInAnyScriptAreSavedListedFoundAndRead) {
    for (const std::string name : {"面の名前.LVX", "ａｂ１.LVX", "Ωμέγα.LVX", "plain.LVX"}) {
        SCOPED_TRACE(name);
        WideScratch scratch;
        const std::string path = scratch.path() + name;
        const std::string bytes = "stage bytes";
        writeFileAtomically(
            path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        EXPECT_EQ(wideFileBytes(path), bytes);
        EXPECT_TRUE(FileIsThere(path));
        EXPECT_TRUE(entryExists(path));
        const FolderListing listing = listFolder(scratch.path());
        ASSERT_EQ(listing.entries.size(), 1u);
        EXPECT_EQ(listing.entries[0].name, name);
        EXPECT_EQ(findFileIgnoringCase(scratch.path(), name.substr(0, name.size() - 3) + "lvx"),
                  path);
        ReadableFile file(path);
        std::vector<std::uint8_t> read(file.size());
        EXPECT_EQ(file.read(read), bytes.size());
        EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
        EXPECT_TRUE(moveWithoutReplacing(path, path + ".moved"));
        EXPECT_TRUE(FileIsThere(path + ".moved"));
    }
}

TEST(WindowsPaths, OnlyAPlainFileIsReadAndAMissingOneIsNoError) {
    WideScratch scratch;
    EXPECT_EQ(ReadableFile::openIfThere(scratch.path() + "none", ReadableFile::Links::refuse),
              std::nullopt);
    EXPECT_THROW(ReadableFile(scratch.path().substr(0, scratch.path().size() - 1)), IoError);
    EXPECT_THROW(ReadableFile("NUL"), IoError);
}

}  // namespace
}  // namespace quorl
