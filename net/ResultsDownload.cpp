/*
 * Fetches one file through Qt Network and hands its bytes, or the reason there are none, to a
 * callback. Start checks the address and connects the reply's signals. A forbidden redirect, too
 * large a file, a passed deadline and a cancel all go through Fail, which keeps the first reason
 * and aborts the reply. The reply's end leads to Finish, which makes the result and calls back. A
 * set reply_ marks a download under way.
 */
#include "net/ResultsDownload.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace morvane {
namespace {

constexpr int kMostRedirects = 5;

// Goes by the text alone and looks no name up: a host name other than localhost gives a null
// QHostAddress and counts as another machine, even if it resolves to this one.
bool IsLoopback(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// toDisplayString leaves out a password contained in the address, so it does not reach the
// message.
QString Shown(const QUrl& address) { return address.toDisplayString(); }

// What a reply that ended in `error` means for the user.
QString ErrorText(const QNetworkReply& reply, const QUrl& address) {
    const QString host = address.host();
    // The status is 0 when no HTTP answer came. That case, and a 200 whose transfer broke off, are
    // told by the network error further down.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && status != 200) {
        const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        const QString answer = QStringLiteral("HTTP %1%2").arg(status).arg(reason.isEmpty() ? QString() : ' ' + reason);
        if (status == 404 || status == 410) return Shown(address) + QStringLiteral(": the server has no such file (") + answer + ')';
        return Shown(address) + QStringLiteral(": the server answered ") + answer;
    }
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError: return host + QStringLiteral(" refused the connection");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("cannot find ") + host + QStringLiteral(": is the computer connected to the network?");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("there is no network to reach ") + host;
    case QNetworkReply::RemoteHostClosedError:
        return host + QStringLiteral(" closed the connection before the file was whole");
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("the secure connection to ") + host + QStringLiteral(" failed: ") + reply.errorString();
    case QNetworkReply::TooManyRedirectsError:
        return Shown(address) + QStringLiteral(" redirects too many times");
    default: return QStringLiteral("cannot download ") + Shown(address) + QStringLiteral(": ") + reply.errorString();
    }
}

QString TooLarge(const QUrl& address) {
    return Shown(address) + QStringLiteral(" is larger than 16 MiB, the most Morvane reads");
}

}  // namespace

QString AddressProblem(const QUrl& address) {
    if (!address.isValid() || address.host().isEmpty())
        return QStringLiteral("'") + address.toString() + QStringLiteral("' is no address to download from");
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https")) return {};
    if (scheme == QLatin1String("http")) {
        if (IsLoopback(address.host())) return {};
        return Shown(address) + QStringLiteral(": plain http:// is for this machine alone; use https://");
    }
    return Shown(address) + QStringLiteral(": only https:// addresses are downloaded from");
}

int DownloadTimeoutMs() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("MORVANE_DOWNLOAD_TIMEOUT_MS", &ok);
    // An unset variable, text that is no number, zero and negative values all give the default of
    // 60 * 1000 = 60000 ms.
    return ok && ms > 0 ? ms : kDownloadSeconds * 1000;
}

ResultsDownload::ResultsDownload() {
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, [this] {
        const int ms = DownloadTimeoutMs();
        // 60000 is shown as "60 s", while 1500 stays "1500 ms" because dividing would lose the
        // half second.
        Fail(Shown(address_) + (ms % 1000 == 0 ? QStringLiteral(" did not send the file within %1 s").arg(ms / 1000)
                                               : QStringLiteral(" did not send the file within %1 ms").arg(ms)));
    });
}

ResultsDownload::~ResultsDownload() {
    // Aborting the reply brings its finished signal and so Finish; with done_ emptied first, no
    // callback runs for an object being destroyed.
    done_ = nullptr;
    if (reply_) reply_->abort();
}

