#pragma once
// A file the program writes for the user (an export, a picture): whole or
// not at all. A file that already holds something, a backup perhaps, keeps
// it until the new content is safely on disk.
#include <string>
#include <string_view>

namespace morvane {

enum class FileMode {
    Private,  // 0600: the history's draws are the user's own business
    Usual,    // 0666 less the umask, as any program creates a file
};

// Makes `target` hold `bytes`: they go to a temporary file in the folder of
// the file `target` names (after links), which is flushed to disk and then
// renamed over it. A pipe or a device is written in place. On any failure
// the target is left as it was and the temporary file removed; the text
// returned says what failed. Empty when all is written.
std::string WriteOutputFile(const std::string& target, std::string_view bytes, FileMode mode);

// Writes all of `bytes` to `fd` (standard output), checking every write,
// then closes a duplicate of it, so that an error a file system tells only
// at a close (as NFS does) is caught too; `fd` itself stays open. `name`
// names it in the text returned.
std::string WriteToDescriptor(int fd, const std::string& name, std::string_view bytes);

}  // namespace morvane
