#pragma once

#include <QImage>
#include <QPixmap>

namespace quorl {

// A picture built into the program (a ":/" resource): its pixels themselves, in the format its name
// ends in (".argb32" or ".rgb32", view/rawpicture.h), taken where they lie in the program, so that
// a start neither decodes nor copies them, nor asks the system's image plugins to read them. A
// null picture for any other resource.
QImage builtInImage(const char* path);
QPixmap builtInPixmap(const char* path);

}  // namespace quorl
