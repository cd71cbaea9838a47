#pragma once

namespace quorl {

// Makes standard output and error take the program's UTF-8 bytes as they are: here they do
// already; on Windows the console is told the code page, and no "\n" becomes "\r\n". Call it
// once at the start of a program that writes text.
void writeUtf8Output();

}  // namespace quorl
