#pragma once

#include <QFileDialog>
#include <QWidget>

#include "app/dialogs/userdialogs.h"

namespace quorl {

// Qt's own file dialog with the title, filters, default extension and preset path.
void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request,
                         QFileDialog::AcceptMode mode);

// The dialogs the user sees: the confirmation box, Qt's own file dialogs and the error box.
class QtUserDialogs : public UserDialogs {
  public:
    explicit QtUserDialogs(QWidget* parent = nullptr) : mParent(parent) {}
    void setParent(QWidget* parent) { mParent = parent; }

    bool askYesNo(const QString& question) override;
    Reply askYesNoOrLater(const QString& question) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    void showError(const QString& message) override;
    void showNote(const QString& message) override;
    Reply askYesNoOrLaterAbout(const QString& question, const QString& about) override;
    void showErrorAbout(const QString& message, const QString& about) override;

  private:
    QWidget* mParent;
};

}  // namespace quorl
