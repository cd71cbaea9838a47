#include "platform/handoverserver.h"

#include <QLocalSocket>
#include <memory>
#include <utility>

#include "platform/peeruser.h"
#include "platform/qtpath.h"

namespace quorl {

HandoverServer::HandoverServer(Handler handler, QObject* parent)
    : QObject(parent), mHandler(std::move(handler)) {
    mServer.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&mServer, &QLocalServer::newConnection, this, &HandoverServer::takeConnection);
}

bool HandoverServer::listen(const std::string& socketPath) {
    const QString name = qtPath(socketPath);
    QLocalServer::removeServer(name);
    return mServer.listen(name);
}

void HandoverServer::takeConnection() {
    while (QLocalSocket* socket = mServer.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto received = std::make_shared<std::string>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            *received += socket->readAll().toStdString();
            HandoverRequest request;
            switch (decodeRequest(*received, request)) {
                case Received::Partial:
                    return;
                case Received::Whole:
                    if (arrivedTooLate(request, handoverClock())) {
                        // The second start has given up and said the file was not opened.
                        socket->abort();
                        socket->deleteLater();
                        return;
                    }
                    socket->write(QByteArray::fromStdString(encodeReply(mHandler(request))));
                    socket->disconnectFromServer();
                    return;
                case Received::Garbage:
                    socket->abort();
                    socket->deleteLater();
                    return;
            }
        });
    }
}

}  // namespace quorl
