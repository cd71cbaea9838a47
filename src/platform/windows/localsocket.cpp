#include "platform/localsocket.h"

#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <string>
#include <utility>
#include <vector>

#include "platform/qtpath.h"
#include "platform/windows/handle.h"
#include "platform/windows/processuser.h"

// A named pipe, through QtNetwork's local socket: Windows has no socket notifier for pipes.

namespace quorl {
namespace {

// The pipe's name as QLocalServer and QLocalSocket make it of the name they are given.
std::wstring pipeName(const QString& name) {
    const QString whole =
        name.startsWith(QLatin1String("\\\\")) ? name : QLatin1String("\\\\.\\pipe\\") + name;
    return whole.toStdWString();
}

// The pipe's first instance, open to this user alone; invalid where the pipe is there already,
// made by another program, which would then take connections meant for the editor. Qt's own
// instances, made after it, are the ones that serve.
HANDLE firstInstance(const std::wstring& name) {
    std::vector<unsigned char> user = tokenUser(::GetCurrentProcess());
    LPWSTR sid = nullptr;
    if (user.empty() ||
        !::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &sid)) {
        return nullptr;
    }
    const std::wstring access = L"D:P(A;;GA;;;" + std::wstring(sid) + L")";
    ::LocalFree(sid);
    SECURITY_ATTRIBUTES attributes{sizeof(attributes), nullptr, FALSE};
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(
            access.c_str(), SDDL_REVISION_1, &attributes.lpSecurityDescriptor, nullptr)) {
        return nullptr;
    }
    const HANDLE pipe =
        ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
                           PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT,
                           PIPE_UNLIMITED_INSTANCES, 0, 0, 0, &attributes);
    const DWORD error = ::GetLastError();
    ::LocalFree(attributes.lpSecurityDescriptor);
    // Where the system lets the flag pass (Wine does), the count of instances still tells.
    DWORD instances = 0;
    if (pipe != INVALID_HANDLE_VALUE &&
        (!::GetNamedPipeHandleStateW(pipe, nullptr, &instances, nullptr, nullptr, nullptr, 0) ||
         instances != 1)) {
        ::CloseHandle(pipe);
        ::SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    ::SetLastError(error);
    return pipe;
}

// The program's file, as Windows names it for a process.
std::wstring imageOf(HANDLE process) {
    std::wstring image(32768, L'\0');
    DWORD length = static_cast<DWORD>(image.size());
    if (!::QueryFullProcessImageNameW(process, 0, image.data(), &length)) return {};
    image.resize(length);
    return image;
}

// True when the pipe's server is this same program, run by this user: the editor that holds the
// lock, not another program of the user that made an instance of the pipe to take its files.
bool servedByThisProgram(qintptr descriptor) {
    ULONG processId = 0;
    if (descriptor == -1 ||
        !::GetNamedPipeServerProcessId(reinterpret_cast<HANDLE>(descriptor), &processId)) {
        return false;
    }
    const Handle server(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!server.valid() || !sameUser(server.get(), ::GetCurrentProcess())) return false;
    const std::wstring theirs = imageOf(server.get());
    const std::wstring ours = imageOf(::GetCurrentProcess());
    return !ours.empty() &&
           ::CompareStringOrdinal(theirs.c_str(), static_cast<int>(theirs.size()), ours.c_str(),
                                  static_cast<int>(ours.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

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
    const Handle first(firstInstance(pipeName(name)));
    if (!first.valid()) {
        return QStringLiteral("the pipe is there already, made by another program (error %1)")
            .arg(::GetLastError());
    }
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
    if (socket.waitForConnected(milliseconds) && servedByThisProgram(socket.socketDescriptor())) {
        return true;
    }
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
