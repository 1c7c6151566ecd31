/*
 * Lets a second copy of the program ask the running one to come forward over a Unix socket. Both
 * sides derive the same path from the data folder; SendRaise writes the fixed message there, and
 * RaiseListener accepts connections, drops those of other users and calls onRaise_ once the exact
 * message has come. The listener works through Qt signals, so nothing blocks while a peer is slow.
 */
#include "app/RaiseChannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/SingleInstance.h"

namespace morvane {
namespace {

constexpr char kMessage[] = "raise\n";
// Leaves out the terminating zero: six bytes travel.
constexpr qsizetype kMessageSize = sizeof kMessage - 1;
constexpr int kReadTimeoutMs = 2000;

// FNV-1a: the same data folder always gives the same socket name.
std::string FolderKey(const std::string& folder) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : folder) h = (h ^ c) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// A failed query counts as another user, so the connection is dropped.
bool PeerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           peer.uid == ::getuid();
}

}  // namespace

std::string RaiseSocketPath(const std::string& dataFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder = runtime && *runtime ? std::string(runtime)
                                             : "/tmp/morvane-" + std::to_string(::getuid());
    if (!EnsurePrivateFolder(folder).empty()) return {};
    std::string path = folder + "/morvane-" + FolderKey(dataFolder) + ".socket";
    // sun_path must also hold the terminating zero, so a path of exactly its size is already too
    // long.
    if (path.size() >= sizeof(sockaddr_un::sun_path)) return {};
    return path;
}

bool SendRaise(const std::string& socketPath) {
    if (socketPath.empty() || socketPath.size() >= sizeof(sockaddr_un::sun_path)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const bool sent = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                      ::write(fd, kMessage, kMessageSize) == kMessageSize;
    ::close(fd);
    return sent;
}

RaiseListener::RaiseListener(const std::string& socketPath, std::function<void()> onRaise)
    : server_(new QLocalServer(this)), onRaise_(std::move(onRaise)) {
    // Without a path the listener stays idle and Listening() returns false.
    if (socketPath.empty()) return;
    const QString path = QString::fromStdString(socketPath);
    QLocalServer::removeServer(path);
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
        // The socket is the timer's context, so the timer dies with it; a peer that has not
        // finished is cut off after two seconds.
        QTimer::singleShot(kReadTimeoutMs, socket, [socket] { socket->abort(); });
        // Bytes may have arrived before readyRead was connected, and no signal would come for
        // them.
        Read(socket);
    }
}

// Only the exact message counts; anything else, or more, ends the connection.
void RaiseListener::Read(QLocalSocket* socket) {
    // A stream may deliver the message in pieces: after "rai" this waits for the next readyRead.
    if (socket->bytesAvailable() < kMessageSize) return;
    const QByteArray got = socket->readAll();
    socket->abort();
    if (got == QByteArray(kMessage, kMessageSize) && onRaise_) onRaise_();
}

}  // namespace morvane
