#pragma once
// A file the user names as input, read whole within a bound. What is not a
// file of data (a folder, a device, a named pipe, a socket) is refused by its
// kind before anything is read, so that nothing blocks or runs without end.
#include <cstddef>
#include <string>

namespace morvane {

// The complete results of every game are well under 1 MiB.
inline constexpr std::size_t kMaxInputBytes = std::size_t{16} << 20;

enum class InputKinds {
    RegularFiles,  // only a regular file (a link to one is followed)
    AlsoStreams,   // a pipe or a character device too, read until its end or the bound
};

// "NAME is larger than 16 MiB, the most Morvane reads".
std::string TooLargeProblem(const std::string& name, std::size_t limit);

// Reads `name` into `text`. Returns what is wrong, naming the file, empty
// when `text` holds all of it. Never throws: lack of memory is reported too.
std::string ReadInputFile(const std::string& name, std::string& text,
                          InputKinds kinds = InputKinds::RegularFiles,
                          std::size_t limit = kMaxInputBytes);

// Opens `name` for reading as a stream, refusing by its kind what is neither
// a file of data nor a pipe or character device; sets `fd`, or returns what
// is wrong, naming the file.
std::string OpenInputStream(const std::string& name, int& fd);

// Reads the open descriptor `fd` (standard input) to its end, within `limit`;
// `name` names it in messages.
std::string ReadInputStream(int fd, const std::string& name, std::string& text,
                            std::size_t limit = kMaxInputBytes);

}  // namespace morvane
