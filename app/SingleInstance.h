#pragma once
#include <string>

namespace morvane {

// Holds an exclusive lock on a file for as long as the process lives. The
// kernel drops the lock when the process ends, however it ends.
class SingleInstance {
public:
    explicit SingleInstance(const std::string& lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another process holds the lock.
    bool IsFirst() const { return first_; }

private:
    int fd_ = -1;
    bool first_ = false;
};

// Where the lock lives: the user's runtime folder, else the temporary folder.
std::string DefaultLockPath();

}  // namespace morvane
