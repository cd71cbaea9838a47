#pragma once

#include <string>
#include <string_view>

namespace quorl {

// Bytes as the tool prints them in its text output: a control byte (a newline or an escape, say)
// would start a fake report line or drive the terminal, so each one becomes \xHH, and so does a
// backslash, so that the bytes can always be told back from the text. Every other byte, one that
// is not UTF-8 included, stays as it is.
std::string terminalText(std::string_view bytes);

// Appends the escape \xHH of one byte, in upper-case hex.
void appendByteEscape(std::string& out, unsigned char byte);

bool isControlByte(unsigned char byte);

}  // namespace quorl
