/*
 * Reads a named file or an open descriptor whole into a string, within a byte limit, and answers
 * with a sentence on what failed, an empty one meaning success. ReadInputFile examines the path,
 * opens it and passes the descriptor to ReadOpenFile, which examines it again before ReadAll loops
 * to the end. OpenInputStream and ReadInputStream do the same work in two steps for a caller that
 * holds the descriptor and has to close it, since neither does.
 */
#include "exchange/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace morvane {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Reads errno, so it has to follow the failed call directly, before another call can change the
// value.
std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

// Why a file of this kind is not read; empty when it is.
std::string KindProblem(const std::string& name, mode_t mode, InputKinds kinds) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return name + " is a folder, not a file";
    if (S_ISSOCK(mode)) return name + " is a socket, not a file";
    // A block device is not let through here: it is refused below whichever kinds are asked for.
    if (kinds == InputKinds::AlsoStreams && (S_ISFIFO(mode) || S_ISCHR(mode))) return {};
    if (S_ISFIFO(mode)) return name + " is a named pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return name + " is a device, not a file";
    return name + " is not a regular file";
}

// Reads until the end, or until more than `limit` bytes have come.
std::string ReadAll(int fd, const std::string& name, std::string& text, std::size_t limit) {
    text.clear();
    for (;;) {
        const std::size_t have = text.size();
        text.resize(have + kChunk);
        const ssize_t n = ::read(fd, text.data() + have, kChunk);
        if (n < 0 && errno == EINTR) {
            // The interrupted read brought nothing, so the chunk just added comes off again; left
            // in place, its zero bytes would become part of the text.
            text.resize(have);
            continue;
        }
        if (n < 0) {
            const std::string problem = Errno("cannot read " + name);
            text.clear();
            return problem;
        }
        text.resize(have + static_cast<std::size_t>(n));
        // Checked after each read, so the text never outgrows the limit by more than one chunk:
        // with 16 MiB allowed, it holds at most 16 MiB and 64 KiB.
        if (text.size() > limit) {
            text.clear();
            return TooLargeProblem(name, limit);
        }
        if (n == 0) return {};
    }
}

std::string ReadOpenFile(int fd, const std::string& name, std::string& text, InputKinds kinds,
                         std::size_t limit) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Errno("cannot examine " + name);
    // Checked again on the file opened: it may have been swapped since it was examined.
    if (std::string problem = KindProblem(name, st.st_mode, kinds); !problem.empty())
        return problem;
    // Spares reading a file already known to be too large; ReadAll still counts, as the file may
    // grow meanwhile.
    if (S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) > limit)
        return TooLargeProblem(name, limit);
    // Opened without blocking so that a pipe with no writer could not hold
    // the open; reading waits for data as usual.
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        return Errno("cannot read " + name);
    // The spare chunk is for the last read, the one that finds the end: for 100000 bytes ReadAll
    // enlarges the text to 165536 before that read returns 0, which fits without reallocating.
    if (S_ISREG(st.st_mode)) text.reserve(static_cast<std::size_t>(st.st_size) + kChunk);
    return ReadAll(fd, name, text, limit);
}

}  // namespace

std::string TooLargeProblem(const std::string& name, std::size_t limit) {
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    // 16777216 gives "16 MiB", while 1000, no multiple of a MiB, gives "1000 bytes".
    const std::string size = limit % kMiB == 0 ? std::to_string(limit / kMiB) + " MiB"
                                               : std::to_string(limit) + " bytes";
    return name + " is larger than " + size + ", the most Morvane reads";
}

std::string ReadInputFile(const std::string& name, std::string& text, InputKinds kinds,
                          std::size_t limit) {
    text.clear();
    try {
        struct stat st {};
        if (::stat(name.c_str(), &st) != 0) return Errno("cannot read " + name);
        // The kind is settled before the open, because merely opening a device can have effects.
        if (std::string problem = KindProblem(name, st.st_mode, kinds); !problem.empty())
            return problem;
        const int fd = ::open(name.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return Errno("cannot read " + name);
        std::string problem = ReadOpenFile(fd, name, text, kinds, limit);
        ::close(fd);
        return problem;
    } catch (const std::bad_alloc&) {
        text.clear();
        return "there is not enough memory to read " + name;
    }
}

std::string OpenInputStream(const std::string& name, int& fd) {
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) return Errno("cannot read " + name);
    if (std::string problem = KindProblem(name, st.st_mode, InputKinds::AlsoStreams); !problem.empty())
        return problem;
    // Without O_NONBLOCK, opening a named pipe waits here until a writer has it open.
    fd = ::open(name.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    return fd < 0 ? Errno("cannot read " + name) : std::string();
}

std::string ReadInputStream(int fd, const std::string& name, std::string& text, std::size_t limit) {
    try {
        return ReadAll(fd, name, text, limit);
    } catch (const std::bad_alloc&) {
        text.clear();
        return "there is not enough memory to read " + name;
    }
}

}  // namespace morvane
