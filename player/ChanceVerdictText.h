#pragma once
// The chance test's verdict as the window's language writes it: in English
// the very sentence the core writes (ChanceVerdict, which `report chance`
// prints), in French its translation, numbers written the French way.
#include <QCoreApplication>
#include <QString>

namespace morvane {

struct ChanceResult;

class ChanceVerdictText {
    Q_DECLARE_TR_FUNCTIONS(ChanceVerdictText)

public:
    // English: the core's own sentence; French: Composed.
    static QString Of(const ChanceResult& r);
    // The sentence made of the translated phrases, as the core makes it.
    static QString Composed(const ChanceResult& r);
};

}  // namespace morvane
