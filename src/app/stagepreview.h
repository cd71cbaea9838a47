#pragma once

#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "app/imageview.h"

namespace quorl {

// The pane beside the file list of the dialogs that pick a stage: the highlighted stage's picture
// as Make BMP draws it, at its real size, and under it its difficulty, its author's name as the
// name box shows it and the placement check's verdict. A file that cannot be read shows the load's
// error text instead.
class StagePreview : public QWidget {
    Q_OBJECT
  public:
    explicit StagePreview(QWidget* parent = nullptr);

    // The stage of the file at path; a replay file's stage is the stage file beside it. A folder,
    // or no path, shows nothing.
    void showFile(const QString& path);

    const QImage& picture() const { return mPicture; }
    QString difficulty() const { return mDifficulty->text(); }
    QString authorName() const { return mAuthor->text(); }
    QString verdict() const { return mVerdict->text(); }

  private:
    void showNothing();

    QImage mPicture;
    ImageView* mView;
    QLabel* mDifficulty;
    QLineEdit* mAuthor;
    QLabel* mVerdict;
};

// Puts a preview beside the dialog's file list, following its highlight.
StagePreview* addStagePreview(QFileDialog& dialog);

}  // namespace quorl
