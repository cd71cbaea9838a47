#include "edit/session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "../support/scratchfolder.h"
#include "edit/historysteps.h"
#include "edit/wholestage.h"
#include "stage/partcodes.h"
#include "testgrids.h"

namespace quorl {
namespace {

TEST(Session, StartEmptiesTheGridAndTakesTheFolderAndTheGame) {
    for (const bool game : {false, true}) {
        SCOPED_TRACE(game ? "game here" : "no game");
        EditorState s = editedStage();
        startSession(s, "/program/", game, {});
        EXPECT_EQ(s.cells, CellGrid{});
        EXPECT_EQ(s.stageFolder, "/program/");
        EXPECT_EQ(s.part.code(), part::kEmpty);
        EXPECT_EQ(s.part.row(), 0);
        EXPECT_EQ(s.gameAvailable, game);
        EXPECT_FALSE(s.hasStageFile);
    }
}

TEST(Session, ALoadTakesTheCellsAndNamesTheStageByItsFile) {
    struct Row {
        const char* name;
        const char* path;
        const char* folder;
        const char* fileName;
    };
    const Row rows[] = {
        {"in a folder", "/packs/one/s1.LVX", "/packs/one/", "s1.LVX"},
        {"a bare name", "s2.lvx", "", "s2.lvx"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditorState s = editedStage();
        LoadedStage loaded;
        loaded.cells = patternedGrid(9);
        takeLoadedStage(s, loaded, row.path, {});
        EXPECT_EQ(s.cells, patternedGrid(9));
        EXPECT_EQ(s.stageFolder, row.folder);
        EXPECT_EQ(s.fileName, row.fileName);
        EXPECT_EQ(stageFilePath(s), row.path);
        EXPECT_TRUE(s.hasStageFile);
        EXPECT_FALSE(s.modified);
        EXPECT_FALSE(s.paintArmed);
        EXPECT_EQ(s.part.code(), part::kEmpty);
        EXPECT_EQ(s.part.column(), 0);
        EXPECT_EQ(s.undo, patternedGrid(8));  // a load is no undo point
    }
}

TEST(Session, ASaveNamesTheFileFirstAndClearsTheChangeOnlyWhenWritten) {
    EditorState s = editedStage();
    nameStageFile(s, "/out/castle.LVX");
    EXPECT_EQ(stageFilePath(s), "/out/castle.LVX");
    EXPECT_TRUE(s.hasStageFile);
    EXPECT_TRUE(s.modified);  // a write that fails here leaves it so
    markSaved(s, FileIdentity{});
    EXPECT_FALSE(s.modified);
    EXPECT_EQ(s.cells, patternedGrid(7));
    EXPECT_EQ(s.part.code(), part::kEntrance);
    EXPECT_TRUE(s.paintArmed);

    markAttributeEdited(s, {true, 2, {}});
    EXPECT_TRUE(s.modified);

    // The room command takes the name away again until the next save.
    startRoomStage(s);
    EXPECT_FALSE(s.hasStageFile);
    EXPECT_EQ(s.stageFolder, "/out/");
}

TEST(Session, ARecoveredSessionIsTakenUpStillModified) {
    for (const bool hasFile : {false, true}) {
        SCOPED_TRACE(hasFile ? "with its file" : "never saved");
        EditorState s;
        startSession(s, "/program/", true, {});
        RecoveryCopy copy;
        copy.cells = patternedGrid(4);
        copy.stageFolder = "/packs/";
        copy.fileName = "Keep.LVX";
        copy.hasStageFile = hasFile;
        takeRecoveredStage(s, copy, {});
        EXPECT_EQ(s.cells, patternedGrid(4));
        EXPECT_EQ(stageFilePath(s), "/packs/Keep.LVX");
        EXPECT_EQ(s.hasStageFile, hasFile);
        EXPECT_TRUE(s.modified);
        EXPECT_EQ(s.part.code(), part::kEmpty);
        EXPECT_TRUE(s.gameAvailable);
    }
}

TEST(Session, TheStageFileCountsAsUnchangedOnlyWhileItIsTheOneLoadedOrSaved) {
    namespace fs = std::filesystem;
    struct Row {
        const char* name;
        std::function<void(EditorState&, const std::string& path)> after;
        bool unchanged;
    };
    const auto rewrite = [](const std::string& path, const char* bytes) {
        std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
    };
    const Row rows[] = {
        {"as saved", [](EditorState&, const std::string&) {}, true},
        {"loaded back",
         [](EditorState& s, const std::string& path) {
             takeLoadedStage(s, readStageFile(path, CellGrid{}), path, {});
         },
         true},
        {"saved over by another program",
         [](EditorState&, const std::string& path) {
             writeStageFile(path, patternedGrid(2), {}, std::nullopt);
         },
         false},
        {"grown", [&](EditorState&, const std::string& path) { rewrite(path, "x"); }, false},
        {"removed", [](EditorState&, const std::string& path) { fs::remove(path); }, false},
        {"a folder in its place",
         [](EditorState&, const std::string& path) {
             fs::remove(path);
             fs::create_directory(path);
         },
         false},
        {"a room since", [](EditorState& s, const std::string&) { startRoomStage(s); }, false},
        {"a save begun and not finished",
         [](EditorState& s, const std::string& path) { nameStageFile(s, path); }, false},
        {"recovered",
         [](EditorState& s, const std::string&) {
             RecoveryCopy copy;
             copy.stageFolder = s.stageFolder;
             copy.fileName = s.fileName;
             copy.hasStageFile = true;
             takeRecoveredStage(s, copy, {});
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder folder("session_test");
        const std::string path = folder.path() + "/s.LVX";
        EditorState s;
        EXPECT_FALSE(stageFileUnchanged(s));
        nameStageFile(s, path);
        markSaved(s, writeStageFile(path, patternedGrid(1), {}, std::nullopt).file);
        row.after(s, path);
        EXPECT_EQ(stageFileUnchanged(s), row.unchanged);
    }
}

}  // namespace
}  // namespace quorl
