#pragma once

#include <string>

namespace quorl {

// The editor's folder among the user's state that outlives a run: $XDG_STATE_HOME/quorl-editor/,
// or ~/.local/state/quorl-editor/ where that is unset or not an absolute path, as the base
// directory rules ask; %LOCALAPPDATA%\quorl-editor\ on Windows. Ends in '/'; empty when not even
// a home folder is known.
std::string editorStateFolder();

}  // namespace quorl
