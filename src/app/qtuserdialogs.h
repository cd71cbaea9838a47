#pragma once

#include <QWidget>

#include "app/userdialogs.h"

namespace quorl {

// The dialogs the user sees: the confirmation box, Qt's own file dialogs and the error box.
class QtUserDialogs : public UserDialogs {
  public:
    explicit QtUserDialogs(QWidget* parent = nullptr) : mParent(parent) {}
    void setParent(QWidget* parent) { mParent = parent; }

    bool askYesNo(const QString& question) override;
    std::optional<QString> openFile(const FileDialogSpec& spec) override;
    std::optional<QString> saveFile(const FileDialogSpec& spec) override;
    void showError(const QString& message) override;

  private:
    QWidget* mParent;
};

}  // namespace quorl
