/*
 * Serves the local socket that a second copy writes to, where a connection carries one line that
 * either calls the raise callback or passes a path to the import callback. Accept drops
 * connections of other users and ties the rest to Read, which may run several times until the line
 * is complete. The import callback receives a function that writes the reply and then closes the
 * connection.
 */
#include "app/RaiseListener.h"

#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace morvane {
namespace {

using namespace raise_message;
constexpr qsizetype kMessageSize = sizeof kRaise - 1;
constexpr qsizetype kLongestLine = static_cast<qsizetype>(kLongestMessage);
constexpr int kReadTimeoutMs = 2000;

bool PeerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           peer.uid == ::getuid();
}

}  // namespace

RaiseListener::RaiseListener(const std::string& socketPath, std::function<void()> onRaise, OnImport onImport)
    : server_(new QLocalServer(this)), onRaise_(std::move(onRaise)), onImport_(std::move(onImport)) {
    // Without a path the server is never started, and Listening() stays false.
    if (socketPath.empty()) return;
    const QString path = QString::fromStdString(socketPath);
    QLocalServer::removeServer(path);
    // The access option acts when the socket is created, so it must be set before listen().
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_, &QLocalServer::newConnection, this, [this] { Accept(); });
    server_->listen(path);
}

bool RaiseListener::Listening() const { return server_->isListening(); }

void RaiseListener::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsThisUser(*socket)) {
            socket->abort();
            continue;
        }
        QObject::connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        // The socket is the timer's context object, so a socket deleted earlier takes its timer
        // with it.
        QTimer::singleShot(kReadTimeoutMs, socket, [socket] { socket->abort(); });
        // Bytes that arrived before readyRead was connected may raise no further signal, so they
        // are looked at once here.
        Read(socket);
    }
}

// Only an exact message counts, one line and nothing after it; anything else,
// or more than the longest message, ends the connection.
void RaiseListener::Read(QLocalSocket* socket) {
    // Peeking leaves a partial line in place for the next call. The one extra byte tells a message
    // that is too long from one of exactly the longest size.
    const QByteArray waiting = socket->peek(kLongestLine + 1);
    const qsizetype end = waiting.indexOf('\n');
    if (end < 0 && waiting.size() <= kLongestLine) return;  // the line goes on
    const QByteArray got = socket->read(kLongestLine + 1);
    if (got.size() > kLongestLine || end + 1 != got.size()) {
        socket->abort();
        return;
    }
    if (got == QByteArray(kRaise, kMessageSize)) {
        socket->abort();
        if (onRaise_) onRaise_();
        return;
    }
    constexpr qsizetype kImportSize = sizeof kImport - 1;
    // For "import /a\n", end is 9 and the prefix takes 7, so the slice is the 2 characters "/a".
    const std::string path = got.startsWith(kImport) ? got.sliced(kImportSize, end - kImportSize).toStdString() : "";
    if (!onImport_ || !path.starts_with('/') || path.find('\0') != std::string::npos) {
        socket->abort();
        return;
    }
    // Bytes that come later must not start Read again while this import is under way.
    QObject::disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    // The answer may come after the socket is gone; the pointer is null by then and the answer is
    // dropped.
    const QPointer<QLocalSocket> to(socket);
    onImport_(path, [to](bool imported, const std::string& text) {
        if (!to) return;
        const QByteArray answer = QByteArray(imported ? kImported : kRefused) + QByteArray::fromStdString(text);
        // Cut to the bound, head included, because SendImport gives up on a longer answer.
        to->write(answer.left(static_cast<qsizetype>(kLongestAnswer)));
        while (to->bytesToWrite() > 0 && to->waitForBytesWritten(kReadTimeoutMs)) {
        }
        to->disconnectFromServer();
    });
}

}  // namespace morvane
