#pragma once

#include <QString>
#include <string>

namespace quorl {

// The toolkit-free parts of the editor (the stage files, the file system, the game's start) say
// what went wrong in Japanese; the window shows each such text in its own language. A text of no
// other language, or one they do not say, is shown as it is.
QString shownText(const std::string& coreText);

}  // namespace quorl
