#pragma once

#include <QFileDialog>

namespace quorl {

// The size, type and date columns of Qt's own file dialog in the application's language, whatever
// the user's locale, each wide enough to read and all in view at the dialog's opening. Qt's file
// list writes sizes and dates in the system locale; the dialog's views are given a model that
// writes them again, the types come from the names (StageFileTypes), and the columns are widened
// where too narrow. The types, a few texts repeated down the list, paint from kept pictures.
void localizeFileColumns(QFileDialog& dialog);

}  // namespace quorl
