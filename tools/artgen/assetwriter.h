#pragma once

#include <QString>

namespace quorl::artgen {

// Draws every asset and writes it, with assets.qrc, into `folder`; throws std::runtime_error
// when a file cannot be written. Needs a QGuiApplication for the label font.
void writeAssets(const QString& folder);

// Draws the icons installed for the desktop (the application's and the stage file type's, at
// every size of the icon theme) and writes them under `folder` as an icon theme lays them out.
void writeDesktopIcons(const QString& folder);

}  // namespace quorl::artgen
