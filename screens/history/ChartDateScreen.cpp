#include "screens/history/ChartDateScreen.h"

#include "framework/ScreenHost.h"
#include "resources/CommandIds.h"

namespace morvane {

// Opens on the newest draw.
ChartDateScreen::ChartDateScreen(ScreenHost& host, const ScreenIdentity& identity)
    : ArchiveDateScreen(host, identity, QT_TRANSLATE_NOOP("ScreenButton", "View Chart"),
                        QT_TRANSLATE_NOOP("DateSelectionScreen", "Select End-Date for the Chart using Calendar"), 330,
                        host.state.history.TotalDraws - 1) {}

}  // namespace morvane
