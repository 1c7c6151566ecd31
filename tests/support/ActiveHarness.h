#pragma once
// A shown and active program, so that keys reach it as a user's would.
#include <QApplication>
#include <QTest>

#include "support/Harness.h"

namespace morvane::testing {

struct ActiveHarness : Harness {
    ActiveHarness() { Activate(); }
    explicit ActiveHarness(GameId game, GameDraws draws = GameDraws::WholeLife) : Harness(game, draws) { Activate(); }
    void Activate() {
        app->Frame().show();
        QApplication::setActiveWindow(&app->Frame());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&app->Frame()));
    }
    QWidget* Focused() { return QApplication::focusWidget(); }
    // Types `keys` into the focused widget a character at a time: '\b' is
    // Backspace and '\n' Enter.
    void Type(const char* keys) {
        for (const char* c = keys; *c; ++c) {
            if (*c == '\b') QTest::keyClick(Focused(), Qt::Key_Backspace);
            else if (*c == '\n') QTest::keyClick(Focused(), Qt::Key_Return);
            else QTest::keyClicks(Focused(), QString(QChar(*c)));
        }
        Top().FlushPaint();
    }
};

}  // namespace morvane::testing
