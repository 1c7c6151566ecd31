#include "app/MainMenuWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <array>

#include "app/DropImport.h"
#include "framework/ProgramIcon.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

constexpr std::array<ButtonLayout, 11> kButtons{{
    {Button::OpenFrequencyAnalyzer, "Frequency Analyses", 10, 260, 229, 35},
    {Button::OpenRegressionAnalyzer, "Regression Analyses", 30, 295, 229, 35},
    {Button::OpenConjunctionAnalyzer, "Conjunction Analyses", 50, 330, 229, 35},
    {Button::OpenOverdueChart, "'OVERDUE' Chart", 70, 365, 229, 35},
    {Button::OpenFrequencyChartDate, "Frequency Chart", 90, 400, 229, 35},
    {Button::OpenPatterns, "Patterns", 399, 260, 229, 35},
    {Button::OpenSkippingHabit, "Skipping Habit Table", 379, 295, 229, 35},
    {Button::OpenTrendGraphDate, "Archives and Trend Analyses", 359, 330, 229, 35},
    {Button::OpenEntryDate, "Enter New or Change Old Data", 339, 365, 229, 35},
    {Button::OpenRandomNumbers, "Random Generator", 319, 400, 229, 35},
    {Button::ExitProgram, "Exit Program", 259, 260, 120, 70},
}};

constexpr std::array<MainMenuScreen, 10> kScreens{{
    {Button::OpenFrequencyAnalyzer, Screen::FrequencyAnalyzer, "Frequency Analyzer"},
    {Button::OpenRegressionAnalyzer, Screen::RegressionAnalyzer, "Regression Analyzer"},
    {Button::OpenConjunctionAnalyzer, Screen::ConjunctionAnalyzer, "Conjunction Analyzer"},
    {Button::OpenOverdueChart, Screen::OverdueChart, "'OVERDUE' Chart"},
    {Button::OpenFrequencyChartDate, Screen::FrequencyChartDate, "Frequency Chart - Select Date"},
    {Button::OpenPatterns, Screen::Patterns, "Patterns"},
    {Button::OpenEntryDate, Screen::EntryDate, "Enter New or Change Old Data - Select Date"},
    {Button::OpenTrendGraphDate, Screen::TrendGraphDate, "Archives - Trend Graph Select Date"},
    {Button::OpenSkippingHabit, Screen::SkippingHabit, "Skipping Habit Table"},
    {Button::OpenRandomNumbers, Screen::RandomNumbers, "Random Numbers Generator"},
}};

}  // namespace

const MainMenuScreen* MainMenuScreenForId(int id) {
    for (const MainMenuScreen& s : kScreens)
        if (s.id == id) return &s;
    return nullptr;
}

MainMenuWindow::MainMenuWindow(ScreenHost& app)
    : ScreenWindow(app, Screen::MainMenu, "Morvane", "menum", kButtons),
      titlePicture_(TitlePictureImage()) {
    setAcceptDrops(true);
}

void MainMenuWindow::Paint(DeviceContext& dc) { dc.DrawImage(213, 65, titlePicture_); }

namespace {

// The one local file a drop carries, or an empty text.
QString DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void MainMenuWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (state().ScreenState == Screen::MainMenu && !DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainMenuWindow::dropEvent(QDropEvent* event) {
    const QString file = DroppedFile(event->mimeData());
    if (state().ScreenState != Screen::MainMenu || file.isEmpty()) return;
    event->acceptProposedAction();
    ImportDroppedFile(host(), *this, file.toStdString());
}

}  // namespace morvane
