#include "app/window/placementverdict.h"

#include <QCoreApplication>
#include <QStringList>

namespace quorl {
namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("quorl::Placement", text);
}

}  // namespace

QString indicatorCaption(const char* caption) {
    return translated(caption);
}

QString placementVerdict(const PlacementCounts& counts) {
    const PlacementTicks ticks = placementTicks(counts);
    QString broken;
    QStringList all;
    for (std::size_t i = 0; i < std::size(kPlacementRules); ++i) {
        const PlacementRule& rule = kPlacementRules[i];
        const QString caption = indicatorCaption(kIndicatorCaptions[i]);
        all << caption;
        if (ticks.*rule.holds) continue;
        const int found = counts.*rule.count;
        broken +=
            found == 0
                ? translated(QT_TRANSLATE_NOOP("quorl::Placement", "%1がありません。")).arg(caption)
                : translated(QT_TRANSLATE_NOOP("quorl::Placement", "%1が%2個あります。"))
                      .arg(caption)
                      .arg(found);
    }
    if (!broken.isEmpty()) return broken;
    return translated(QT_TRANSLATE_NOOP("quorl::Placement", "%1は一つずつです。"))
        .arg(all.join(translated(QT_TRANSLATE_NOOP("quorl::Placement", "・"))));
}

}  // namespace quorl
