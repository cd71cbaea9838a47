#pragma once

#include <QFontMetrics>
#include <QString>
#include <string_view>
#include <vector>

namespace quorl {

// Each stage's name as its tile shows it (see labelText) in `width` pixels of `metrics`: whole
// when it fits; else without its extension; else the end of that stem after "…", as much of it
// as fits, since a pack's names mostly differ at their end (ST0001 ... ST0420). A shortened label
// is never one that another stage of the pack shows too: where two would meet, both keep more of
// their end, past the width if they must, up to their whole names.
std::vector<QString> sheetLabels(const std::vector<std::string_view>& names,
                                 const QFontMetrics& metrics, int width);

}  // namespace quorl
