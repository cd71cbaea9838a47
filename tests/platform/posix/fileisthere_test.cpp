#include "platform/fileisthere.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

namespace quorl {
namespace {

TEST(FileIsThere, TrueOnlyForAnExistingRegularFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString() + "/";
    std::ofstream(root + "game.exe") << "MZ";
    std::ofstream(root + "empty");
    std::filesystem::create_directory(root + "folder.exe");
    ASSERT_EQ(::symlink("game.exe", (root + "link.exe").c_str()), 0);
    ASSERT_EQ(::symlink("folder.exe", (root + "linkdir.exe").c_str()), 0);
    ASSERT_EQ(::symlink("gone.exe", (root + "dangling.exe").c_str()), 0);
    ASSERT_EQ(::mkfifo((root + "pipe.exe").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("pipe.exe", (root + "linkpipe.exe").c_str()), 0);

    struct Case {
        std::string name;
        bool there;
    };
    for (const Case& c : {
             Case{"game.exe", true},
             Case{"empty", true},
             Case{"link.exe", true},
             Case{"folder.exe", false},
             Case{"linkdir.exe", false},
             Case{"dangling.exe", false},
             Case{"pipe.exe", false},
             Case{"linkpipe.exe", false},
             Case{"/dev/null", false},
             Case{"missing.exe", false},
             // Wildcards are ordinary characters, never a search pattern.
             Case{"*.exe", false},
             Case{"game.ex?", false},
         }) {
        EXPECT_EQ(FileIsThere(root + c.name), c.there) << c.name;
    }
    EXPECT_FALSE(FileIsThere(""));
    EXPECT_FALSE(FileIsThere(root));
}

TEST(FileIsThere, ANameWithAWildcardIsFoundLiterally) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string name = dir.path().toStdString() + "/a*b?.exe";
    std::ofstream(name) << "MZ";
    EXPECT_TRUE(FileIsThere(name));
}

}  // namespace
}  // namespace quorl
