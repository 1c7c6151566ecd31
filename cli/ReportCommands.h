#pragma once
// `morvane report` and `morvane check`: the numbers behind the analyses and
// the prizes a ticket would have won, from the saved history.
#include <QStringList>

namespace morvane {

int RunReport(const QStringList& arguments);
int RunCheck(const QStringList& arguments);

}  // namespace morvane
