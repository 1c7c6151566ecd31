#pragma once
// After a save that brought new draws: the saved tickets whose span holds
// one of them are checked against them, and their wins told in one message.
#include <string>

#include "history/DrawHistory.h"

class QWidget;

namespace morvane {

class DialogHost;

// Tells nothing when no ticket won, or when the file's tickets cannot be read.
void TellTicketWins(DialogHost& dialogs, QWidget* owner, const std::string& historyFile, const DrawHistory& before,
                    const DrawHistory& after);

}  // namespace morvane
