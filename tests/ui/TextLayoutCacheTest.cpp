/*
 * Checks that a cache of laid-out texts keeps the right entries, that text drawn through a
 * DeviceContext matches QPainter's drawing pixel for pixel, and that the program's font yields
 * exact ink. The drawing test paints the same text into two images and compares them, so it covers
 * the background box and the clipping as well as the letters. The other two tests ask the cache
 * itself.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <string>

#include "framework/DeviceContext.h"
#include "framework/SystemFont.h"
#include "framework/TextLayoutCache.h"

namespace morvane {
namespace {

TEST(TextLayoutCache, KeepsTheMostRecentlyUsedTextsUpToItsCapacity) {
    TextLayoutCache cache(SystemFont(), 2);
    cache.Find("12");
    cache.Find("34");
    // Uses "12" again, which leaves "34" as the oldest when "56" needs room; by order of entry
    // "12" would go instead.
    cache.Find("12");
    cache.Find("56");
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_TRUE(cache.Holds("12"));
    EXPECT_FALSE(cache.Holds("34"));
    EXPECT_TRUE(cache.Holds("56"));
}

// Texts drawn from their cached runs match the painter's own drawing of them,
// clipped at the surface's edges too.
TEST(TextLayoutCache, RunsRedrawThePaintersPixels) {
    const QFontMetrics fm(SystemFont());
    struct Case { const char* text; int x, y; };
    // The last two stick out of the 120 by 70 image, one at the top and one at the right.
    const Case cases[] = {
        {" 42 ", 20, 20}, {"Friday February 28, 1997", 5, 40}, {"jpgy|_'W@", 3, 60}, {"Excluded", 70, -4},
        {"Past 2 Years - 104 Draws", 80, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QImage byRuns(120, 70, QImage::Format_RGB32), byPainter(120, 70, QImage::Format_RGB32);
        byRuns.fill(QColor::fromRgb(colour::LightGrey));
        byPainter.fill(QColor::fromRgb(colour::LightGrey));
        {
            DeviceContext dc(byRuns, QRegion(), nullptr);
            dc.SetTextColor(colour::Blue);
            dc.SetBkColor(colour::Yellow);
            dc.TextOut(c.x, c.y, c.text);
        }
        {
            const QString s = QString::fromLatin1(c.text);
            QPainter p(&byPainter);
            p.setFont(SystemFont());
            p.fillRect(QRect(c.x, c.y, fm.horizontalAdvance(s), fm.height()), QColor::fromRgb(colour::Yellow));
            p.setPen(QColor::fromRgb(colour::Blue));
            // drawText places the baseline at y while TextOut is given the top, hence the ascent.
            p.drawText(c.x, c.y + fm.ascent(), s);
        }
        EXPECT_TRUE(byRuns == byPainter);
        // Two images without any text would match too, so some blue pixels must be there.
        int ink = 0;
        for (int y = 0; y < byPainter.height(); ++y)
            for (int x = 0; x < byPainter.width(); ++x) ink += (byPainter.pixel(x, y) & 0xFFFFFFu) == colour::Blue;
        EXPECT_GT(ink, 10);
    }
}

TEST(TextLayoutCache, TheProgramsFontDrawsWithoutBlending) {
    TextLayoutCache cache(SystemFont(), 4);
    const TextLayoutCache::Layout& layout = cache.Find("Frequency Analyses 0123456789");
    EXPECT_TRUE(layout.inkExact);
    EXPECT_FALSE(layout.ink.empty());
}

}  // namespace
}  // namespace morvane
