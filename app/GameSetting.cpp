#include "app/GameSetting.h"

#include <QSettings>
#include <QString>

#include "framework/PrivateSettings.h"

namespace morvane {
namespace {

const QString kGameKey = QStringLiteral("game");

}  // namespace

GameId RememberedGame() {
    MakeSettingsPrivate(false);  // a file an older version left readable by others is tightened
    const QSettings settings;
    const Game* game = FindGame(settings.value(kGameKey).toString().toStdString());
    return game != nullptr ? game->id : GameId::Super7;
}

void RememberGame(const Game& game) { WriteSetting(kGameKey, QString::fromLatin1(game.name)); }

}  // namespace morvane
