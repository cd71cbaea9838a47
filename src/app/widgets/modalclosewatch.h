#pragma once

#include <QObject>
#include <functional>

namespace quorl {

// Calls back each time a modal window of the application closes: a message box, a question or a
// file dialog over the main window. It watches the whole application while it lives.
class ModalCloseWatch : public QObject {
  public:
    explicit ModalCloseWatch(std::function<void()> closed);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> mClosed;
};

}  // namespace quorl
