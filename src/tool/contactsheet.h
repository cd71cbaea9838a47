#pragma once

#include <QImage>
#include <QString>
#include <string_view>

#include "tool/sheetlayout.h"

namespace quorl {

// A file name's bytes as a tile's label: as the tool's text output shows them, a control byte
// and a backslash as \xHH, and so is a byte that is not UTF-8, which a picture cannot show.
QString labelText(std::string_view name);

// A contact sheet being drawn, tile by tile, so that only one stage's picture is held at a time.
// Needs a QGuiApplication, for the fonts.
class ContactSheet {
  public:
    explicit ContactSheet(const SheetLayout& layout);

    // The stage's picture in its tile, at the layout's picture size, with its name below it and,
    // when it breaks a placement rule, a frame around it.
    void addStage(int index, std::string_view name, const QImage& picture, bool broken);
    // A stage that could not be read: an empty tile, crossed out and framed, with its name.
    void addUnreadable(int index, std::string_view name);
    void setCaption(const QString& caption);

    const QImage& image() const { return mImage; }

    static constexpr QRgb kBackground = 0xFF303030;
    static constexpr QRgb kMark = 0xFFE02020;   // the frame of a stage that breaks a rule
    static constexpr QRgb kEmpty = 0xFF5A5A5A;  // the tile of a stage that could not be read
    static constexpr int kFrameWidth = 3;       // outside the picture, in the gap around it

  private:
    void drawFrame(int index);
    void drawLabel(int index, std::string_view name);

    SheetLayout mLayout;
    QImage mImage;
};

}  // namespace quorl
