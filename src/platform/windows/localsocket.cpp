#include "platform/localsocket.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <utility>

#include "platform/qtpath.h"

// A named pipe, through QtNetwork's local socket: Windows has no socket notifier for pipes.

namespace quorl {

struct LocalConnection::State {
    QLocalSocket* socket;  // a child of the connection
};

LocalConnection::LocalConnection(QObject* parent) : QObject(parent) {}

LocalConnection::~LocalConnection() = default;

long long LocalConnection::descriptor() const {
    return static_cast<long long>(mState->socket->socketDescriptor());
}

std::string LocalConnection::readAll() {
    return mState->socket->readAll().toStdString();
}

void LocalConnection::write(std::string_view bytes) {
    mState->socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void LocalConnection::closeWhenWritten() {
    mState->socket->disconnectFromServer();
}

void LocalConnection::abort() {
    mState->socket->abort();
}

struct LocalListener::State {
    QLocalServer server;
};

LocalListener::LocalListener(QObject* parent) : QObject(parent), mState(std::make_unique<State>()) {
    QLocalServer& server = mState->server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = mState->server.nextPendingConnection()) {
            auto* connection = new LocalConnection(this);
            socket->setParent(connection);
            connection->mState = std::make_unique<LocalConnection::State>(socket);
            connect(socket, &QLocalSocket::readyRead, connection, &LocalConnection::readyRead);
            connect(socket, &QLocalSocket::disconnected, connection,
                    &LocalConnection::disconnected);
            emit connectionArrived(connection);
        }
    });
}

LocalListener::~LocalListener() = default;

bool LocalListener::isListening() const {
    return mState->server.isListening();
}

QString LocalListener::listen(const std::string& path) {
    const QString name = qtPath(path);
    QLocalServer::removeServer(name);
    if (mState->server.listen(name)) return {};
    return mState->server.errorString();
}

struct LocalClient::State {
    QLocalSocket socket;
};

LocalClient::LocalClient() : mState(std::make_unique<State>()) {}

LocalClient::~LocalClient() = default;

bool LocalClient::connectTo(const std::string& path, int milliseconds) {
    QLocalSocket& socket = mState->socket;
    socket.connectToServer(qtPath(path));
    if (socket.waitForConnected(milliseconds)) return true;
    socket.abort();
    return false;
}

long long LocalClient::descriptor() const {
    return static_cast<long long>(mState->socket.socketDescriptor());
}

bool LocalClient::send(std::string_view bytes, int milliseconds) {
    QLocalSocket& socket = mState->socket;
    socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return socket.bytesToWrite() == 0 || socket.waitForBytesWritten(milliseconds);
}

bool LocalClient::receive(std::string& bytes, int milliseconds) {
    QLocalSocket& socket = mState->socket;
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(milliseconds)) return false;
    bytes += socket.readAll().toStdString();
    return true;
}

bool LocalClient::ended() const {
    return mState->socket.state() != QLocalSocket::ConnectedState;
}

}  // namespace quorl
