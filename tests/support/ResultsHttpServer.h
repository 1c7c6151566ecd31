#pragma once
// A small HTTP server on 127.0.0.1 for the tests of the update, in the test
// process (the window's tests) or as the results_server tool (the command
// line's and the end-to-end tests). Each route's answer is a file's bytes
// sent whole, "@slow" (the request read, never answered), "@cut:" and bytes
// (a Content-Length of all of them, half sent, then the connection closed)
// or "@redirect:" and an address (302 to it); any other path is answered 404.
// Given a TLS configuration it speaks HTTPS, with the certificate it holds.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

namespace morvane::testing {

class ResultsHttpServer {
public:
    struct Answer {
        enum Kind { File, Slow, Cut, Redirect } kind = File;
        QByteArray bytes;  // the file, or the address redirected to
    };

    // Listens on a port of its own choosing; Port() is 0 when it could not.
    explicit ResultsHttpServer(const QSslConfiguration* tls = nullptr) {
        if (tls != nullptr) {
            auto* secure = new QSslServer;
            secure->setSslConfiguration(*tls);
            server_.reset(secure);
        } else {
            server_ = std::make_unique<QTcpServer>();
        }
        server_->listen(QHostAddress::LocalHost, 0);
        // Emitted once a connection is ready: for HTTPS, once its handshake is done.
        QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
            while (QTcpSocket* socket = server_->nextPendingConnection()) Serve(socket);
        });
    }
    quint16 Port() const { return server_->serverPort(); }
    QString Address(const QString& path) const {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(qobject_cast<QSslServer*>(server_.get()) ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(Port())
            .arg(path);
    }
    void Route(const QByteArray& path, Answer answer) { routes_.insert(path, std::move(answer)); }
    // Called with each request's path as it comes.
    std::function<void(const QByteArray&)> onRequest;

private:
    static QByteArray Response(const QByteArray& status, const QByteArray& body, qint64 length,
                               const QByteArray& extra = {}) {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(length) +
               "\r\nContent-Type: application/zip\r\nConnection: close\r\n" + extra + "\r\n" + body;
    }

    void Serve(QTcpSocket* socket) {
        const auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            *request += socket->readAll();
            if (!request->contains("\r\n\r\n")) return;
            const QByteArray path = request->left(request->indexOf("\r\n")).split(' ').value(1);
            request->clear();
            if (onRequest) onRequest(path);
            const auto found = routes_.constFind(path);
            if (found == routes_.cend()) {
                socket->write(Response("404 Not Found", "no such file\n", 13));
            } else if (found->kind == Answer::Slow) {
                return;
            } else if (found->kind == Answer::Cut) {
                socket->write(Response("200 OK", found->bytes.left(found->bytes.size() / 2), found->bytes.size()));
            } else if (found->kind == Answer::Redirect) {
                socket->write(Response("302 Found", {}, 0, "Location: " + found->bytes + "\r\n"));
            } else {
                socket->write(Response("200 OK", found->bytes, found->bytes.size()));
            }
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    std::unique_ptr<QTcpServer> server_;
    QHash<QByteArray, Answer> routes_;
};

}  // namespace morvane::testing
