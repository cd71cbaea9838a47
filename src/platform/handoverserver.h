#pragma once

#include <QLocalServer>
#include <QObject>
#include <functional>
#include <string>

#include "platform/handoverprotocol.h"

namespace quorl {

// The running editor's end of the hand-over: takes each request of a second start of the same
// user and sends back what the handler answers. The handler must answer at once (the second start
// waits for it), so it may note the request but must not ask the user anything.
class HandoverServer : public QObject {
    Q_OBJECT
  public:
    using Handler = std::function<HandoverReply(const HandoverRequest&)>;
    explicit HandoverServer(Handler handler, QObject* parent = nullptr);

    // Listens at socketPath, readable and writable by this user only. Only the holder of the
    // instance lock listens, so a socket left there by an editor that ended is its to replace.
    bool listen(const std::string& socketPath);

  private:
    void takeConnection();

    Handler mHandler;
    QLocalServer mServer;
};

}  // namespace quorl
