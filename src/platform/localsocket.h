#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

namespace quorl {

// The machine's own local sockets, as the hand-over uses them: a Unix domain socket here, a named
// pipe on Windows. Only what the hand-over needs: a listener that runs in the event loop, its
// connections, and a client that waits for each step.

// One connection the listener took.
class LocalConnection : public QObject {
    Q_OBJECT
  public:
    ~LocalConnection() override;

    // What the system identifies the connection by, for the peer check; -1 once it has ended.
    long long descriptor() const;
    // The bytes received since the last call, with those the system holds for it now, so that
    // what arrived is read even before readyRead reports it.
    std::string readAll();
    // Sent as soon as the other end takes them.
    void write(std::string_view bytes);
    // Ends the connection once all that was written has gone.
    void closeWhenWritten();
    // Ends it now, whatever was not sent yet.
    void abort();

  signals:
    void readyRead();
    // Sent once, when the connection ends, by either end.
    void disconnected();

  private:
    friend class LocalListener;
    struct State;
    explicit LocalConnection(QObject* parent);

    std::unique_ptr<State> mState;
};

class LocalListener : public QObject {
    Q_OBJECT
  public:
    explicit LocalListener(QObject* parent = nullptr);
    ~LocalListener() override;

    // Listens at path, readable and writable by this user only, in place of whatever socket is
    // left there. Empty on success, else what went wrong. The listener closes where the system
    // cannot take a connection (its descriptors ran out, say); it then listens no more.
    QString listen(const std::string& path);
    bool isListening() const;

  signals:
    // A connection taken, a child of the listener.
    void connectionArrived(LocalConnection* connection);

  private:
    struct State;
    std::unique_ptr<State> mState;
};

// The other end: each step waits at most the milliseconds given, and says whether it was done.
class LocalClient {
  public:
    LocalClient();
    ~LocalClient();
    LocalClient(const LocalClient&) = delete;
    LocalClient& operator=(const LocalClient&) = delete;

    bool connectTo(const std::string& path, int milliseconds);
    long long descriptor() const;
    bool send(std::string_view bytes, int milliseconds);
    // Adds what arrives to bytes; false when nothing came, or the connection ended.
    bool receive(std::string& bytes, int milliseconds);
    // Whether the other end has gone, rather than just kept quiet, when receive gave nothing.
    bool ended() const;

  private:
    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace quorl
