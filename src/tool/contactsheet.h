#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <string_view>

#include "tool/sheetlayout.h"

namespace quorl {

// A file name's bytes as a tile's label: as the tool's text output shows them, a control byte
// and a backslash as \xHH, and so is a byte that is not UTF-8, which a picture cannot show.
QString labelText(std::string_view name);

// The face of the tiles' names. Needs a QGuiApplication.
QFont sheetLabelFont();

// One row of a contact sheet's tiles, drawn stage by stage and then written out, so that only one
// stage's picture and one row of the sheet are held at a time, whatever the pack. Its pixels are
// Format_RGB32, the pictures' own format, so that each is drawn in without a conversion. Needs a
// QGuiApplication, for the fonts.
class ContactSheetRow {
  public:
    // The stages' pictures are scaled to fit maxSide, as the layout's are.
    ContactSheetRow(const SheetLayout& layout, int maxSide);

    // The background alone, for the next row.
    void clear();
    // The stage's picture (of Format_RGB32, at full size) scaled into its tile, with its label
    // below it and, when it breaks a placement rule, a frame around it.
    void addStage(int column, const QString& label, const QImage& picture, bool broken);
    // A stage that could not be read: an empty tile, crossed out and framed, with its label.
    void addUnreadable(int column, const QString& label);

    const QImage& image() const { return mImage; }

    static constexpr QRgb kBackground = 0xFF303030;
    static constexpr QRgb kMark = 0xFFE02020;   // the frame of a stage that breaks a rule
    static constexpr QRgb kEmpty = 0xFF5A5A5A;  // the tile of a stage that could not be read
    static constexpr int kFrameWidth = 3;       // outside the picture, in the gap around it

  private:
    void drawFrame(QPainter& painter, int column);
    void drawLabel(QPainter& painter, int column, const QString& label);

    SheetLayout mLayout;
    int mMaxSide;
    QImage mImage;
    QFont mLabelFont;
};

// Rows of the sheet's background across its width: the gap below a page's last row.
QImage sheetBand(const SheetLayout& layout, int height);
// The band above the first page's rows, the caption in it.
QImage captionBand(const SheetLayout& layout, const QString& caption);

}  // namespace quorl
