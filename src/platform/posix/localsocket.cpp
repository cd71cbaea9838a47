#include "platform/localsocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/posix/filedescriptor.h"

// A Unix domain socket, watched by QtCore's socket notifier: the hand-over needs nothing more,
// and so the editor starts without the network library.

namespace quorl {
namespace {

// Second starts the system holds while the editor is busy: a burst of them waits rather than
// failing to connect, and the hand-over's own cap turns away those beyond it.
constexpr int kBacklog = 64;

QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The address of path, or nothing where the name is too long for one.
std::optional<sockaddr_un> addressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, path.data(), path.size());
    return address;
}

int newSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// Waits for the descriptor to be ready for events; false when the time ran out first.
bool waitFor(int fd, short events, int milliseconds) {
    pollfd watched{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, milliseconds);
        if (ready >= 0) return ready > 0;
        if (errno != EINTR) return false;
    }
}

}  // namespace

struct LocalConnection::State {
    State(int descriptor, LocalConnection& connection)
        : fd(descriptor),
          owner(connection),
          readable(descriptor, QSocketNotifier::Read),
          writable(descriptor, QSocketNotifier::Write) {
        writable.setEnabled(false);
        connect(&writable, &QSocketNotifier::activated, &owner, [this] { flush(); });
        connect(&readable, &QSocketNotifier::activated, &owner, [this] { take(); });
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        readable.setEnabled(false);
        writable.setEnabled(false);
        if (fd >= 0) ::close(fd);
    }

    void end() {
        if (fd < 0) return;
        readable.setEnabled(false);
        writable.setEnabled(false);
        ::close(std::exchange(fd, -1));
        unsent.clear();
        emit owner.disconnected();
    }

    void flush() {
        while (fd >= 0 && !unsent.empty()) {
            const ssize_t sent = ::send(fd, unsent.data(), unsent.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (sent < 0) return end();
            unsent.erase(0, std::size_t(sent));
        }
        if (fd < 0) return;
        writable.setEnabled(!unsent.empty());
        if (unsent.empty() && closing) end();
    }

    // Takes what the system holds for this end now; false once the other end has gone.
    bool receive() {
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got > 0) {
                received.append(buffer, std::size_t(got));
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }

    void take() {
        const std::size_t before = received.size();
        const bool open = receive();
        // What readyRead's handler does may end the connection itself.
        if (received.size() > before) emit owner.readyRead();
        if (!open) end();
    }

    int fd;
    LocalConnection& owner;
    QSocketNotifier readable;
    QSocketNotifier writable;
    std::string received;
    std::string unsent;
    bool closing = false;
};

LocalConnection::LocalConnection(QObject* parent) : QObject(parent) {}

LocalConnection::~LocalConnection() = default;

long long LocalConnection::descriptor() const {
    return mState->fd;
}

std::string LocalConnection::readAll() {
    // An end found here is left for the notifier, which reports it in its own turn.
    if (mState->fd >= 0) mState->receive();
    return std::exchange(mState->received, {});
}

void LocalConnection::write(std::string_view bytes) {
    if (mState->fd < 0) return;
    mState->unsent += bytes;
    mState->flush();
}

void LocalConnection::closeWhenWritten() {
    mState->closing = true;
    mState->flush();
}

void LocalConnection::abort() {
    mState->end();
}

struct LocalListener::State {
    std::optional<FileDescriptor> socket;
    std::optional<QSocketNotifier> notifier;
};

LocalListener::LocalListener(QObject* parent)
    : QObject(parent), mState(std::make_unique<State>()) {}

LocalListener::~LocalListener() = default;

bool LocalListener::isListening() const {
    return mState->socket.has_value();
}

QString LocalListener::listen(const std::string& path) {
    State& s = *mState;
    s.notifier.reset();
    s.socket.reset();
    // Bound under a name of its own, narrowed to the user, and only then put in place at once: no
    // moment when another user could connect, nor a moment without a socket for a second start.
    const std::string fresh = path + ".new";
    const std::optional<sockaddr_un> address = addressOf(fresh);
    if (!address) return errorText(ENAMETOOLONG);
    FileDescriptor socket(newSocket());
    if (socket.get() < 0) return errorText(errno);
    ::unlink(fresh.c_str());
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        return errorText(errno);
    }
    if (::chmod(fresh.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket.get(), kBacklog) != 0 ||
        ::rename(fresh.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(fresh.c_str());
        return errorText(error);
    }
    const int fd = socket.release();
    s.socket.emplace(fd);
    s.notifier.emplace(fd, QSocketNotifier::Read);
    connect(&*s.notifier, &QSocketNotifier::activated, this, [this] {
        State& listener = *mState;
        for (;;) {
            const int taken =
                ::accept4(listener.socket->get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (taken >= 0) {
                auto* connection = new LocalConnection(this);
                connection->mState = std::make_unique<LocalConnection::State>(taken, *connection);
                emit connectionArrived(connection);
                continue;
            }
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            // Out of descriptors, say: the notifier would wake for the same connection for ever.
            // It is only switched off here, in its own signal; the next listen replaces it.
            listener.notifier->setEnabled(false);
            listener.socket.reset();
            return;
        }
    });
    return {};
}

struct LocalClient::State {
    std::optional<FileDescriptor> socket;
    bool ended = false;
};

LocalClient::LocalClient() : mState(std::make_unique<State>()) {}

LocalClient::~LocalClient() = default;

bool LocalClient::connectTo(const std::string& path, int milliseconds) {
    State& s = *mState;
    s.socket.reset();
    s.ended = false;
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address) return false;
    s.socket.emplace(newSocket());
    const int fd = s.socket->get();
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0) {
        return true;
    }
    // A full backlog: the connection completes once the editor takes one waiting before it.
    int error = 0;
    socklen_t size = sizeof error;
    if ((errno == EAGAIN || errno == EINPROGRESS) && waitFor(fd, POLLOUT, milliseconds) &&
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
        return true;
    }
    s.socket.reset();
    return false;
}

long long LocalClient::descriptor() const {
    return mState->socket ? mState->socket->get() : -1;
}

bool LocalClient::send(std::string_view bytes, int milliseconds) {
    if (!mState->socket) return false;
    const int fd = mState->socket->get();
    const QDeadlineTimer deadline(milliseconds);
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(std::size_t(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
            waitFor(fd, POLLOUT, int(deadline.remainingTime()))) {
            continue;
        }
        return false;
    }
    return true;
}

bool LocalClient::receive(std::string& bytes, int milliseconds) {
    if (!mState->socket) return false;
    const int fd = mState->socket->get();
    if (!waitFor(fd, POLLIN, milliseconds)) return false;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            mState->ended = true;
            return false;
        }
        bytes.append(buffer, std::size_t(got));
        return true;
    }
}

bool LocalClient::ended() const {
    return mState->ended;
}

}  // namespace quorl
