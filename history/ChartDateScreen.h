#pragma once
#include "history/DateSelectionScreen.h"

namespace morvane {

// Screen 5: picks the last draw that the frequency chart counts, among all stored draws.
class ChartDateScreen : public DateSelectionScreen {
public:
    ChartDateScreen(App& app, std::string caption);

private:
    Draw SelectedNumbers() override;
};

}  // namespace morvane
