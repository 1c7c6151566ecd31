#pragma once
#include "screens/history/ArchiveDateScreen.h"

namespace morvane {

// Screen 5: picks the last draw that the frequency chart counts, among all stored draws.
class ChartDateScreen : public ArchiveDateScreen {
public:
    ChartDateScreen(ScreenHost& host, const ScreenIdentity& identity);
};

}  // namespace morvane
