#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <string_view>

#include "export/pngrowwriter.h"

namespace quorl {

// Where a contact sheet's pages go as they are drawn: each page's rows of pixels, handed on band
// by band from the top, in Format_RGB32 across the sheet's width.
class SheetPages {
  public:
    using PutRows = std::function<void(const QImage& band)>;
    using DrawPage = std::function<void(const PutRows& put)>;

    virtual ~SheetPages() = default;

    // Page `page` (the first is 1) of width x height pixels, whose rows `draw` puts, every one of
    // them, in order. IoError when the page could not be written.
    virtual void make(int page, int width, int height, const DrawPage& draw) = 0;
    // How the page is named to the user.
    virtual std::string nameOf(int page) const = 0;
};

// PNG files: the first at the path given, which ends in ".png" in any case (OUT.png), the others
// beside it as OUT-2.png, OUT-3.png ..., each written atomically.
class PngSheetPages : public SheetPages {
  public:
    static constexpr std::string_view kExtension = ".png";

    explicit PngSheetPages(std::string firstPath) : mFirstPath(std::move(firstPath)) {}

    void make(int page, int width, int height, const DrawPage& draw) override;
    std::string nameOf(int page) const override;

  private:
    std::string mFirstPath;
    PngCompression mCompression;
};

}  // namespace quorl
