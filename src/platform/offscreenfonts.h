#pragma once

namespace quorl {

// Before a QGuiApplication on Qt's offscreen platform is made: lets it find the system's fonts.
// Here it asks the system's own font configuration; on Windows it reads only the font files of
// one folder, which is Qt's own unless named, and a static build has none beside it.
void findSystemFontsOffscreen();

}  // namespace quorl
