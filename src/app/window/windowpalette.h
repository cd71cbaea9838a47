#pragma once

#include <QImage>

#include "view/tileart.h"

namespace quorl {

// The part palette as the window shows it: the art itself, pixel for pixel, in Japanese, and in
// another language the art with its tiles' labels written in that language.
QImage paletteInTheWindowsLanguage(const TileArt& art);

}  // namespace quorl
