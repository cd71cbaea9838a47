#pragma once

#include <string>

namespace quorl {

// The running executable's full path as the system records it, as bytes: a folder name need not
// be valid UTF-8. Empty when the system cannot say.
std::string executablePath();

// The folder of the running executable, always ending in '/': where the game is looked for and
// the first stage folder.
std::string programFolderFromExecutable(const std::string& executablePath);

// The working folder, ending in '/'; "./" when it has no name any more.
std::string workingFolder();

// The stage folder the editor starts in. The dialogs and the name label take paths as text, so a
// program folder whose name is not valid UTF-8 gives way to the working folder.
std::string firstStageFolder(const std::string& programFolder, const std::string& workingFolder);

// A first stage folder that the user may not write (an installed editor's /usr/bin/) gives way to
// the home folder: nothing could be saved where the dialogs would start.
std::string writableOrHome(const std::string& folder, const std::string& homeFolder);

// Where the stage dialogs start when no folder is remembered and no game folder is in use, given
// the folder beside the editor (firstStageFolder's) and whether the game is there too: beside the
// editor or the home folder, as fits where this system keeps the editor.
std::string unnamedStageFolder(const std::string& besideTheEditor, bool gameBeside,
                               const std::string& homeFolder);

// The user's home folder, ending in '/'.
std::string homeFolder();

// The folder with a '/' at its end where it has none; "/" for an empty one.
std::string withSeparator(std::string folder);

}  // namespace quorl
