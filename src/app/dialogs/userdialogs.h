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
    QStringList history = {};  // the folders last used, latest first
};

// How the confirmation box was answered: by a button (Enter and Escape included), or not at all,
// by a close of its title bar.
enum class Reply { yes, no, none };

// Everything the window asks of the user; the program answers with Qt dialogs, tests with a script.
class UserDialogs {
  public:
    virtual ~UserDialogs() = default;
    // The confirmation box: true only when the user answers yes; no, Escape or a close is false.
    virtual bool askYesNo(const QString& question) = 0;
    // The confirmation box for a question that a close leaves open. Where the dialogs cannot tell a
    // close from no, it is no.
    virtual Reply askYesNoOrLater(const QString& question) {
        return askYesNo(question) ? Reply::yes : Reply::no;
    }
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    virtual void showError(const QString& message) = 0;
    // A note that asks nothing and stops nothing.
    virtual void showNote(const QString& message) = 0;
    // The same two, with a line under the question or the message that says what it is about.
    virtual Reply askYesNoOrLaterAbout(const QString& question, const QString& /*about*/) {
        return askYesNoOrLater(question);
    }
    virtual void showErrorAbout(const QString& message, const QString& /*about*/) {
        showError(message);
    }
};

}  // namespace quorl
