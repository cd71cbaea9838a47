#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "stage/cellgrid.h"

namespace quorl {

class SheetPages;

// Half the picture's size on each side: eight columns of it are about as wide as a forum's page.
constexpr int kDefaultSheetSize = 180;
constexpr int kDefaultSheetColumns = 8;
// Below this a name's label is too narrow to read.
constexpr int kSmallestSheetSize = 32;
// The sheet is drawn a row of tiles at a time, at four bytes a pixel: a row may take 160 MB at
// most, so a sheet is made in a bounded amount of memory whatever its columns and pack.
constexpr long long kMostRowPixels = 40'000'000;
// The first reading of the pack keeps the cells of this many stages, 8 MB of them, so that their
// files are not opened again to be drawn; the stages past them are read again as their tiles are.
constexpr std::size_t kMostKeptSheetStages = (8u << 20) / sizeof(CellGrid);

struct SheetOptions {
    int columns = kDefaultSheetColumns;
    int maxSide = kDefaultSheetSize;  // of each stage's picture, as render --size
    std::size_t keptStages = kMostKeptSheetStages;
};

// "12 stages; 3 break a placement rule", and "; 1 cannot be read" when one could not.
std::string sheetCaption(int stages, int broken, int unreadable);

// `sheet PATH... -o OUT`: a PNG of the whole pack, its stages in check's order in a grid, each
// drawn as render draws it, scaled down to fit maxSide and named below; a stage that breaks a
// placement rule is framed, and one that cannot be read is a crossed-out tile, named on err. The
// caption above says how many of each. A sheet taller than SheetLayout::kMostPageHeight goes on
// over further pages beside OUT (see PngSheetPages). Returns the exit status: 0, or 2 when a
// stage could not be read, a row of tiles would be more than kMostRowPixels, or a page could not
// be written. Needs a QGuiApplication, for the fonts.
int makeSheet(const std::vector<std::string>& paths, const std::string& output,
              const SheetOptions& options, std::ostream& err);

// The same sheet, its pages handed to `pages` as they are drawn.
int drawSheet(const std::vector<std::string>& paths, const SheetOptions& options, SheetPages& pages,
              std::ostream& err);

}  // namespace quorl
