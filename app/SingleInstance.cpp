/*
 * Lets one copy of the program at a time hold a data folder, by a lock on a file inside it. The
 * constructor checks the folder, opens the lock file through the folder's descriptor and tries the
 * lock once; the outcome is kept as a state, with a text when the folder or file is refused.
 */
#include "app/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace morvane {
namespace {

std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

std::string EnsurePrivateFolder(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path folder(path);
    // An error here is dropped because mkdir then fails as well and reports it.
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ec);
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return Errno("cannot create " + path);
    struct stat st {};
    // lstat examines the link itself; stat would follow it and the next test could never be true.
    if (::lstat(path.c_str(), &st) != 0) return Errno("cannot examine " + path);
    if (S_ISLNK(st.st_mode))
        return path + " is a symbolic link; Morvane does not follow links for its data folder";
    if (!S_ISDIR(st.st_mode)) return path + " is not a folder";
    if (st.st_uid != ::getuid()) return path + " belongs to another user";
    // Mode 0755 passes, while 0775 is refused for its group write bit.
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return path + " can be written by other users";
    return {};
}

int OpenOwnFile(int dirFd, const std::string& name, std::string& problem) {
    // O_NOFOLLOW makes a link fail with ELOOP, and O_CLOEXEC keeps a program started from this one
    // from inheriting the descriptor and with it the lock.
    const int fd = ::openat(dirFd, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem = errno == ELOOP
                      ? name + " is a symbolic link; Morvane does not follow links in its data folder"
                      : Errno("cannot open " + name);
        return -1;
    }
    struct stat st {};
    // Checks the opened descriptor, not the name, which could by now refer to another file.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
        problem = name + " is not a file of this user";
        ::close(fd);
        return -1;
    }
    return fd;
}

SingleInstance::SingleInstance(const std::string& dataFolder, const char* lockName) {
    if (std::string problem = EnsurePrivateFolder(dataFolder); !problem.empty()) {
        Refuse(problem);
        return;
    }
    const int dirFd = ::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0) {
        Refuse(Errno("cannot open " + dataFolder));
        return;
    }
    std::string problem;
    fd_ = OpenOwnFile(dirFd, lockName, problem);
    ::close(dirFd);
    if (fd_ < 0) {
        Refuse(dataFolder + ": " + problem);
        return;
    }
    // LOCK_NB returns at once with EWOULDBLOCK when the lock is taken, instead of waiting for it.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) state_ = State::First;
    else if (errno == EWOULDBLOCK) state_ = State::Running;
    else Refuse(Errno("cannot lock " + dataFolder + "/" + lockName));
}

void SingleInstance::Refuse(std::string problem) {
    state_ = State::Unusable;
    problem_ = std::move(problem);
}

SingleInstance::~SingleInstance() {
    // Closing the descriptor releases the lock; the file itself stays in the folder.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace morvane
