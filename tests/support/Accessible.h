#pragma once
// Reading a screen as a screen reader does, through QAccessible.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>
#include <vector>

#include "framework/ScreenWindow.h"

namespace morvane::testing {

struct ReadChild {
    QAccessible::Role role;
    QString name;
    QAccessible::State state;
};

// The screen's accessible children in the order a reader takes them.
inline std::vector<ReadChild> ReadScreen(ScreenWindow& screen) {
    std::vector<ReadChild> children;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&screen);
    EXPECT_TRUE(iface) << "no accessible interface for " << screen.Caption();
    if (!iface) return children;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* c = iface->child(i);
        EXPECT_TRUE(c && c->isValid()) << "child " << i;
        if (!c) continue;
        EXPECT_EQ(iface->indexOfChild(c), i);
        EXPECT_EQ(c->parent(), iface);
        children.push_back({c->role(), c->text(QAccessible::Name), c->state()});
    }
    return children;
}

// The children of one role, in reading order.
inline std::vector<ReadChild> OfRole(const std::vector<ReadChild>& children, QAccessible::Role role) {
    std::vector<ReadChild> found;
    for (const ReadChild& c : children)
        if (c.role == role) found.push_back(c);
    return found;
}

}  // namespace morvane::testing
