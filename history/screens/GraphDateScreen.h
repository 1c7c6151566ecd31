#pragma once
#include "history/screens/DateSelectionScreen.h"

namespace morvane {

// Screen 8: picks the first draw of the trend graph, among all stored draws.
class GraphDateScreen : public DateSelectionScreen {
public:
    GraphDateScreen(ScreenHost& app, std::string caption);

private:
    Draw SelectedNumbers() override;
};

}  // namespace morvane
