#include "platform/handoverserver.h"

#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

#include "platform/peeruser.h"

namespace quorl {
namespace {

void drop(LocalConnection* socket) {
    socket->abort();
    socket->deleteLater();
}

}  // namespace

// One second start's connection: what it sent so far, and the file taken and not yet confirmed.
struct HandoverServer::Conversation {
    enum class Stage { Request, Confirmation, Over };
    Stage stage = Stage::Request;
    std::string received;
    std::optional<HandoverRequest> taken;
    QTimer* deadline = nullptr;  // a child of the connection
};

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
    if (!peerIsSameUser(socket->descriptor())) return drop(socket);
    connect(socket, &LocalConnection::disconnected, socket, &QObject::deleteLater);
    if (mConnections >= kMostConnections) {
        // Its request is left unread: the second start asks again once others are done.
        socket->write(encodeReply({HandoverReply::Answer::Busy, {}}));
        socket->closeWhenWritten();
        return;
    }
    ++mConnections;
    connect(socket, &QObject::destroyed, this, &HandoverServer::connectionEnded);
    serve(socket);
}

void HandoverServer::serve(LocalConnection* socket) {
    auto conversation = std::make_shared<Conversation>();
    conversation->deadline = new QTimer(socket);
    conversation->deadline->setSingleShot(true);
    connect(conversation->deadline, &QTimer::timeout, socket, [this, socket, conversation] {
        // What came as the wait ran out is heard first, though the event loop has not said so yet.
        hear(socket, *conversation);
        if (conversation->stage != Conversation::Stage::Over &&
            !conversation->deadline->isActive()) {
            drop(socket);
        }
    });
    conversation->deadline->start(kHandoverPatience / 2);
    connect(socket, &LocalConnection::disconnected, this,
            [this, conversation] { settle(*conversation, false); });
    connect(socket, &QObject::destroyed, this,
            [this, conversation] { settle(*conversation, false); });
    connect(socket, &LocalConnection::readyRead, this,
            [this, socket, conversation] { hear(socket, *conversation); });
}

HandoverReply HandoverServer::settle(Conversation& conversation, bool confirmed) {
    if (!conversation.taken) return {};
    return mSettled(*std::exchange(conversation.taken, std::nullopt), confirmed);
}

void HandoverServer::hear(LocalConnection* socket, Conversation& conversation) {
    conversation.received += socket->readAll();
    switch (conversation.stage) {
        case Conversation::Stage::Request:
            return hearRequest(socket, conversation);
        case Conversation::Stage::Confirmation:
            return hearConfirmation(socket, conversation);
        case Conversation::Stage::Over:
            return;
    }
}

void HandoverServer::hearRequest(LocalConnection* socket, Conversation& conversation) {
    HandoverRequest request;
    switch (decodeRequest(conversation.received, request)) {
        case Received::Partial:
            return;
        case Received::Whole:
            break;
        case Received::Garbage:
            conversation.stage = Conversation::Stage::Over;
            return drop(socket);
    }
    conversation.stage = Conversation::Stage::Over;
    // The second start has given up and said the file was not opened.
    if (arrivedTooLate(request, handoverClock())) return drop(socket);
    const HandoverReply reply = mHandler(request);
    socket->write(encodeReply(reply));
    if (reply.answer != HandoverReply::Answer::Taken || !request.file) {
        return socket->closeWhenWritten();
    }
    conversation.received.clear();
    conversation.taken = std::move(request);
    conversation.stage = Conversation::Stage::Confirmation;
    conversation.deadline->start(kHandoverPatience);
}

void HandoverServer::hearConfirmation(LocalConnection* socket, Conversation& conversation) {
    const Received confirmation = decodeConfirmation(conversation.received);
    if (confirmation == Received::Partial) return;
    conversation.stage = Conversation::Stage::Over;
    const HandoverReply answer = settle(conversation, confirmation == Received::Whole);
    // The second start waits for this last word to tell the user what became of the file.
    if (confirmation == Received::Whole) socket->write(encodeReply(answer));
    socket->closeWhenWritten();
}

}  // namespace quorl
