#pragma once
#include <QStringList>

namespace morvane {

// `morvane render SCREEN -o FILE.png [settings]` and `morvane render --all DIR`:
// the screens as the window draws them, saved as PNG. Needs a QApplication.
int RunRender(const QStringList& arguments);

}  // namespace morvane
