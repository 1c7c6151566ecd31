#include "app/RaiseChannel.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "app/SingleInstance.h"

namespace morvane {
namespace {

constexpr char kMessage[] = "raise\n";
constexpr qsizetype kMessageSize = sizeof kMessage - 1;
constexpr int kReadTimeoutMs = 2000;
constexpr char kImport[] = "import ";
// A message is at most "import " and a path of PATH_MAX bytes and its line end.
constexpr std::size_t kLongestPath = 4096;
constexpr qsizetype kLongestMessage = sizeof kImport - 1 + kLongestPath + 1;
// The window's answer: "imported\n" or "refused\n", then its text.
constexpr char kImported[] = "imported\n";
constexpr char kRefused[] = "refused\n";
constexpr std::size_t kLongestAnswer = std::size_t{1} << 20;
// Reading and checking a file of 16 MiB takes a few seconds on a busy machine.
constexpr int kAnswerTimeoutMs = 60000;

// FNV-1a: the same data folder always gives the same socket name.
std::string FolderKey(const std::string& folder) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : folder) h = (h ^ c) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

bool PeerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           peer.uid == ::getuid();
}

// A connected socket to `socketPath`, or -1.
int Connect(const std::string& socketPath) {
    if (socketPath.empty() || socketPath.size() >= sizeof(sockaddr_un::sun_path)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    ::close(fd);
    return -1;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Everything the other end writes until it closes, within the bound and the time.
std::optional<std::string> ReadToEnd(int fd) {
    std::string got;
    char buffer[4096];
    QElapsedTimer clock;
    clock.start();
    while (true) {
        const qint64 left = kAnswerTimeoutMs - clock.elapsed();
        if (left <= 0) return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return got;
        if (got.size() + static_cast<std::size_t>(n) > kLongestAnswer) return std::nullopt;
        got.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

std::string RaiseSocketPath(const std::string& dataFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder = runtime && *runtime ? std::string(runtime)
                                             : "/tmp/morvane-" + std::to_string(::getuid());
    if (!EnsurePrivateFolder(folder).empty()) return {};
    std::string path = folder + "/morvane-" + FolderKey(dataFolder) + ".socket";
    if (path.size() >= sizeof(sockaddr_un::sun_path)) return {};
    return path;
}

bool SendRaise(const std::string& socketPath) {
    const int fd = Connect(socketPath);
    if (fd < 0) return false;
    const bool sent = WriteAll(fd, kMessage);
    ::close(fd);
    return sent;
}

std::optional<HandedAnswer> SendImport(const std::string& socketPath, const std::string& file) {
    std::error_code ec;
    const std::string path = std::filesystem::absolute(file, ec).lexically_normal().string();
    if (ec || path.empty() || path.size() > kLongestPath || path.find_first_of(std::string("\n\0", 2)) != std::string::npos)
        return std::nullopt;
    const int fd = Connect(socketPath);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> got;
    if (WriteAll(fd, kImport + path + "\n")) got = ReadToEnd(fd);
    ::close(fd);
    if (!got) return std::nullopt;
    for (const auto& [head, imported] : {std::pair{std::string(kImported), true}, std::pair{std::string(kRefused), false}})
        if (got->starts_with(head)) return HandedAnswer{imported, got->substr(head.size())};
    return std::nullopt;
}

RaiseListener::RaiseListener(const std::string& socketPath, std::function<void()> onRaise, OnImport onImport)
    : server_(new QLocalServer(this)), onRaise_(std::move(onRaise)), onImport_(std::move(onImport)) {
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
        QTimer::singleShot(kReadTimeoutMs, socket, [socket] { socket->abort(); });
        Read(socket);
    }
}

// Only an exact message counts, one line and nothing after it; anything else,
// or more than the longest message, ends the connection.
void RaiseListener::Read(QLocalSocket* socket) {
    const QByteArray waiting = socket->peek(kLongestMessage + 1);
    const qsizetype end = waiting.indexOf('\n');
    if (end < 0 && waiting.size() <= kLongestMessage) return;  // the line goes on
    const QByteArray got = socket->read(kLongestMessage + 1);
    if (got.size() > kLongestMessage || end + 1 != got.size()) {
        socket->abort();
        return;
    }
    if (got == QByteArray(kMessage, kMessageSize)) {
        socket->abort();
        if (onRaise_) onRaise_();
        return;
    }
    constexpr qsizetype kImportSize = sizeof kImport - 1;
    const std::string path = got.startsWith(kImport) ? got.sliced(kImportSize, end - kImportSize).toStdString() : "";
    if (!onImport_ || !path.starts_with('/') || path.find('\0') != std::string::npos) {
        socket->abort();
        return;
    }
    QObject::disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    const QPointer<QLocalSocket> to(socket);
    onImport_(path, [to](bool imported, const std::string& text) {
        if (!to) return;
        const QByteArray answer = QByteArray(imported ? kImported : kRefused) + QByteArray::fromStdString(text);
        to->write(answer.left(static_cast<qsizetype>(kLongestAnswer)));
        while (to->bytesToWrite() > 0 && to->waitForBytesWritten(kReadTimeoutMs)) {
        }
        to->disconnectFromServer();
    });
}

}  // namespace morvane
