#pragma once

#include <QImage>

namespace quorl::artgen {

// A walled little stage with the character and the key; image4 and the app icon share it.
QImage emblem(int size);

}  // namespace quorl::artgen
