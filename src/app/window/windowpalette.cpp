#include "app/window/windowpalette.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "app/interfacelanguage.h"
#include "view/palettelabels.h"

namespace quorl {
namespace {

// As the art writes them, in the order of kLabelledPaletteCodes.
constexpr const char* kLabels[] = {
    QT_TRANSLATE_NOOP("quorl::Palette", "入り口"), QT_TRANSLATE_NOOP("quorl::Palette", "通常壁"),
    QT_TRANSLATE_NOOP("quorl::Palette", "出口壁"), QT_TRANSLATE_NOOP("quorl::Palette", "カギ壁")};

}  // namespace

QImage paletteInTheWindowsLanguage(const TileArt& art) {
    if (!windowSpeaksEnglish()) return art.palette;
    std::array<QString, std::size(kLabels)> labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i] = QCoreApplication::translate("quorl::Palette", kLabels[i]);
    }
    return paletteLabelledIn(art, labels, QGuiApplication::font());
}

}  // namespace quorl
