/*
 * Writes bytes to a file or an open descriptor and returns a message when that fails. An existing
 * target that is neither a folder nor a regular file is written to directly; otherwise Replacement
 * fills a temporary file in the target's folder, flushes it, closes it and renames it into place.
 * Up to the rename the old file is untouched, and Replacement's destructor removes what an early
 * return leaves behind.
 */
#include "exchange/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Writes everything; false with errno set when a write fails.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// umask hands back the mask by setting another, so it is set to 0 and put back. A mask of 022
// gives 0666 & ~022 = 0644.
mode_t UsualMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Flushes the folder's entries, so that the rename outlives a crash. A
// folder that cannot be flushed does not undo a file already in place.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Owns the descriptor and the temporary file: `fd_` at -1 or an empty `temporary_` means there is
// nothing to close or remove, and copying is barred so that neither is released twice.
class Replacement {
public:
    Replacement(std::string target, bool exists) : target_(std::move(target)), exists_(exists) {}
    ~Replacement() {
        if (fd_ >= 0) ::close(fd_);
        if (!temporary_.empty()) ::unlink(temporary_.c_str());
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    std::string Write(const fs::path& path, std::string_view bytes, FileMode mode) {
        const fs::path folder = path.parent_path();
        std::string name = folder.string();
        name.append("/.").append(path.filename().string()).append(".XXXXXX");
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ < 0) return Failed("creating a temporary file in " + folder.string());
        temporary_ = name;
        // mkostemp makes the file readable and writable by its owner alone; the Usual mode widens
        // that before the rename puts it under its final name.
        if (mode == FileMode::Usual && ::fchmod(fd_, UsualMode()) != 0)
            return Failed("setting its mode");
        if (!WriteAll(fd_, bytes)) return Failed("writing");
        // Flushed before the rename, or a crash could leave the new name on data that never
        // reached the disk.
        if (::fsync(fd_) != 0) return Failed("flushing it to disk");
        const int fd = fd_;
        // Cleared first, so that the destructor does not close the number again, even when close
        // fails.
        fd_ = -1;
        if (::close(fd) != 0) return Failed("closing it");
        if (::rename(temporary_.c_str(), path.c_str()) != 0) return Failed("putting it in place");
        temporary_.clear();
        SyncFolder(folder);
        return {};
    }

private:
    std::string Failed(const std::string& step) const {
        return "cannot write " + target_ + ": " + step + " failed (" + std::strerror(errno) +
               "); " + (exists_ ? target_ + " is left as it was" : "nothing was written");
    }

    std::string target_;
    bool exists_;
    int fd_ = -1;
    std::string temporary_;
};

}  // namespace

std::string WriteToDescriptor(int fd, const std::string& name, std::string_view bytes) {
    if (!WriteAll(fd, bytes)) return "cannot write to " + name + ": " + std::strerror(errno);
    // Closing a copy brings out errors that a file system reports on close, while `fd` stays open
    // for its owner.
    const int copy = ::dup(fd);
    if (copy < 0 || ::close(copy) != 0)
        return "cannot write to " + name + ": " + std::strerror(errno);
    return {};
}

std::string WriteOutputFile(const std::string& target, std::string_view bytes, FileMode mode) {
    try {
        struct stat st {};
        const bool exists = ::stat(target.c_str(), &st) == 0;
        if (exists && S_ISDIR(st.st_mode)) return target + " is a folder; name a file to write";
        if (exists && !S_ISREG(st.st_mode)) {
            const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) return "cannot write " + target + ": " + std::strerror(errno);
            const std::string problem = WriteToDescriptor(fd, target, bytes);
            ::close(fd);
            return problem;
        }
        std::error_code ec;
        // Links are followed here, so that the rename replaces the file a link points to and not
        // the link.
        const fs::path path = exists ? fs::canonical(target, ec) : fs::weakly_canonical(target, ec);
        if (ec) return "cannot write " + target + ": " + ec.message();
        Replacement replacement(target, exists);
        return replacement.Write(path, bytes, mode);
    } catch (const std::bad_alloc&) {
        return "there is not enough memory to write " + target;
    }
}

}  // namespace morvane
