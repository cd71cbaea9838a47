#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "platform/handoverprotocol.h"
#include "platform/localsocket.h"

namespace quorl {

// The running editor's end of the hand-over: takes each request of a second start of the same
// user and sends back what the handler answers. The handler must answer at once (the second start
// waits for it), so it may note the request but must not ask the user anything. A file it took is
// settled later: confirmed once the second start says the answer reached it, and only then to be
// opened; not confirmed when the second start goes without saying so. What Settled answers a
// confirmation goes back to the second start: taken where the file opens, else refused.
class HandoverServer : public QObject {
    Q_OBJECT
  public:
    using Handler = std::function<HandoverReply(const HandoverRequest&)>;
    using Settled = std::function<HandoverReply(const HandoverRequest&, bool confirmed)>;
    HandoverServer(Handler handler, Settled settled, QObject* parent = nullptr);
    ~HandoverServer() override;

    // At most this many second starts are heard at once; more are told at once that the editor
    // is busy, and try again. A second start sends its request as soon as it is connected: one
    // whose request has not come whole in half of kHandoverPatience is dropped, so that idle
    // connections cannot keep the others out. A file taken waits a whole patience more for its
    // confirmation, which is read whenever it came in that time, however late the editor gets to
    // it: the second start has told the user that the file opens.
    static constexpr int kMostConnections = 16;

    // Listens at socketPath, readable and writable by this user only. Only the holder of the
    // instance lock listens, so a socket left there by an editor that ended is its to replace.
    // Empty on success, else what went wrong. Where the listener closes later (the system's
    // descriptors ran out, say), it listens again as soon as a connection ends.
    QString listen(const std::string& socketPath);

  private:
    struct Conversation;
    void takeConnection(LocalConnection* socket);
    void serve(LocalConnection* socket);
    void hear(LocalConnection* socket, Conversation& conversation);
    void hearRequest(LocalConnection* socket, Conversation& conversation);
    void hearConfirmation(LocalConnection* socket, Conversation& conversation);
    HandoverReply settle(Conversation& conversation, bool confirmed);
    void connectionEnded();

    Handler mHandler;
    Settled mSettled;
    LocalListener mServer;
    std::string mSocketPath;
    int mConnections = 0;
};

}  // namespace quorl
