#pragma once

#include <QImage>
#include <QPixmap>

namespace quorl {

// A picture built into the program (a ":/" resource), read as the format its name ends in: a BMP,
// or the pixels themselves (".argb32", view/rawpicture.h). Left to guess, Qt would load every
// image plugin of the system to ask each whether it reads the file, at every start; the built-in
// pictures need none of them.
QImage builtInImage(const char* path);
QPixmap builtInPixmap(const char* path);

}  // namespace quorl
