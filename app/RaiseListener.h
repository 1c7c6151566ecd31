#pragma once
// The running copy's end of the channel a second copy talks to it by
// (app/RaiseChannel.h): a local server, private to the user, that raises
// the window or hands a results file to it.
#include <QObject>
#include <functional>
#include <string>

#include "app/RaiseChannel.h"

class QLocalServer;
class QLocalSocket;

namespace morvane {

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
