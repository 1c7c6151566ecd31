#include "app/DataPaths.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace morvane {

// The application's folder in the user's data folder. Qt's AppDataLocation
// would add the organization name as well, which is the same word again.
std::string DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
           "/" + QCoreApplication::applicationName().toStdString();
}

std::string HistoryDatabasePath() { return HistoryDatabasePath(GameOf(GameId::Super7)); }

std::string HistoryDatabasePath(const Game& game) { return DataFolder() + "/" + game.fileName; }

}  // namespace morvane
