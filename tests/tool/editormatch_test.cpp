// The tool against the editor itself: a freshly started window loads the same file, and what it
// then saves or exports is what upgrade and render write.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <sstream>

#include "../support/scratchfolder.h"
#include "../support/scripteddialogs.h"
#include "app/window/mainwindow.h"
#include "stage/partcodes.h"
#include "stagefixtures.h"
#include "tool/rendercommand.h"
#include "tool/upgradecommand.h"

namespace quorl {
namespace {

struct StageCase {
    const char* name;
    Bytes file;
};

// Each layout, with cells that differ everywhere, placeholder and tile-less codes, and the
// attributes a current file can carry.
std::vector<StageCase> stageCases() {
    CellGrid varied;
    for (int i = 0; i < kGridCells; ++i) varied.bytes()[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return {
        {"legacy 247", legacyFile(247, 1)},
        {"legacy 266", legacyFile(266, 2)},
        {"legacy 280", legacyFile(280, 3)},
        {"current, centred, Hyper", stageFile(varied, {true, 5, "abc"})},
        {"current, a name that does not decode", stageFile(CellGrid{}, {false, 0, "\x82\x80\xFF"})},
        {"current, empty name", stageFile(cellsWith({{0, 0, part::kEntrance}}), {false, 2, ""})},
    };
}

class EditorMatch : public ::testing::Test {
  protected:
    // A window as the editor starts, with the stage loaded through its own load code.
    std::unique_ptr<TMEdit> editorWith(const std::string& stagePath) {
        auto window = std::make_unique<TMEdit>(mFolder.path() + "/", mDialogs);
        window->LoadStageFile(QString::fromStdString(stagePath));
        return window;
    }

    std::string path(const std::string& name) const { return mFolder.path() + "/" + name; }

    ScratchFolder mFolder{"quorl-editormatch"};
    ScriptedDialogs mDialogs;
};

TEST_F(EditorMatch, UpgradeWritesWhatTheEditorSavesAfterLoading) {
    int round = 0;
    for (const StageCase& c : stageCases()) {
        SCOPED_TRACE(c.name);
        const std::string source = path("in" + std::to_string(round) + ".LVX");
        const std::string saved = path("saved" + std::to_string(round) + ".LVX");
        const std::string upgraded = path("up" + std::to_string(round) + ".LVX");
        ++round;
        writeBytes(source, c.file);

        const auto window = editorWith(source);
        mDialogs.files = {QString::fromStdString(saved)};
        ASSERT_TRUE(window->SaveStage());

        std::ostringstream err;
        EXPECT_EQ(upgradeStage(source, upgraded, err), 0);
        EXPECT_EQ(err.str(), "");
        EXPECT_EQ(readBytes(upgraded), readBytes(saved));
        EXPECT_EQ(readBytes(source), c.file);
    }
}

TEST_F(EditorMatch, RenderWritesTheEditorsExportAfterLoading) {
    int round = 0;
    for (const StageCase& c : stageCases()) {
        SCOPED_TRACE(c.name);
        const std::string stem = path("in" + std::to_string(round++));
        writeBytes(stem + ".LVX", c.file);
        const auto window = std::make_unique<TMEdit>(mFolder.path() + "/", mDialogs);
        mDialogs.files = {QString::fromStdString(stem + ".LVX")};
        window->LoadClick();
        window->BitBtn1Click();
        const Bytes exported = readBytes(stem + ".BMP");
        ASSERT_FALSE(exported.empty());

        std::ostringstream err;
        ASSERT_EQ(renderStage(stem + ".LVX", path("out.bmp"), err), 0);
        EXPECT_EQ(readBytes(path("out.bmp")), exported);  // header and pixels, byte for byte

        ASSERT_EQ(renderStage(stem + ".LVX", path("out.PNG"), err), 0);
        const QImage png(QString::fromStdString(path("out.PNG")), "PNG");
        EXPECT_EQ(png.convertToFormat(window->mapView().image().format()),
                  window->mapView().image());
        EXPECT_EQ(err.str(), "");
    }
}

}  // namespace
}  // namespace quorl
