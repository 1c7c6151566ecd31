#pragma once
// The period a chart of recent draws counts: the chosen one of periods
// 1..5 of the game's history (the two years for any other choice), and the
// label that tells how many draws it holds (none for another choice).
#include <QCoreApplication>
#include <array>
#include <span>
#include <string>

#include "analyses/GamePeriods.h"
#include "analyses/Periods.h"
#include "framework/ScreenText.h"

namespace morvane {

struct ChartPeriod {
    std::span<const Draw> draws;  // oldest first, in the history's archive
    std::string label;            // "Past Year - 104 Draws"; empty for no period
};

// The names of periods 1..5 as the screens write them, and the words a
// screen reader says of a count within each.
inline constexpr std::array<const char*, 6> kPeriodNames{
    "",
    QT_TRANSLATE_NOOP("ChartPeriod", "Past 2 Years"),
    QT_TRANSLATE_NOOP("ChartPeriod", "Past Year"),
    QT_TRANSLATE_NOOP("ChartPeriod", "Past 6 Months"),
    QT_TRANSLATE_NOOP("ChartPeriod", "Past 3 Months"),
    QT_TRANSLATE_NOOP("ChartPeriod", "Past 6 Weeks")};
inline constexpr std::array<const char*, 6> kWithinPeriods{
    "",
    QT_TRANSLATE_NOOP("ChartPeriod", "in the past 2 years"),
    QT_TRANSLATE_NOOP("ChartPeriod", "in the past year"),
    QT_TRANSLATE_NOOP("ChartPeriod", "in the past 6 months"),
    QT_TRANSLATE_NOOP("ChartPeriod", "in the past 3 months"),
    QT_TRANSLATE_NOOP("ChartPeriod", "in the past 6 weeks")};

inline std::string PeriodNameShown(int p) {
    return ScreenText::translate("ChartPeriod", kPeriodNames[p]);
}

// "Past 2 Years - 104 Draws", as PeriodChartLabelOf writes it in English.
inline std::string PeriodLabelShown(int p, int draws) {
    return QCoreApplication::translate("ChartPeriod", "%1 - %n Draws", nullptr, draws)
        .arg(QString::fromStdString(PeriodNameShown(p)))
        .toStdString();
}

inline ChartPeriod ChartPeriodOf(const DrawHistory& h, int choice) {
    const bool known = choice >= 1 && choice <= 5;
    const int p = known ? choice : 1;
    const HistoryPeriods periods = PeriodsOf(h);
    return {periods.Draws(h.DrawArchive, p), known ? PeriodLabelShown(p, periods.length[p]) : ""};
}

}  // namespace morvane
