#include "edit/recoverystore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../support/allocationcounter.h"
#include "../support/scratchfolder.h"
#include "platform/ioerror.h"
#include "testgrids.h"

namespace quorl {
namespace {

class RecoveryStoreTest : public ::testing::Test {
  protected:
    ScratchFolder scratch{"recoverystore_test"};
    // Two levels that do not exist yet, as a first run finds the state folder.
    const std::string folder = scratch.path() + "/state/quorl-editor/";
    RecoveryStore store{folder};
};

TEST_F(RecoveryStoreTest, WritesIntoPrivateFoldersAndReadsBackAndRemoves) {
    EXPECT_EQ(store.read().found, RecoveryStore::Found::nothing);
    RecoveryCopy copy;
    copy.cells = patternedGrid(1);
    copy.fileName = "a.LVX";
    store.write(copy);
    EXPECT_EQ(store.path(), folder + "unsaved-session");
    for (const std::string& made : {scratch.path() + "/state", folder}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    const RecoveryStore::Reading read = store.read();
    EXPECT_EQ(read.found, RecoveryStore::Found::copy);
    EXPECT_EQ(read.copy, copy);

    copy.fileName = "b.LVX";
    store.write(copy);
    EXPECT_EQ(store.read().copy, copy);
    store.remove();
    EXPECT_EQ(store.read().found, RecoveryStore::Found::nothing);
    store.remove();  // none there: no error
}

TEST_F(RecoveryStoreTest, ALinkInTheCopysPlaceIsNeverWrittenThrough) {
    std::filesystem::create_directories(folder);
    const std::string victim = scratch.path() + "/victim";
    std::ofstream(victim) << "the user's own file";
    std::filesystem::create_symlink(victim, store.path());
    EXPECT_THROW(store.write(RecoveryCopy{}), IoError);
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the user's own file");
    EXPECT_TRUE(std::filesystem::is_symlink(store.path()));
}

TEST_F(RecoveryStoreTest, WhatCannotBeReadAsACopyIsDamagedAndSetAside) {
    struct Row {
        const char* name;
        void (*plant)(const std::string& path);
    };
    const Row rows[] = {
        {"damaged bytes", [](const std::string& path) { std::ofstream(path) << "QUORLREC?"; }},
        {"empty", [](const std::string& path) { std::ofstream{path}; }},
        // A copy holds no more of a name than the box shows: one this big is judged by its size.
        {"2 GiB behind a copy's beginning",
         [](const std::string& path) {
             std::ofstream(path) << "QUORLREC\x01";
             ::truncate(path.c_str(), off_t{2} << 30);
         }},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"a named pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }},
        {"a link",
         [](const std::string& path) { std::filesystem::create_symlink("/etc/passwd", path); }},
    };
    std::filesystem::create_directories(folder);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(store.path());
        std::filesystem::remove_all(store.path() + ".damaged");
        row.plant(store.path());
        allocationCounts() = {};
        EXPECT_EQ(store.read().found, RecoveryStore::Found::damaged);
        EXPECT_LT(allocationCounts().largest, std::size_t{1} << 20);
        store.setAside();
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(store.path())));
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::symlink_status(store.path() + ".damaged")));
        EXPECT_EQ(store.read().found, RecoveryStore::Found::nothing);
    }
}

TEST_F(RecoveryStoreTest, MovingACopyNeverReplacesOneAlreadyThere) {
    const RecoveryStore later{folder, RecoveryStore::kLaterCopyName};
    RecoveryCopy first;
    first.fileName = "first.LVX";
    RecoveryCopy second;
    second.fileName = "second.LVX";
    struct Row {
        const char* name;
        bool otherThere;
        RecoveryStore::Found leftHere;
        std::string fileThere;
    };
    const Row rows[] = {
        {"the name is free", false, RecoveryStore::Found::nothing, "first.LVX"},
        {"a copy has the name", true, RecoveryStore::Found::copy, "second.LVX"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        later.remove();
        store.write(first);
        if (row.otherThere) later.write(second);
        store.moveTo(later);
        EXPECT_EQ(store.read().found, row.leftHere);
        ASSERT_EQ(later.read().found, RecoveryStore::Found::copy);
        EXPECT_EQ(later.read().copy->fileName, row.fileThere);
    }
}

}  // namespace
}  // namespace quorl
