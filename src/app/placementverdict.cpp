#include "app/placementverdict.h"

#include <QStringList>

namespace quorl {

QString placementVerdict(const PlacementCounts& counts) {
    const PlacementTicks ticks = placementTicks(counts);
    QString broken;
    QStringList all;
    for (std::size_t i = 0; i < std::size(kPlacementRules); ++i) {
        const PlacementRule& rule = kPlacementRules[i];
        const QString caption = QString::fromUtf8(kIndicatorCaptions[i]);
        all << caption;
        if (ticks.*rule.holds) continue;
        const int found = counts.*rule.count;
        broken += found == 0 ? QStringLiteral("%1がありません。").arg(caption)
                             : QStringLiteral("%1が%2個あります。").arg(caption).arg(found);
    }
    return broken.isEmpty() ? all.join(QStringLiteral("・")) + QStringLiteral("は一つずつです。")
                            : broken;
}

}  // namespace quorl
