#include "screens/history/GraphDateScreen.h"

#include "analyses/TrendGraph.h"
#include "framework/ScreenHost.h"
#include "resources/CommandIds.h"

namespace morvane {

// Opens on the first draw of a game no longer drawn; on a game still drawn,
// where the graph of its newest draws ends on the last of them.
GraphDateScreen::GraphDateScreen(ScreenHost& host, const ScreenIdentity& identity)
    : ArchiveDateScreen(host, identity, QT_TRANSLATE_NOOP("ScreenButton", "View Graph"),
                        QT_TRANSLATE_NOOP("DateSelectionScreen", "Select Start-Date for the Graph using Calendar"), 324,
                        TrendDefaultStart(GameOf(host.state.history.gameId), host.state.history.TotalDraws)) {}

}  // namespace morvane
