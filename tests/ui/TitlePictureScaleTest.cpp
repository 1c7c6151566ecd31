// The main menu's title picture at twice the size, for a window at scale 2:
// the same picture, with edges that step at the finer size.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QtGlobal>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/GameTitlePicture.h"
#include "support/Harness.h"
#include "history/Game.h"

namespace morvane {
namespace {

// How many of the four pixels of the sharp picture over (x, y) hold its pixel.
int SharedPixels(const QImage& sharp, const QImage& picture, int x, int y) {
    const QRgb p = picture.pixel(x, y);
    int shared = 0;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) shared += sharp.pixel(2 * x + dx, 2 * y + dy) == p;
    return shared;
}

struct Comparison {
    int pixels = 0, kept = 0, unevenBlocks = 0;
    bool newColour = false;
};

Comparison Compare(const QImage& sharpPicture, const QImage& picturePicture) {
    const QImage sharp = sharpPicture.convertToFormat(QImage::Format_RGB32);
    const QImage picture = picturePicture.convertToFormat(QImage::Format_RGB32);
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
    Comparison c;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int shared = SharedPixels(sharp, picture, x, y);
            ++c.pixels;
            c.kept += shared >= 2;
            const QRgb first = sharp.pixel(2 * x, 2 * y);
            bool uneven = false;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb s = sharp.pixel(2 * x + dx, 2 * y + dy);
                    uneven |= s != first;
                    c.newColour |= colours.count(s) == 0;
                }
            c.unevenBlocks += uneven;
        }
    }
    return c;
}

TEST(TitlePictureScale, EachGamesPictureIsDrawnAtTwiceTheSize) {
    for (const GameId id : {GameId::Super7, GameId::Max, GameId::Lotto649}) {
        const Game& game = GameOf(id);
        SCOPED_TRACE(game.title);
        const QImage picture = GameTitlePicture(game);
        const QImage sharp = SharpGameTitlePicture(game);
        ASSERT_EQ(sharp.size(), picture.size() * 2);
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
        EXPECT_EQ(sharp.deviceIndependentSize().toSize(), picture.size());
        const Comparison c = Compare(sharp, picture);
        // The same picture: nearly every pixel holds at least half its block
        // (Lotto Super 7's every one), and no colour that it lacks.
        if (id == GameId::Super7) EXPECT_EQ(c.kept, c.pixels);
        else EXPECT_GT(c.kept, c.pixels * 99 / 100);
        EXPECT_FALSE(c.newColour);
        // Not a plain doubling: some blocks follow an edge within them.
        EXPECT_GT(c.unevenBlocks, 200);
    }
}

QImage Picture(const std::vector<const char*>& rows) {
    QImage image(int(std::strlen(rows[0])), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, rows[y][x] == '#' ? 0xFF000000u : 0xFFFFFFFFu);
    return image;
}

std::vector<std::string> Rows(const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) row += image.pixel(x, y) == 0xFF000000u ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(TitlePictureScale, DoublingSmoothsADiagonalAndKeepsAStraightEdge) {
    // A staircase becomes a finer one; a square's straight sides stay as they are.
    EXPECT_EQ(Rows(DoubledKeepingEdges(Picture({"#..", "##.", "###"}))),
              (std::vector<std::string>{"##....", "###...", "###...", "#####.", "######", "######"}));
    EXPECT_EQ(Rows(DoubledKeepingEdges(Picture({"...", ".#.", "..."}))),
              (std::vector<std::string>{"......", "......", "..##..", "..##..", "......", "......"}));
    EXPECT_EQ(Rows(DoubledKeepingEdges(Picture({"##..", "##..", "##.."}))),
              (std::vector<std::string>{"####....", "####....", "####....", "####....", "####....", "####...."}));
}

// The main menu as the screen shows it, at the scale the test runs at (ctest
// runs it at 1 and, as ui.title_picture_at_scale_2, at 2): its title picture
// is the one of that scale, pixel for pixel.
TEST(TitlePictureWindow, TheMainMenuShowsThePictureOfItsScale) {
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    for (const GameId id : {GameId::Super7, GameId::Max, GameId::Lotto649}) {
        const Game& game = GameOf(id);
        SCOPED_TRACE(game.title);
        testing::Harness h(id, testing::GameDraws::None);
        QImage shot = h.app->MainMenu().grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.devicePixelRatio(), scale);
        QImage expected = (scale > 1 ? SharpGameTitlePicture(game) : GameTitlePicture(game)).convertToFormat(QImage::Format_RGB32);
        expected.setDevicePixelRatio(1.0);
        shot.setDevicePixelRatio(1.0);
        const QImage shown = shot.copy(QRect(QPoint(213, 65) * scale, expected.size()));
        EXPECT_TRUE(shown == expected);
        // The pixels beside the picture are the window's ground, not picture.
        EXPECT_EQ(shot.pixel(QPoint(212, 64) * scale), shot.pixel(QPoint(5, 60) * scale));
    }
}

}  // namespace
}  // namespace morvane
