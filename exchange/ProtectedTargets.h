#pragma once
// The files no command may write over: whatever lives in the program's data
// folder (the saved history of every game, its journal, the lock). They are
// told by device and inode, so that a link or another path to one of them
// is recognised too.
#include <string>

namespace morvane {

// Why the file `target` names must not be written; empty when it may be.
// Refused: the data folder itself, any file in it, and any file that is one
// of them under another name (a symbolic or a hard link).
std::string ProtectedTargetProblem(const std::string& target, const std::string& dataFolder);

// The same for an open descriptor, such as standard output redirected to a file.
std::string ProtectedDescriptorProblem(int fd, const std::string& name,
                                       const std::string& dataFolder);

}  // namespace morvane
