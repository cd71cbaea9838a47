#pragma once

#include <QString>
#include <string>

namespace quorl {

// The most characters of an author name the name box shows. The box lays out and repaints its
// whole text at each blink of its cursor, so a name of a megabyte would hold the window up.
constexpr qsizetype kNameBoxLength = 1000;

// What the name box shows for an author name read from a file (code page 932 bytes): the name
// itself, or for a longer one its first kNameBoxLength characters and "…". Only the beginning of
// a long name is decoded.
QString nameBoxText(const std::string& cp932Name);

}  // namespace quorl
