#pragma once
#include "screens/history/ArchiveDateScreen.h"

namespace morvane {

// Screen 8: picks the first draw of the trend graph, among all stored draws.
class GraphDateScreen : public ArchiveDateScreen {
public:
    GraphDateScreen(ScreenHost& host, const ScreenIdentity& identity);
};

}  // namespace morvane
