#pragma once
#include <string>

namespace morvane {

// The lock the window and a command-line import hold while they may write
// the history, and the one a command-line import holds besides, so that an
// import that finds the first taken can tell another import from the window.
inline constexpr const char* kWindowLock = "morvane.lock";
inline constexpr const char* kImportLock = "import.lock";

// One copy per data folder: an exclusive lock on a file (kWindowLock unless
// told otherwise) in the folder that holds the history, for as long as the
// process lives. The kernel drops the lock when the process ends, however it
// ends.
class SingleInstance {
public:
    enum class State {
        First,     // this copy holds the lock
        Running,   // another process holds it
        Unusable,  // the folder or the lock file is not safely ours: see Problem()
    };

    // Creates `dataFolder` (0700) when it is missing, then takes the lock.
    explicit SingleInstance(const std::string& dataFolder, const char* lockName = kWindowLock);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    State Result() const { return state_; }
    bool IsFirst() const { return state_ == State::First; }
    const std::string& Problem() const { return problem_; }

private:
    void Refuse(std::string problem);

    int fd_ = -1;
    State state_ = State::Unusable;
    std::string problem_;
};

// Opens `name` in the folder `dirFd` without following a symbolic link, and
// only when it is a regular file owned by this user; -1 with `problem` set
// otherwise.
int OpenOwnFile(int dirFd, const std::string& name, std::string& problem);

// Creates `path` as a folder only this user can enter, when it is missing,
// and checks that it is a real folder owned by this user that nobody else
// can write to. Returns an empty text, or what is wrong.
std::string EnsurePrivateFolder(const std::string& path);

}  // namespace morvane
