#pragma once
// How a second copy asks the running one to bring its window forward: a
// local socket in the user's runtime folder that accepts one message.
#include <QObject>
#include <functional>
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

// The running copy's end. Call it only while holding the single-instance
// lock: a socket left by a killed copy is removed first.
class RaiseListener : public QObject {
public:
    RaiseListener(const std::string& socketPath, std::function<void()> onRaise);
    bool Listening() const;

private:
    void Accept();
    void Read(QLocalSocket* socket);

    QLocalServer* server_;
    std::function<void()> onRaise_;
};

}  // namespace morvane
