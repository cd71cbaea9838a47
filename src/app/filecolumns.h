#pragma once

#include <QFileDialog>

namespace quorl {

// The size, type and date columns of Qt's own file dialog in the application's language, whatever
// the user's locale, and each wide enough to read. Qt's file list writes sizes and dates in the
// system locale and names a folder in words its Japanese translation does not hold; the dialog's
// views are given a model that writes them again, and the columns are widened where too narrow.
void localizeFileColumns(QFileDialog& dialog);

}  // namespace quorl
