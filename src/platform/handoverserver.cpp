#include "platform/handoverserver.h"

#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

#include "platform/peeruser.h"

namespace quorl {

HandoverServer::HandoverServer(Handler handler, Settled settled, QObject* parent)
    : QObject(parent), mHandler(std::move(handler)), mSettled(std::move(settled)) {
    connect(&mServer, &LocalListener::connectionArrived, this, &HandoverServer::takeConnection);
}

HandoverServer::~HandoverServer() {
    // The open connections go with the server, children of its listener: they must not report
    // their end to a server half gone.
    for (LocalConnection* socket : mServer.findChildren<LocalConnection*>()) {
        socket->disconnect(this);
    }
}

QString HandoverServer::listen(const std::string& socketPath) {
    mSocketPath = socketPath;
    return mServer.listen(socketPath);
}

void HandoverServer::connectionEnded() {
    --mConnections;
    if (!mServer.isListening() && !mSocketPath.empty()) listen(mSocketPath);
}

void HandoverServer::takeConnection(LocalConnection* socket) {
    if (mConnections >= kMostConnections || !peerIsSameUser(socket->descriptor())) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++mConnections;
    connect(socket, &QObject::destroyed, this, &HandoverServer::connectionEnded);
    connect(socket, &LocalConnection::disconnected, socket, &QObject::deleteLater);
    serve(socket);
}

void HandoverServer::serve(LocalConnection* socket) {
    // A request that sends part of itself and stops would hold its connection for ever.
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    deadline->start(kHandoverPatience);
    auto received = std::make_shared<std::string>();
    // A file taken and not yet confirmed by the second start.
    auto taken = std::make_shared<std::optional<HandoverRequest>>();
    const auto settle = [this, taken](bool confirmed) {
        if (*taken) mSettled(*std::exchange(*taken, std::nullopt), confirmed);
    };
    connect(socket, &LocalConnection::disconnected, this, [settle] { settle(false); });
    connect(socket, &QObject::destroyed, this, [settle] { settle(false); });
    connect(socket, &LocalConnection::readyRead, this, [this, socket, received, taken, settle] {
        *received += socket->readAll();
        if (*taken) {
            const Received confirmation = decodeConfirmation(*received);
            if (confirmation == Received::Partial) return;
            settle(confirmation == Received::Whole);
            socket->closeWhenWritten();
            return;
        }
        HandoverRequest request;
        switch (decodeRequest(*received, request)) {
            case Received::Partial:
                return;
            case Received::Whole: {
                if (arrivedTooLate(request, handoverClock())) {
                    // The second start has given up and said the file was not opened.
                    socket->abort();
                    socket->deleteLater();
                    return;
                }
                const HandoverReply reply = mHandler(request);
                socket->write(encodeReply(reply));
                if (reply.taken && request.file) {
                    received->clear();
                    *taken = std::move(request);
                    return;
                }
                socket->closeWhenWritten();
                return;
            }
            case Received::Garbage:
                socket->abort();
                socket->deleteLater();
                return;
        }
    });
}

}  // namespace quorl
