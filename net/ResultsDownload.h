#pragma once
// A results archive fetched with Qt Network, only when the user asks: HTTPS
// with the system's certificates, or plain HTTP to this machine alone;
// bounded in size (the input bound) and in time. Knows nothing of games or
// histories: it hands back bytes, or why there are none.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

class QNetworkReply;

namespace morvane {

// The most a download may bring: the bound of every input (16 MiB).
inline constexpr qint64 kMaxDownloadBytes = qint64{16} << 20;
// How long a download may take in all.
inline constexpr int kDownloadSeconds = 60;

// Why `address` is not fetched: not https://, or http:// to a host that is
// not this machine (127.0.0.0/8, ::1, localhost). Empty when it may be.
QString AddressProblem(const QUrl& address);

// The time a download is given, in milliseconds: kDownloadSeconds, or for
// the tests MORVANE_DOWNLOAD_TIMEOUT_MS when it is set to a positive number.
int DownloadTimeoutMs();

struct DownloadResult {
    QByteArray bytes;  // the whole file, when `problem` is empty
    QString problem;   // what went wrong, naming the address
    bool cancelled = false;
};

class ResultsDownload {
public:
    using Progress = std::function<void(qint64 received, qint64 total)>;  // total -1 while unknown
    using Done = std::function<void(const DownloadResult&)>;

    ResultsDownload();
    ~ResultsDownload();
    ResultsDownload(const ResultsDownload&) = delete;
    ResultsDownload& operator=(const ResultsDownload&) = delete;

    // Starts fetching `address`; `done` follows once, from the event loop,
    // for a refused address too. One download at a time.
    void Start(const QUrl& address, Progress progress, Done done);
    // Ends the download under way; `done` follows, cancelled.
    void Cancel();

private:
    void Finish();
    void Fail(const QString& problem);

    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    QTimer deadline_;
    QUrl address_;
    QByteArray bytes_;
    QString problem_;  // set when the download was stopped on purpose
    bool cancelled_ = false;
    Progress progress_;
    Done done_;
};

// Fetches `address` and waits for it in a local event loop.
DownloadResult DownloadNow(const QUrl& address, const ResultsDownload::Progress& progress = {});

}  // namespace morvane
