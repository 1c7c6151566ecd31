#pragma once
// A screen's surface compared pixel for pixel with a stored picture in
// tests/golden. MORVANE_UPDATE_GOLDEN=1 rewrites the picture from the
// current drawing instead of comparing.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>

namespace morvane::testing {

// A picture's name as a test's name: "max-chart-date" gives "max_chart_date".
inline std::string GoldenTestName(std::string name) {
    for (char& ch : name)
        if (ch == '-') ch = '_';
    return name;
}

inline std::string GoldenPath(const std::string& name) { return std::string(MORVANE_GOLDEN_DIR) + "/" + name + ".png"; }

inline void ExpectGolden(const QImage& drawn, const std::string& name) {
    const QImage shown = drawn.convertToFormat(QImage::Format_RGB32);
    const std::string path = GoldenPath(name);
    if (std::getenv("MORVANE_UPDATE_GOLDEN")) {
        ASSERT_TRUE(shown.save(QString::fromStdString(path), "PNG")) << path;
        return;
    }
    const QImage stored = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(stored.isNull()) << "no picture at " << path;
    ASSERT_EQ(stored.size(), shown.size());
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFFu) != (stored.pixel(x, y) & 0xFFFFFFu) && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (differing) shown.save(QString::fromStdString(::testing::TempDir() + name + "-shown.png"));
    EXPECT_EQ(differing, 0) << name << ": first at (" << firstX << ", " << firstY << "); drawn picture in "
                            << ::testing::TempDir();
}

}  // namespace morvane::testing
