#pragma once
// Reads a Qt Linguist .ts file and says what is wrong with its translations:
// a message with no finished translation, or whose %1..%99 and %n are not
// those of its source.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

namespace morvane::testing {

struct TsMessage {
    QString context, source;
    QString type;               // the translation's type attribute: "unfinished", "vanished", ...
    QStringList translations;   // one, or each plural form of a numerus message
    bool numerus = false;
};

// The messages of `path`; `problem` says why the file could not be read.
inline std::vector<TsMessage> ReadTsFile(const QString& path, QString& problem) {
    std::vector<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            TsMessage m;
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement()) continue;
                if (xml.name() == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    m.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (!m.numerus) m.translations.push_back(xml.readElementText());
                } else if (xml.name() == QLatin1String("numerusform")) {
                    m.translations.push_back(xml.readElementText());
                }
            }
            messages.push_back(m);
        }
    }
    if (xml.hasError()) problem = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// The place markers of a text, sorted: "%1", "%2", "%n", ...
inline QStringList Markers(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();) found.push_back(it.next().captured(0));
    std::sort(found.begin(), found.end());
    return found;
}

// One line for each fault of `messages`, as "context | source: what".
// `forms` is how many plural forms the language has.
inline QStringList TranslationFaults(const std::vector<TsMessage>& messages, int forms) {
    QStringList faults;
    for (const TsMessage& m : messages) {
        const QString where = m.context + QStringLiteral(" | ") + m.source + QStringLiteral(": ");
        if (!m.type.isEmpty()) {
            faults.push_back(where + m.type);
            continue;
        }
        if (m.translations.size() != (m.numerus ? forms : 1)) {
            faults.push_back(where + QString::number(m.translations.size()) + QStringLiteral(" forms"));
            continue;
        }
        const QStringList expected = Markers(m.source);
        for (const QString& t : m.translations) {
            if (t.trimmed().isEmpty()) faults.push_back(where + QStringLiteral("empty"));
            else if (Markers(t) != expected)
                faults.push_back(where + QStringLiteral("markers ") + Markers(t).join(QLatin1Char(',')) +
                                 QStringLiteral(" for ") + expected.join(QLatin1Char(',')));
        }
    }
    return faults;
}

}  // namespace morvane::testing
