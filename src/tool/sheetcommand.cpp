#include "tool/sheetcommand.h"

#include <algorithm>
#include <cstdint>

#include "edit/placement.h"
#include "platform/ioerror.h"
#include "tool/contactsheet.h"
#include "tool/exitstatus.h"
#include "tool/extension.h"
#include "tool/packreader.h"
#include "tool/sheetlabels.h"
#include "tool/sheetlayout.h"
#include "tool/sheetpages.h"
#include "tool/stagepack.h"
#include "view/mapview.h"

namespace quorl {
namespace {

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

std::string_view fileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool breaksARule(const CellGrid& cells) {
    return !brokenPlacementRules(countPlacements(cells)).empty();
}

// Each stage as first read, before anything is drawn, so that the caption above the first row
// counts the whole pack; a byte a stage, so that a pack of any size is told in little memory. The
// first stages' cells are kept too, up to a bound, so that drawing them needs no second reading.
struct PackTally {
    enum class Stage : std::uint8_t { holds, breaks, unreadable };
    std::vector<Stage> stages;
    std::vector<CellGrid> kept;  // of the first stages; an unreadable one's are left empty
    int broken = 0;
    int unreadable = 0;
};

PackTally tallyPack(const std::vector<PackEntry>& pack, std::size_t keptStages, std::ostream& err) {
    PackTally tally;
    tally.stages.reserve(pack.size());
    tally.kept.reserve(std::min(pack.size(), keptStages));
    for (const PackEntry& entry : pack) {
        // The pictures need the cells alone: none of an author name is read.
        const PackStage read = readPackEntry(entry, 0);
        if (!read.stage) {
            reportFailure(err, entry.path, read.error);
            tally.stages.push_back(PackTally::Stage::unreadable);
            ++tally.unreadable;
        } else if (breaksARule(read.stage->cells)) {
            tally.stages.push_back(PackTally::Stage::breaks);
            ++tally.broken;
        } else {
            tally.stages.push_back(PackTally::Stage::holds);
        }
        if (tally.kept.size() < keptStages) {
            tally.kept.push_back(read.stage ? read.stage->cells : CellGrid{});
        }
    }
    return tally;
}

// Draws the pack's tiles a row at a time, from the cells the tally kept, or reading a stage again
// as its tile is drawn.
class TileRows {
  public:
    TileRows(const std::vector<PackEntry>& pack, const PackTally& tally, const SheetLayout& layout,
             int maxSide, std::ostream& err)
        : mPack(pack),
          mTally(tally),
          mLayout(layout),
          mErr(err),
          mRow(layout, maxSide),
          mView(TileArt::sharedForScreen()) {
        std::vector<std::string_view> names;
        names.reserve(pack.size());
        for (const PackEntry& entry : pack) names.push_back(fileNameOf(entry.path));
        mLabels = sheetLabels(names, QFontMetrics(sheetLabelFont()), layout.picture.width());
    }

    // The next row of tiles.
    const QImage& next() {
        mRow.clear();
        for (int column = 0; column < mLayout.columns && mNext < mPack.size(); ++column, ++mNext) {
            drawTile(column, mNext);
        }
        return mRow.image();
    }

    // Whether a stage read at first could not be read when its tile was drawn.
    bool failedLater() const { return mFailedLater; }

  private:
    void drawTile(int column, std::size_t stage) {
        const QString& label = mLabels[stage];
        const PackTally::Stage first = mTally.stages[stage];
        if (first == PackTally::Stage::unreadable) {
            mRow.addUnreadable(column, label);
            return;
        }
        if (stage < mTally.kept.size()) {
            drawStage(column, label, mTally.kept[stage], first == PackTally::Stage::breaks);
            return;
        }
        const PackStage read = readPackEntry(mPack[stage], 0);
        if (!read.stage) {
            reportFailure(mErr, mPack[stage].path, read.error);
            mFailedLater = true;
            mRow.addUnreadable(column, label);
            return;
        }
        drawStage(column, label, read.stage->cells, breaksARule(read.stage->cells));
    }

    void drawStage(int column, const QString& label, const CellGrid& cells, bool broken) {
        // One view for the whole pack, drawn over for each stage, in 32 bits a pixel: the format
        // Qt scales without converting it first.
        mView.redraw(cells);
        mRow.addStage(column, label, mView.image(), broken);
    }

    const std::vector<PackEntry>& mPack;
    const PackTally& mTally;
    const SheetLayout& mLayout;
    std::ostream& mErr;
    std::vector<QString> mLabels;
    ContactSheetRow mRow;
    MapView mView;
    std::size_t mNext = 0;
    bool mFailedLater = false;
};

}  // namespace

std::string sheetCaption(int stages, int broken, int unreadable) {
    std::string caption = counted(stages, "stage", "stages") + "; " +
                          counted(broken, "breaks", "break") + " a placement rule";
    if (unreadable > 0) caption += "; " + std::to_string(unreadable) + " cannot be read";
    return caption;
}

int makeSheet(const std::vector<std::string>& paths, const std::string& output,
              const SheetOptions& options, std::ostream& err) {
    if (!hasExtensionIgnoringCase(output, PngSheetPages::kExtension)) {
        reportFailure(err, output, "the sheet is written as a PNG picture; name it .png");
        return kExitFailed;
    }
    PngSheetPages pages(output);
    return drawSheet(paths, options, pages, err);
}

int drawSheet(const std::vector<std::string>& paths, const SheetOptions& options, SheetPages& pages,
              std::ostream& err) {
    const std::vector<PackEntry> pack = stagePack(paths);
    const SheetLayout layout = sheetLayout(int(pack.size()), options.columns, options.maxSide);
    if (layout.rowPixels() > kMostRowPixels) {
        reportFailure(err, pages.nameOf(1),
                      "a row of the sheet would be " + std::to_string(layout.width()) + " x " +
                          std::to_string(layout.rowHeight()) + " pixels, more than " +
                          std::to_string(kMostRowPixels) +
                          "; give fewer --columns, or a smaller --size");
        return kExitFailed;
    }
    const PackTally tally = tallyPack(pack, options.keptStages, err);
    const QString caption =
        QString::fromStdString(sheetCaption(int(pack.size()), tally.broken, tally.unreadable));
    TileRows tiles(pack, tally, layout, options.maxSide, err);
    const QImage bottomGap = sheetBand(layout, SheetLayout::kGap);
    for (int page = 1; page <= layout.pages(); ++page) {
        try {
            pages.make(page, int(layout.width()), layout.pageHeight(page),
                       [&](const SheetPages::PutRows& put) {
                           if (page == 1) put(captionBand(layout, caption));
                           for (int row = 0; row < layout.rowsOn(page); ++row) put(tiles.next());
                           put(bottomGap);
                       });
        } catch (const IoError& error) {
            reportFailure(err, pages.nameOf(page), error.english());
            return kExitFailed;
        }
    }
    return tally.unreadable > 0 || tiles.failedLater() ? kExitFailed : kExitAllHold;
}

}  // namespace quorl
