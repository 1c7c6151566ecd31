#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "framework/MainFrame.h"
#include "support/Harness.h"

namespace morvane {
namespace {

using testing::Harness;

TEST(Placement, TheWindowIsTheContentWhereItFitsAndScrollsWhereNot) {
    const QSize content(640, 460);
    const int bar = 15;
    struct Case {
        QSize room, expected;
    } cases[] = {
        {{1024, 768}, {640, 460}},       // fits: exactly the content
        {{640, 460}, {640, 460}},        // just fits
        {{683, 360}, {655, 360}},        // too tall: a vertical bar beside it
        {{600, 700}, {600, 475}},        // too narrow: a horizontal bar under it
        {{650, 450}, {650, 450}},        // the vertical bar makes the horizontal one needed
        {{660, 450}, {655, 450}},        // the vertical bar still fits beside it
        {{500, 300}, {500, 300}},        // both
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowSizeFor(content, c.room, bar), c.expected) << c.room.width() << "x" << c.room.height();
}

TEST(Placement, AWindowSmallerThanItsContentStillReachesEveryButtonByTab) {
    Harness h;
    MainFrame& frame = h.app->Frame();
    QScrollArea* scroll = frame.ScrollArea();
    const QSize content = scroll->widget()->sizeHint();
    frame.setMaximumSize(content);
    frame.resize(WindowSizeFor(content, {683, 300}, frame.style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    for (const int id : h.Top().ButtonIds()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QPushButton* button = h.Top().Button(id);
        ASSERT_EQ(QApplication::focusWidget(), button);
        const QRect shown(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << id;
    }
}

}  // namespace
}  // namespace morvane
