#pragma once

#include <QString>

namespace quorl::artgen {

// Draws every asset and writes it, with assets.qrc, into `folder`; throws std::runtime_error
// when a file cannot be written. Needs a QGuiApplication for the label font.
void writeAssets(const QString& folder);

}  // namespace quorl::artgen
