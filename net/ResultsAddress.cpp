/*
 * Picks a game's download address, where a setting left empty counts as none and an empty QUrl may
 * result, which AddressProblem refuses.
 */
#include "net/ResultsAddress.h"

#include <QSettings>
#include <QString>


namespace morvane {

QUrl ResultsAddress(const Game& game) {
    const QSettings settings;
    const QString set = settings.value(QStringLiteral("resultsAddress/") + QLatin1String(game.name)).toString();
    if (!set.isEmpty()) return QUrl(set);
    return game.resultsUrl != nullptr ? QUrl(QString::fromLatin1(game.resultsUrl)) : QUrl();
}

}  // namespace morvane
