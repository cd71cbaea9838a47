#pragma once

#include <QString>
#include <iterator>

#include "edit/placement.h"

namespace quorl {

// The captions of the window's indicator boxes, in the order of kPlacementRules.
inline constexpr const char* kIndicatorCaptions[std::size(kPlacementRules)] = {"入口", "出口",
                                                                               "カギ"};

// What the placement check says of a stage, in the indicators' words: each rule broken and how
// often the field holds its part, or that every part is there once.
QString placementVerdict(const PlacementCounts& counts);

}  // namespace quorl
