// The results server as a program, for the command-line and end-to-end
// tests: results_server [--tls CERT KEY] PORT-FILE ROUTE=ANSWER..., where
// ANSWER is a file to send whole, @slow, @cut:FILE or @redirect:URL (see
// ResultsHttpServer.h); with --tls it speaks HTTPS with that PEM
// certificate and key.
// The port is written to PORT-FILE once it listens; each request's path is
// written to standard output. Runs until it is killed.
#include <QCoreApplication>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>

#include <cstdio>
#include <optional>

#include "support/ResultsHttpServer.h"

namespace {

bool ReadFile(const QString& name, QByteArray& bytes) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return false;
    bytes = file.readAll();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using morvane::testing::ResultsHttpServer;
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments();
    std::optional<QSslConfiguration> tls;
    if (arguments.size() > 3 && arguments[1] == QLatin1String("--tls")) {
        QByteArray certificate, key;
        if (!ReadFile(arguments[2], certificate) || !ReadFile(arguments[3], key)) {
            std::fprintf(stderr, "results_server: cannot read the certificate or its key\n");
            return 2;
        }
        tls = QSslConfiguration::defaultConfiguration();
        tls->setLocalCertificate(QSslCertificate(certificate));
        tls->setPrivateKey(QSslKey(key, QSsl::Rsa));
        arguments.remove(1, 3);
    }
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: results_server [--tls CERT KEY] PORT-FILE [ROUTE=ANSWER...]\n");
        return 2;
    }
    ResultsHttpServer server(tls ? &*tls : nullptr);
    if (server.Port() == 0) {
        std::fprintf(stderr, "results_server: cannot listen on 127.0.0.1\n");
        return 1;
    }
    for (const QString& route : arguments.mid(2)) {
        const qsizetype equals = route.indexOf('=');
        const QString answer = route.mid(equals + 1);
        ResultsHttpServer::Answer a;
        QString file = answer;
        if (answer == QLatin1String("@slow")) {
            a.kind = ResultsHttpServer::Answer::Slow;
            file.clear();
        } else if (answer.startsWith(QLatin1String("@redirect:"))) {
            a = {ResultsHttpServer::Answer::Redirect, answer.mid(10).toUtf8()};
            file.clear();
        } else if (answer.startsWith(QLatin1String("@cut:"))) {
            a.kind = ResultsHttpServer::Answer::Cut;
            file = answer.mid(5);
        }
        if (!file.isEmpty() && !ReadFile(file, a.bytes)) {
            std::fprintf(stderr, "results_server: cannot read %s\n", qPrintable(file));
            return 2;
        }
        server.Route(route.left(equals).toUtf8(), a);
    }
    server.onRequest = [](const QByteArray& path) {
        std::printf("%s\n", path.constData());
        std::fflush(stdout);
    };
    // Written whole under another name first, so that a reader never sees half a port.
    QFile port(arguments[1] + QStringLiteral(".part"));
    if (!port.open(QIODevice::WriteOnly) || port.write(QByteArray::number(server.Port())) < 0) return 1;
    port.close();
    if (!QFile::rename(port.fileName(), arguments[1])) return 1;
    return application.exec();
}
