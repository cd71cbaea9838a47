#pragma once

#include <string>

namespace quorl {

enum class MessageKind { problem, news };

// Tells the user what a window program has to say outside its windows: `line` goes to standard
// error (a problem) or standard output (news), as a command line shows it. On Windows a window
// program's output reaches no one unless it was sent somewhere: there `shown` appears in a
// message box titled `title`, over the program's active window where one is open.
void tellUser(const std::string& line, const std::string& shown, const std::string& title,
              MessageKind kind);

}  // namespace quorl
