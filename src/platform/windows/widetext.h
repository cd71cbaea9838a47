#pragma once

#include <string>
#include <string_view>

namespace quorl {

// Windows takes paths and texts as UTF-16; the editor keeps them as UTF-8 with '/' between names.

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

// A path as Windows gives it, with '/' for each '\'.
std::string pathFromWindows(std::wstring_view wide);

}  // namespace quorl
