#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quorl {

struct FileDialogRequest {
    QString title;
    QStringList nameFilters;  // e.g. "Quorl MapFile (*.LVX)"
    QString defaultSuffix;
    QString presetPath;  // folder + file name offered when the dialog opens
    // One of nameFilters, active when the dialog opens; empty: the first.
    QString activeNameFilter = {};
};

// Everything the window asks of the user; the program answers with Qt dialogs, tests with a script.
class UserDialogs {
  public:
    virtual ~UserDialogs() = default;
    // The confirmation box: true only when the user answers yes; no, Escape or a close is false.
    virtual bool askYesNo(const QString& question) = 0;
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    virtual void showError(const QString& message) = 0;
};

}  // namespace quorl
