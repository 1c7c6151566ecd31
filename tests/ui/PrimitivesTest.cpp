/*
 * Draws lines, boxes and text on a small in-memory image and checks single pixels, the text log
 * and the selected pen and brush. Each test makes its own white canvas, so a pixel that is still
 * white was not painted, while light grey shows a box's fill or the background of text.
 */
#include <gtest/gtest.h>

#include "framework/Primitives.h"

namespace morvane {
namespace {

// The device context is given the image and the log, so both are declared before it: members are
// built in declaration order. Reading a pixel masks off the top byte, which RGB32 sets to 0xFF, so
// that it compares equal to a plain colour value.
struct Canvas {
    QImage image{60, 60, QImage::Format_RGB32};
    std::vector<TextRecord> log;
    DeviceContext dc{image, QRegion(), &log};
    Canvas() { image.fill(QColor::fromRgb(colour::White)); }
    Rgb at(int x, int y) const { return image.pixel(x, y) & 0xFFFFFFu; }
};

TEST(Primitives, LinesLeaveOutTheirEndPoint) {
    Canvas c;
    DrawLine(c.dc, 5, 5, 15, 5, PenStyle::Solid, 1, colour::Red);
    EXPECT_EQ(c.at(5, 5), colour::Red);
    EXPECT_EQ(c.at(14, 5), colour::Red);
    EXPECT_EQ(c.at(15, 5), colour::White);
    DrawLine(c.dc, 30, 40, 30, 20, PenStyle::Solid, 3, colour::Blue);  // wide, upwards
    // A line three pixels wide at x = 30 covers 29 to 31.
    EXPECT_EQ(c.at(29, 30), colour::Blue);
    EXPECT_EQ(c.at(31, 30), colour::Blue);
    EXPECT_EQ(c.at(32, 30), colour::White);
}

TEST(Primitives, DottedLinesHaveGaps) {
    Canvas c;
    DrawLine(c.dc, 0, 10, 40, 10, PenStyle::Dotted, 3, colour::Magenta);
    int on = 0;
    for (int x = 0; x < 40; ++x) on += c.at(x, 10) == colour::Magenta;
    // A solid line would count 40; the loose bounds leave the exact dot pattern open.
    EXPECT_GT(on, 10);
    EXPECT_LT(on, 30);
    EXPECT_EQ(c.at(20, 11), colour::White);  // always one pixel wide
}

TEST(Primitives, FillBoxDrawnTwiceShowsOnlyTheSecondOutline) {
    Canvas c;
    FillBox(c.dc, 10, 10, 40, 30, 1, colour::Red);
    FillBox(c.dc, 10, 10, 40, 30, 1, colour::Blue);
    EXPECT_EQ(c.at(10, 10), colour::Blue);
    EXPECT_EQ(c.at(39, 29), colour::Blue);
    EXPECT_EQ(c.at(25, 20), colour::LightGrey);
    EXPECT_EQ(c.at(40, 20), colour::White);  // the fill stops short of the right edge
    EXPECT_EQ(c.at(25, 30), colour::White);  // and of the bottom edge
}

TEST(Primitives, RestoreTheCallersPenAndBrush) {
    Canvas c;
    const Pen mine{PenStyle::Dotted, 1, colour::Orange};
    const Brush brush{colour::Cyan, false};
    c.dc.SelectPen(mine);
    c.dc.SelectBrush(brush);
    DrawLine(c.dc, 0, 0, 10, 10, PenStyle::Solid, 3, colour::Red);
    FillBox(c.dc, 1, 1, 20, 20, 2, colour::Green);
    FrameBox(c.dc, 1, 1, 20, 20, 3, colour::Navy);
    // The pen and brush chosen differ from those of all three calls, so anything left selected by
    // one of them would show here.
    EXPECT_EQ(c.dc.CurrentPen().colour, colour::Orange);
    EXPECT_EQ(c.dc.CurrentPen().style, PenStyle::Dotted);
    EXPECT_EQ(c.dc.CurrentBrush().colour, colour::Cyan);
}

TEST(Primitives, FrameBoxErasedByLightGrey) {
    Canvas c;
    FrameBox(c.dc, 10, 10, 30, 30, 3, colour::Red);
    EXPECT_EQ(c.at(20, 10), colour::Red);
    // The frame leaves its inside unpainted, unlike FillBox.
    EXPECT_EQ(c.at(20, 20), colour::White);
    FrameBox(c.dc, 10, 10, 30, 30, 3, colour::LightGrey);
    // The scan goes a little beyond the frame on each side, since a wide pen also paints outside
    // the box's coordinates.
    for (int x = 8; x <= 32; ++x)
        for (int y = 8; y <= 32; ++y) EXPECT_NE(c.at(x, y), colour::Red) << x << "," << y;
}

TEST(Primitives, TextIsOpaqueAndExactlyCountCharacters) {
    Canvas c;
    c.dc.SetBkColor(colour::LightGrey);
    c.dc.SetTextColor(colour::Navy);
    // The count of 9 includes the trailing space, which must be kept in the log.
    c.dc.TextOut(2, 2, "Included ", 9);
    c.dc.TextOut(2, 30, "abcdef", 3);
    ASSERT_EQ(c.log.size(), 2u);
    EXPECT_EQ(c.log[0].text, "Included ");
    EXPECT_EQ(c.log[1].text, "abc");
    EXPECT_EQ(c.log[1].colour, colour::Navy);
    EXPECT_EQ(c.at(3, 3), colour::LightGrey);  // the cell behind the text is painted
}

}  // namespace
}  // namespace morvane
