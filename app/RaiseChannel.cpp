/*
 * Speaks the asking side of a Unix stream socket: it derives the socket's path from the data
 * folder, connects, writes one message and, for an import, reads the reply until the other end
 * closes. RaiseSocketPath gives the path that SendRaise and SendImport take. Both of these open a
 * connection of their own, close it before they return, and report failure through the return
 * value.
 */
#include "app/RaiseChannel.h"

#include <QElapsedTimer>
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

using namespace raise_message;
// Reading and checking a file of 16 MiB takes a few seconds on a busy machine.
constexpr int kAnswerTimeoutMs = 60000;

// FNV-1a: the same data folder always gives the same socket name.
std::string FolderKey(const std::string& folder) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : folder) h = (h ^ c) * 1099511628211ull;
    // Sixteen hex digits and the terminator, so a long data folder does not lengthen the socket's
    // path.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// A connected socket to `socketPath`, or -1.
int Connect(const std::string& socketPath) {
    // A path as long as sun_path is refused too, because the copy below includes the terminating
    // null: 108 bytes hold 107 characters.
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
        // With MSG_NOSIGNAL a closed peer gives an error here instead of a SIGPIPE, which by
        // default ends the process. A send may take only part of the bytes, so the next one starts
        // at done.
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
        // Worked out again on each round, so the limit covers the whole answer: after 45 s, poll
        // waits at most 15 s more.
        const qint64 left = kAnswerTimeoutMs - clock.elapsed();
        if (left <= 0) return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        // Only the other end's close makes the answer complete; a timeout or an error discards
        // what was read.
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
    // True means that the message was written, not that a window came forward: no answer is read.
    const bool sent = WriteAll(fd, kRaise);
    ::close(fd);
    return sent;
}

std::optional<HandedAnswer> SendImport(const std::string& socketPath, const std::string& file) {
    std::error_code ec;
    // The receiving process may have another working directory, so a relative path would mean
    // another file there.
    const std::string path = std::filesystem::absolute(file, ec).lexically_normal().string();
    // The explicit length 2 keeps the null character in the search set; a plain literal would stop
    // before it.
    if (ec || path.empty() || path.size() > kLongestPath || path.find_first_of(std::string("\n\0", 2)) != std::string::npos)
        return std::nullopt;
    const int fd = Connect(socketPath);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> got;
    if (WriteAll(fd, kImport + path + "\n")) got = ReadToEnd(fd);
    ::close(fd);
    if (!got) return std::nullopt;
    // The head is cut off: "refused\nNo draws" becomes false with "No draws". An answer with
    // neither head, such as an empty one, counts as none.
    for (const auto& [head, imported] : {std::pair{std::string(kImported), true}, std::pair{std::string(kRefused), false}})
        if (got->starts_with(head)) return HandedAnswer{imported, got->substr(head.size())};
    return std::nullopt;
}

}  // namespace morvane
