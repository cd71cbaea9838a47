#pragma once

#include <string>
#include <vector>

#include "edit/blocks.h"
#include "edit/mouseactivity.h"

namespace quorl {

struct PaintedTile {
    FieldCell cell;
    int tileColumn, tileRow;
    bool operator==(const PaintedTile&) const = default;
};

class RecordingPainter : public MapPainter {
  public:
    void paintTile(FieldCell cell, int tileColumn, int tileRow) override {
        tiles.push_back({cell, tileColumn, tileRow});
    }
    std::vector<PaintedTile> tiles;
};

// Writes what it is asked into the log, and counts every use of the pictures that would draw
// from released ones or take new ones over those still held.
class RecordingPictures : public BlockPictures {
  public:
    explicit RecordingPictures(std::vector<std::string>& log) : mLog(log) {}

    void takePictures() override {
        if (held) ++misuses;
        held = true;
        mLog.push_back("take");
    }
    void releasePictures() override {
        held = false;
        mLog.push_back("release");
    }
    void showSelectionFrame(CellBox b) override { showFrame("white ", b); }
    void showPastePreview(CellBox b, const CopyBuffer& block) override {
        showFrame("cyan ", b);
        previewed = block;
    }
    void showClean() override {
        if (!held) ++misuses;
        mLog.push_back("clean");
    }

    bool held = false;
    int misuses = 0;
    CopyBuffer previewed{};  // the block the last paste preview was handed

  private:
    void showFrame(const char* colour, CellBox b) {
        if (!held) ++misuses;
        mLog.push_back(colour + std::to_string(b.column) + "," + std::to_string(b.row) + " " +
                       std::to_string(b.width) + "x" + std::to_string(b.height));
    }

    std::vector<std::string>& mLog;
};

class RecordingWindow : public BlockWindow {
  public:
    explicit RecordingWindow(std::vector<std::string>& log) : mLog(log) {}

    void RedrawMapView() override { mLog.push_back("redraw"); }
    void showCurrentPart() override { mLog.push_back("part"); }
    void showPasteButton(bool armed) override {
        buttonArmed = armed;
        mLog.push_back(armed ? "button armed" : "button on");
    }

    bool buttonArmed = false;

  private:
    std::vector<std::string>& mLog;
};

// One editing session with the real blocks and dispatch; the ports only record.
struct BlockDesk {
    EditorState s;
    std::vector<std::string> log;
    RecordingPainter painter;
    RecordingPictures pictures{log};
    RecordingWindow window{log};
    Blocks blocks{s, pictures, window};
    MouseActivity mouse{s, painter, blocks};

    // A right drag from one pixel to another, released there.
    void select(int fromX, int fromY, int toX, int toY) {
        mouse.press(kRightButton, fromX, fromY);
        mouse.move(kRightButton, toX, toY);
        mouse.release(0, toX, toY);
    }
};

}  // namespace quorl
