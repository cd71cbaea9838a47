#include "platform/handoverserver.h"

#include <QLocalSocket>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

#include "platform/peeruser.h"
#include "platform/qtpath.h"

namespace quorl {

HandoverServer::HandoverServer(Handler handler, Settled settled, QObject* parent)
    : QObject(parent), mHandler(std::move(handler)), mSettled(std::move(settled)) {
    mServer.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&mServer, &QLocalServer::newConnection, this, &HandoverServer::takeConnection);
}

HandoverServer::~HandoverServer() {
    // The open connections go with the server, children of its listener: they must not report
    // their end to a server half gone.
    for (QLocalSocket* socket : mServer.findChildren<QLocalSocket*>()) socket->disconnect(this);
}

QString HandoverServer::listen(const std::string& socketPath) {
    mSocketPath = socketPath;
    const QString name = qtPath(socketPath);
    QLocalServer::removeServer(name);
    if (mServer.listen(name)) return {};
    return mServer.errorString();
}

void HandoverServer::connectionEnded() {
    --mConnections;
    if (!mServer.isListening() && !mSocketPath.empty()) listen(mSocketPath);
}

void HandoverServer::takeConnection() {
    while (QLocalSocket* socket = mServer.nextPendingConnection()) {
        if (mConnections >= kMostConnections || !peerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++mConnections;
        connect(socket, &QObject::destroyed, this, &HandoverServer::connectionEnded);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        serve(socket);
    }
}

void HandoverServer::serve(QLocalSocket* socket) {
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
    connect(socket, &QLocalSocket::disconnected, this, [settle] { settle(false); });
    connect(socket, &QObject::destroyed, this, [settle] { settle(false); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, received, taken, settle] {
        *received += socket->readAll().toStdString();
        if (*taken) {
            const Received confirmation = decodeConfirmation(*received);
            if (confirmation == Received::Partial) return;
            settle(confirmation == Received::Whole);
            socket->disconnectFromServer();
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
                socket->write(QByteArray::fromStdString(encodeReply(reply)));
                if (reply.taken && request.file) {
                    received->clear();
                    *taken = std::move(request);
                    return;
                }
                socket->disconnectFromServer();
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
