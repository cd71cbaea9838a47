#pragma once

#include <QMessageBox>

namespace quorl {

// The editor's one question box: "はい(&Y)" (default) and "いいえ(&N)" (Escape).
// Only the yes button lets the operation go on; a close by the title bar is a no, as Escape is.
class ConfirmBox : public QMessageBox {
    Q_OBJECT
  public:
    ConfirmBox(const QString& question, QWidget* parent);

    // Runs the box; true only for the yes button (or Enter on it, the default).
    bool ask();

  private:
    QAbstractButton* mYes;
};

}  // namespace quorl
