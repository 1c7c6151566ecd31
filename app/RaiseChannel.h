#pragma once
// How a second copy asks the running one to bring its window forward, or to
// import a results file: a local socket in the user's runtime folder, private
// to the user, that accepts one short message a connection: "raise\n", or
// "import PATH\n" with an absolute PATH (the file's name, never its bytes),
// which the window answers.
#include <cstddef>
#include <optional>
#include <string>

namespace morvane {

// The messages and their bounds, which both ends keep.
namespace raise_message {
inline constexpr char kRaise[] = "raise\n";
inline constexpr char kImport[] = "import ";
// A message is at most "import " and a path of PATH_MAX bytes and its line end.
inline constexpr std::size_t kLongestPath = 4096;
inline constexpr std::size_t kLongestMessage = sizeof kImport - 1 + kLongestPath + 1;
// The window's answer: "imported\n" or "refused\n", then its text.
inline constexpr char kImported[] = "imported\n";
inline constexpr char kRefused[] = "refused\n";
inline constexpr std::size_t kLongestAnswer = std::size_t{1} << 20;
}  // namespace raise_message

// The socket of the copy that runs on `dataFolder`: in $XDG_RUNTIME_DIR, or
// in a private folder of ours in the temporary folder when it is unset.
// Empty when no private runtime folder can be had.
std::string RaiseSocketPath(const std::string& dataFolder);

// Asks the copy listening on `socketPath` to raise its window; false when
// none answers.
bool SendRaise(const std::string& socketPath);

// The running window's answer to an import: the summary when it imported,
// else why it did not.
struct HandedAnswer {
    bool imported = false;
    std::string text;
};

// Hands `file` (made absolute here) to the copy listening on `socketPath` and
// waits for its answer; nothing when none answers in time, or when the name
// cannot be sent (longer than a path can be, or holding a line break).
std::optional<HandedAnswer> SendImport(const std::string& socketPath, const std::string& file);

}  // namespace morvane