void ResultsDownload::Start(const QUrl& address, Progress progress, Done done) {
    address_ = address;
    bytes_.clear();
    problem_.clear();
    cancelled_ = false;
    progress_ = std::move(progress);
    done_ = std::move(done);
    if (const QString problem = AddressProblem(address); !problem.isEmpty()) {
        // The refusal is reported from the event loop, not from within Start: DownloadNow enters
        // its loop only after Start returns, and a quit before that would be lost. With deadline_
        // as context, the call is dropped if this object is gone by then.
        QTimer::singleShot(0, &deadline_, [this, problem] {
            if (done_) std::exchange(done_, nullptr)(DownloadResult{{}, problem, false});
        });
        return;
    }
    QNetworkRequest request(address);
    // Each redirect is checked as the address was, and leads nowhere less safe.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMostRedirects);
    reply_ = network_.get(request);
    QNetworkReply* reply = reply_;
    // Under this policy Qt waits for redirectAllowed before it follows a redirect, so each hop
    // passes AddressProblem first.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [this, reply](const QUrl& to) {
        if (const QString problem = AddressProblem(to); !problem.isEmpty())
            Fail(Shown(address_) + QStringLiteral(" leads to ") + problem);
        else
            emit reply->redirectAllowed();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, reply] {
        // Without a Content-Length header this reads 0 and passes; the count of received bytes
        // below then holds the bound.
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxDownloadBytes)
            Fail(TooLarge(address_));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply] {
        // Reading up to one byte past the bound is enough to know the file is too large. With
        // 16777210 bytes held, at most 7 more are taken, and the seventh breaks the bound of
        // 16777216.
        bytes_ += reply->read(kMaxDownloadBytes + 1 - bytes_.size());
        if (bytes_.size() > kMaxDownloadBytes || reply->bytesAvailable() > 0) Fail(TooLarge(address_));
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this](qint64 received, qint64 total) {
        if (progress_) progress_(received, total > 0 ? total : -1);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this] { Finish(); });
    // The timer is not restarted as data arrives, so it bounds the whole download, redirects
    // included.
    deadline_.start(DownloadTimeoutMs());
}

void ResultsDownload::Cancel() {
    if (!reply_) return;
    // Set before Fail, because the abort there can run Finish, which copies this flag into the
    // result.
    cancelled_ = true;
    Fail(QStringLiteral("the download was cancelled"));
}

void ResultsDownload::Fail(const QString& problem) {
    // Later reasons are ignored, so the user reads what first stopped the download and not the
    // error that the abort itself causes.
    if (!reply_ || !problem_.isEmpty()) return;
    problem_ = problem;
    reply_->abort();  // finished() follows
}

void ResultsDownload::Finish() {
    deadline_.stop();
    QNetworkReply* reply = reply_;
    if (reply == nullptr) return;
    // Cleared before the callback, which may start the next download. The reply is deleted later
    // because its own signal is still being delivered.
    reply_ = nullptr;
    reply->deleteLater();
    DownloadResult result{{}, problem_, cancelled_};
    if (result.problem.isEmpty()) {
        if (reply->error() != QNetworkReply::NoError ||
            reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
            result.problem = ErrorText(*reply, address_);
        } else {
            // Takes in whatever came after the last readyRead, so the size has to be checked once
            // more.
            bytes_ += reply->readAll();
            if (bytes_.size() > kMaxDownloadBytes)
                result.problem = TooLarge(address_);
            else
                result.bytes = std::exchange(bytes_, {});
        }
    }
    bytes_.clear();
    // done_ is emptied before it is called: it runs once, and a Start from within it can store a
    // new one.
    if (done_) std::exchange(done_, nullptr)(result);
}

// The callback writes to locals of this function, which stay alive because the loop ends only when
// that callback quits it.
DownloadResult DownloadNow(const QUrl& address, const ResultsDownload::Progress& progress) {
    ResultsDownload download;
    QEventLoop loop;
    DownloadResult result;
    download.Start(address, progress, [&](const DownloadResult& r) {
        result = r;
        loop.quit();
    });
    loop.exec();
    return result;
}

}  // namespace morvane
