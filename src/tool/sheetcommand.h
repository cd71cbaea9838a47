#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quorl {

// Half the picture's size on each side: a pack of a thousand stages fits well under the cap below,
// and eight columns of it are about as wide as a forum's page.
constexpr int kDefaultSheetSize = 180;
constexpr int kDefaultSheetColumns = 8;
// Below this a name's label is too narrow to read.
constexpr int kSmallestSheetSize = 32;
// The sheet is held whole while its PNG is made, at three bytes a pixel: 120 MB at most, so a
// sheet is made in a bounded amount of memory whatever the pack.
constexpr long long kMostSheetPixels = 40'000'000;

struct SheetOptions {
    int columns = kDefaultSheetColumns;
    int maxSide = kDefaultSheetSize;  // of each stage's picture, as render --size
};

// "12 stages; 3 break a placement rule", and "; 1 cannot be read" when one could not.
std::string sheetCaption(int stages, int broken, int unreadable);

// `sheet PATH... -o OUT`: a PNG of the whole pack, its stages in check's order in a grid, each
// drawn as render draws it, scaled down to fit maxSide and named below; a stage that breaks a
// placement rule is framed, and one that cannot be read is a crossed-out tile, named on err. The
// caption above says how many of each. Returns the exit status: 0, or 2 when a stage could not be
// read, the sheet would be bigger than kMostSheetPixels, or OUT could not be written.
// Needs a QGuiApplication, for the fonts.
int makeSheet(const std::vector<std::string>& paths, const std::string& output,
              const SheetOptions& options, std::ostream& err);

}  // namespace quorl
