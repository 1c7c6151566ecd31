#pragma once
// `morvane tickets ACTION ...`: the player's saved tickets, kept in the
// history file and checked against its draws.
#include <QStringList>

namespace morvane {

// tickets add|list|remove|check|import|export ...
int RunTickets(const QStringList& arguments);

}  // namespace morvane
