#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quorl {

// How far the look for a game installed under Wine goes: a few milliseconds at most, however big
// the prefix. A fresh prefix of Debian 12's Wine holds some 900 names down to that depth.
struct WineSearchLimits {
    int depth = 4;                // folders below drive_c
    std::size_t entries = 5'000;  // names read, over all folders
};

// The folder (ending in '/') in the Wine prefix's drive_c that holds the game as findGame finds
// it, where its installer put it, when one holds a QUORL.EXE (any case) that is a regular file.
// Shallower folders first, each level in name order, since installers put programs near the top
// (Program Files); links are never followed, so nothing outside the prefix is read and no link can
// loop. None when the limits are reached first.
std::optional<std::string> findGameUnderWine(const std::string& winePrefix,
                                             const WineSearchLimits& limits = {});

}  // namespace quorl
