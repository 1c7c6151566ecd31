#pragma once
#include <QStringList>

namespace morvane {

// morvane update [--game max|649] [--url URL]
int RunUpdate(const QStringList& arguments);

}  // namespace morvane
