#pragma once
// Whether the texts of a painted screen fit: each text drawn, measured with
// the screens' own font without its leading and trailing blanks, must lie
// inside the panel it starts in, cross no other text and no button; each
// button's caption must fit inside the button. The problems found are named
// one a line, so that a test can say which text ran where.
#include <QFontMetrics>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "framework/ScreenWindow.h"
#include "framework/SystemFont.h"

namespace morvane::testing {

// The rectangle of a text's ink-bearing characters as DeviceContext draws it at (x, y).
inline QRect TextRect(const TextRecord& t) {
    const QFontMetrics metrics(SystemFont());
    const QString text = QString::fromUtf8(t.text);
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    if (first == last) return {};
    const int left = t.x + metrics.horizontalAdvance(text.left(first));
    return {left, t.y, metrics.horizontalAdvance(text.mid(first, last - first)), metrics.height()};
}

// The panels a screen's texts are written in, in client-area pixels, edges
// of the frames left out; a text belongs to the first that holds its start.
inline std::vector<QRect> TextPanels(const ScreenWindow& screen) {
    switch (screen.ScreenNumber()) {
    case Screen::MainMenu: return {QRect(0, 0, ScreenWindow::kWidth, ScreenWindow::kHeight)};
    case Screen::FrequencyChartDate:
    case Screen::EntryDate:
    case Screen::TrendGraphDate:
        return {QRect(QPoint(8, 8), QPoint(310, 431)), QRect(QPoint(316, 8), QPoint(629, 431))};
    case Screen::DrawEntry:
        return {QRect(QPoint(360, 163), QPoint(625, 241)),
                QRect(QPoint(360, 262), QPoint(625, 340)), QRect(QPoint(3, 3), QPoint(634, 435))};
    // Inside the frame, whose last row the headings of some screens share.
    default: return {QRect(QPoint(3, 3), QPoint(634, 435))};
    }
}

inline std::vector<std::string> TextFitProblems(const ScreenWindow& screen,
                                                const std::vector<TextRecord>& log) {
    std::vector<std::string> problems;
    const auto name = [](const TextRecord& t) {
        return "'" + t.text + "' at (" + std::to_string(t.x) + ", " + std::to_string(t.y) + ")";
    };
    const std::vector<QRect> panels = TextPanels(screen);
    std::vector<std::pair<const TextRecord*, QRect>> placed;
    for (const TextRecord& t : log) {
        const QRect r = TextRect(t);
        if (r.isEmpty()) continue;
        const QRect* panel = nullptr;
        for (const QRect& p : panels)
            if (p.contains(r.topLeft())) {
                panel = &p;
                break;
            }
        if (panel == nullptr || !panel->contains(r))
            problems.push_back(name(t) + " runs out of its panel");
        for (const int id : screen.ButtonIds())
            if (screen.Button(id)->geometry().intersects(r))
                problems.push_back(name(t) + " runs under the button '" +
                                   screen.Button(id)->text().toStdString() + "'");
        placed.emplace_back(&t, r);
    }
    // A text written again at its own place is the same field redrawn.
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const TextRecord& a = *placed[i].first;
            const TextRecord& b = *placed[j].first;
            if ((a.x != b.x || a.y != b.y) && placed[i].second.intersects(placed[j].second))
                problems.push_back(name(a) + " crosses " + name(b));
        }
    // The style draws a caption inside a margin of a few pixels each side.
    constexpr int kCaptionMargin = 4;
    for (const int id : screen.ButtonIds()) {
        const QPushButton* b = screen.Button(id);
        const int width = QFontMetrics(b->font()).horizontalAdvance(b->text());
        if (width > b->width() - 2 * kCaptionMargin)
            problems.push_back("the caption '" + b->text().toStdString() +
                               "' is wider than its button (" + std::to_string(width) + " of " +
                               std::to_string(b->width()) + " pixels)");
    }
    return problems;
}

// Every text of the screen drawn afresh, as one whole repaint writes them.
inline std::vector<TextRecord> RepaintedTexts(ScreenWindow& screen) {
    std::vector<TextRecord> log;
    screen.AttachTextLog(&log);
    screen.Invalidate(screen.rect());
    screen.FlushPaint();
    screen.AttachTextLog(nullptr);
    return log;
}

}  // namespace morvane::testing
