#pragma once

#include <QMessageBox>

namespace quorl {

// The editor's one question box: "はい(&Y)" (default) and "いいえ(&N)" (Escape).
// Closing it by the title bar is not a no, so the operation goes on.
class ConfirmBox : public QMessageBox {
    Q_OBJECT
  public:
    ConfirmBox(const QString& question, QWidget* parent);

    // Runs the box; false only for the no button or Escape.
    bool ask();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QAbstractButton* mYes;
    QAbstractButton* mNo;
    bool mClosedByTitleBar = false;
};

}  // namespace quorl
