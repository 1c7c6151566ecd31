#pragma once
#include "history/screens/DateSelectionScreen.h"

namespace morvane {

// Screen 5: picks the last draw that the frequency chart counts, among all stored draws.
class ChartDateScreen : public DateSelectionScreen {
public:
    ChartDateScreen(ScreenHost& app, std::string caption);

private:
    Draw SelectedNumbers() override;
};

}  // namespace morvane
