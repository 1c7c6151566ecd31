#include "history/screens/GraphDateScreen.h"

#include "resources/CommandIds.h"

namespace morvane {

// Opens on the first draw.
GraphDateScreen::GraphDateScreen(ScreenHost& host, const ScreenIdentity& identity)
    : ArchiveDateScreen(host, identity, "View Graph",
                        "Select Start-Date for the Graph using Calendar", 324, 0) {}

}  // namespace morvane
