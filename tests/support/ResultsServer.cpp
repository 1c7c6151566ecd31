// A small HTTP server on 127.0.0.1 for the tests of `update`, so that they
// need no other program: results_server PORT-FILE ROUTE=ANSWER..., where
// ANSWER is a file to send whole, @slow (the request is read, never
// answered), @cut:FILE (a Content-Length of the whole file, half of it sent,
// then the connection closed) or @redirect:URL (302 to URL). Any other path
// is answered 404. The port it listens on is written to PORT-FILE once it
// listens; each request's path is written to standard output. Runs until
// it is killed.
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QByteArray Answer(const QByteArray& status, const QByteArray& body, qint64 length, const QByteArray& extra = {}) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(length) +
           "\r\nContent-Type: application/zip\r\nConnection: close\r\n" + extra + "\r\n" + body;
}

QByteArray ReadFile(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "results_server: cannot read %s\n", qPrintable(name));
        std::exit(2);
    }
    return file.readAll();
}

void Serve(QTcpSocket* socket, const QHash<QByteArray, QString>& routes) {
    const auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer, routes] {
        QByteArray& request = *buffer;
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        const QByteArray path = words.value(1);
        std::printf("%s\n", path.constData());
        std::fflush(stdout);
        request.clear();
        const QString answer = routes.value(path);
        if (answer == QLatin1String("@slow")) return;
        if (answer.isEmpty()) {
            socket->write(Answer("404 Not Found", "no such file\n", 13));
        } else if (answer.startsWith(QLatin1String("@cut:"))) {
            const QByteArray body = ReadFile(answer.mid(5));
            socket->write(Answer("200 OK", body.left(body.size() / 2), body.size()));
        } else if (answer.startsWith(QLatin1String("@redirect:"))) {
            socket->write(Answer("302 Found", {}, 0, "Location: " + answer.mid(10).toUtf8() + "\r\n"));
        } else {
            const QByteArray body = ReadFile(answer);
            socket->write(Answer("200 OK", body, body.size()));
        }
        socket->disconnectFromHost();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: results_server PORT-FILE [ROUTE=ANSWER...]\n");
        return 2;
    }
    QHash<QByteArray, QString> routes;
    for (const QString& route : arguments.mid(2)) {
        const qsizetype equals = route.indexOf('=');
        routes.insert(route.left(equals).toUtf8(), route.mid(equals + 1));
    }
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "results_server: cannot listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) Serve(socket, routes);
    });
    // Written whole under another name first, so that a reader never sees half a port.
    QFile port(arguments[1] + QStringLiteral(".part"));
    if (!port.open(QIODevice::WriteOnly) || port.write(QByteArray::number(server.serverPort())) < 0) return 1;
    port.close();
    if (!QFile::rename(port.fileName(), arguments[1])) return 1;
    return application.exec();
}
