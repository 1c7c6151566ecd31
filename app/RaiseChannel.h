#pragma once
// How a second copy asks the running one to bring its window forward, or to
// import a results file: a local socket in the user's runtime folder, private
// to the user, that accepts one short message a connection: "raise\n", or
// "import PATH\n" with an absolute PATH (the file's name, never its bytes),
// which the window answers.
#include <QObject>
#include <functional>
#include <optional>
#include <string>

class QLocalServer;
class QLocalSocket;

namespace morvane {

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

// The running copy's end. Call it only while holding the single-instance
// lock: a socket left by a killed copy is removed first.
class RaiseListener : public QObject {
public:
    // Answers the command that handed a file over; call it once.
    using Answer = std::function<void(bool imported, const std::string& text)>;
    using OnImport = std::function<void(const std::string& file, const Answer& answer)>;

    RaiseListener(const std::string& socketPath, std::function<void()> onRaise, OnImport onImport = {});
    bool Listening() const;

private:
    void Accept();
    void Read(QLocalSocket* socket);

    QLocalServer* server_;
    std::function<void()> onRaise_;
    OnImport onImport_;
};

}  // namespace morvane
