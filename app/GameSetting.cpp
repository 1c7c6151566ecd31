/*
 * Reads and writes the name of the last game in the user's settings, with Super 7 standing in for
 * a missing or unknown name.
 */
#include "app/GameSetting.h"

#include <QSettings>
#include <QString>

namespace morvane {
namespace {

const QString kGameKey = QStringLiteral("game");

}  // namespace

GameId RememberedGame() {
    const QSettings settings;
    const Game* game = FindGame(settings.value(kGameKey).toString().toStdString());
    return game != nullptr ? game->id : GameId::Super7;
}

void RememberGame(const Game& game) {
    QSettings settings;
    settings.setValue(kGameKey, QString::fromLatin1(game.name));
}

}  // namespace morvane
