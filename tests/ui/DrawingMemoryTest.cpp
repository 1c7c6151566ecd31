// Repainting keeps nothing: without an attached text log, a thousand repaints
// leave the heap as it was. The attached log shows the measure sees growth.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's own count of the bytes its allocator has handed out.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "resources/CommandIds.h"
#include "support/Harness.h"

namespace morvane {
namespace {

using testing::Harness;

// Bytes handed out by malloc, large blocks (mapped on their own) included.
// Under AddressSanitizer its own allocator serves malloc, and tells instead.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

// Heap growth over 1,000 presses of the frequency screen's bonus buttons,
// each followed by its repaint.
std::ptrdiff_t GrowthOverRepaints(Harness& h, bool logTexts) {
    h.Click(Button::OpenFrequencyAnalyzer);
    ScreenWindow& screen = h.Painted();
    if (!logTexts) screen.AttachTextLog(nullptr);
    auto press = [&](int i) {
        h.Click(i % 2 ? Button::BonusExcluded : Button::BonusIncluded);
        h.Painted();
    };
    for (int i = 0; i < 20; ++i) press(i);  // caches fill on the first paints
    const std::size_t before = HeapInUse();
    for (int i = 0; i < 1000; ++i) press(i);
    return static_cast<std::ptrdiff_t>(HeapInUse()) - static_cast<std::ptrdiff_t>(before);
}

TEST(DrawingMemory, RepaintsWithoutATextLogKeepNothing) {
    Harness h;
    EXPECT_LT(GrowthOverRepaints(h, false), 16 * 1024);
    EXPECT_THROW(h.Top().TextLog(), std::logic_error);
}

TEST(DrawingMemory, AnAttachedTextLogGrowsWithEveryRepaint) {
    Harness h;
    // Over a hundred texts a repaint, each a record of some 60 bytes.
    EXPECT_GT(GrowthOverRepaints(h, true), 1000 * 100 * 40);
    EXPECT_GT(h.Top().TextLog().size(), 1000u * 100u);
}

}  // namespace
}  // namespace morvane
