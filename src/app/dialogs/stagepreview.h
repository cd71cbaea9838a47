#pragma once

#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <optional>
#include <string>

#include "app/widgets/elidedlabel.h"
#include "app/widgets/imageview.h"
#include "edit/placement.h"
#include "stage/stagefile.h"
#include "view/mapview.h"

namespace quorl {

// The pane beside the file list of the dialogs that pick a stage: the highlighted stage's picture
// as Make BMP draws it, at its real size, and under it its difficulty, its author's name as the
// name box shows it (shortened with "…" where the pane is narrower) and the placement check's
// verdict. A file that cannot be read shows the load's error text instead. The picture is never
// covered: the texts under it have fixed heights, so the pane's minimum, which the dialog's
// minimum takes in, holds them all.
class StagePreview : public QWidget {
    Q_OBJECT
  public:
    explicit StagePreview(QWidget* parent = nullptr);

    // The stage of the file at path; a replay file's stage is the stage file beside it. A folder,
    // or no path, shows nothing.
    void showFile(const QString& path);

    const QImage& picture() const { return mMap.image(); }
    QString difficulty() const { return mDifficulty->text(); }
    QString authorName() const { return mAuthor->text(); }
    QString shownAuthorName() const { return mAuthor->shownText(); }
    QString verdict() const { return mVerdict->text(); }

    // The verdict's lines the pane makes room for; the longest verdict takes two.
    static constexpr int kVerdictLines = 3;

  private:
    void blankPicture();
    void showNothing();
    void showStage(const LoadedStage& stage);

    // One drawing for the pane, drawn again for each file shown, straight in the screen's pixel
    // format: nothing is converted for a move of the highlight.
    MapView mMap;
    // What the pane shows of the last stage, so that the next one redraws only the cells that
    // differ and makes only the texts that differ; nullopt while the picture is blank.
    struct Shown {
        CellGrid cells;
        // The name's bytes as read: its shown text follows from them alone, since a name goes on
        // past them only when they are more than the box shows.
        std::optional<std::string> name;
        PlacementCounts counts;
    };
    std::optional<Shown> mShown;
    ImageView* mView;
    ElidedLabel* mDifficulty;
    ElidedLabel* mAuthor;
    QLabel* mVerdict;
};

// Puts a preview beside the dialog's file list, following its highlight.
StagePreview* addStagePreview(QFileDialog& dialog);

}  // namespace quorl
