#pragma once

#include <QMessageBox>

#include "app/dialogs/userdialogs.h"

namespace quorl {

// The editor's one question box: "はい(&Y)" (default) and "いいえ(&N)" (Escape).
// Only the yes button lets the operation go on; a close by the title bar is a no, as Escape is.
class ConfirmBox : public QMessageBox {
    Q_OBJECT
  public:
    ConfirmBox(const QString& question, QWidget* parent);

    // Runs the box; true only for the yes button (or Enter on it, the default).
    bool ask();
    // Runs the box and tells a close by the title bar from the no button and Escape.
    Reply reply();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QAbstractButton* mYes;
    bool mClosed = false;
};

}  // namespace quorl
