#pragma once

#include <array>

namespace quorl {

// The six difficulties by item index, as the window's radio group and the stage file number them.
constexpr std::array<const char*, 6> kDifficultyNames = {"Tiny", "Easy",  "Normal",
                                                         "Hard", "Super", "Hyper"};

}  // namespace quorl
