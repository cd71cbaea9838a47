#pragma once

#include <QString>
#include <string>

namespace quorl {

// A path between the editor's bytes and Qt's text: the file system's encoding here, UTF-8 on
// Windows.
QString qtPath(const std::string& path);
std::string pathFromQt(const QString& path);
// A path as a message shows it to the user: as it is here, and on Windows with '\' between names
// as Windows writes them (the editor's paths keep '/' there too).
QString shownPath(const QString& path);

}  // namespace quorl
