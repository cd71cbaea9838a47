#pragma once

#include <string>
#include <string_view>

namespace quorl {

// Windows takes paths and texts as UTF-16; the editor keeps them as UTF-8 with '/' between names.

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

// A path as Windows' file calls take it: as it stands where it is short, and where it is longer
// than the shortest limit of those calls (a new folder's 247 characters; the others take 259),
// in the long form "\\?\C:\..." or "\\?\UNC\server\...", which knows no limit but takes
// only whole paths with '\' between names.
std::wstring widePath(std::string_view path);

// A path as Windows gives it, with '/' for each '\'.
std::string pathFromWindows(std::wstring_view wide);

}  // namespace quorl
