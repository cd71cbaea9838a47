#pragma once

#include <QSettings>

namespace quorl {

// The user's settings of the editor, in the file each system keeps them in:
// $XDG_CONFIG_HOME/quorl-editor/quorl-editor.conf here, %APPDATA%\quorl-editor\quorl-editor.ini
// on Windows. Named in full, so that they can be read
// before Qt's application object exists.
QSettings userSettings();

}  // namespace quorl
