#pragma once

#include <QString>
#include <iterator>

#include "edit/placement.h"

namespace quorl {

// The captions of the window's indicator boxes, in the order of kPlacementRules, as the sources
// of their translations.
inline constexpr const char* kIndicatorCaptions[std::size(kPlacementRules)] = {
    QT_TRANSLATE_NOOP("quorl::Placement", "入口"), QT_TRANSLATE_NOOP("quorl::Placement", "出口"),
    QT_TRANSLATE_NOOP("quorl::Placement", "カギ")};

// An indicator's caption in the window's language.
QString indicatorCaption(const char* caption);

// What the placement check says of a stage, in the indicators' words: each rule broken and how
// often the field holds its part, or that every part is there once.
QString placementVerdict(const PlacementCounts& counts);

}  // namespace quorl
