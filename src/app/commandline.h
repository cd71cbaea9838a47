#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "app/notice.h"

namespace quorl {

// What the editor's command line asks for. Nothing of it reaches Qt: Qt's own options are
// recognised only so that they and their values are ignored, like any option the editor does
// not know.
struct EditorOptions {
    bool help = false;
    bool version = false;
    std::optional<QString> gameFolder;  // --game-folder's value; empty: forget the folder
    std::optional<QString> file;        // the stage file to open
    QList<Notice> ignored;              // one sentence per thing ignored
    std::optional<Notice> mistake;      // a mistake that ends the start with status 2
};

// arguments[0] is the program's name, as in argv.
EditorOptions parseEditorOptions(const QStringList& arguments);

QString editorHelpText();
QString editorVersionText();

}  // namespace quorl
