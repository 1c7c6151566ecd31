#include "app/MainMenuWindow.h"

#include <array>

#include "framework/ProgramIcon.h"

namespace morvane {
namespace {

constexpr std::array<ButtonLayout, 11> kButtons{{
    {1000, "Frequency Analyses", 10, 260, 229, 35},
    {1001, "Regression Analyses", 30, 295, 229, 35},
    {1002, "Conjunction Analyses", 50, 330, 229, 35},
    {1003, "'OVERDUE' Chart", 70, 365, 229, 35},
    {1004, "Frequency Chart", 90, 400, 229, 35},
    {1005, "Patterns", 399, 260, 229, 35},
    {1008, "Skipping Habit Table", 379, 295, 229, 35},
    {1007, "Archives and Trend Analyses", 359, 330, 229, 35},
    {1006, "Enter New or Change Old Data", 339, 365, 229, 35},
    {1009, "Random Generator", 319, 400, 229, 35},
    {1010, "Exit Program", 259, 260, 120, 70},
}};

constexpr std::array<MainMenuScreen, 10> kScreens{{
    {1000, 1, "Frequency Analyzer"},
    {1001, 2, "Regression Analyzer"},
    {1002, 3, "Conjunction Analyzer"},
    {1003, 4, "'OVERDUE' Chart"},
    {1004, 5, "Frequency Chart - Select Date"},
    {1005, 6, "Patterns"},
    {1006, 7, "Enter New or Change Old Data - Select Date"},
    {1007, 8, "Archives - Trend Graph Select Date"},
    {1008, 9, "Skipping Habit Table"},
    {1009, 10, "Random Numbers Generator"},
}};

}  // namespace

const MainMenuScreen* MainMenuScreenForId(int id) {
    for (const MainMenuScreen& s : kScreens)
        if (s.id == id) return &s;
    return nullptr;
}

MainMenuWindow::MainMenuWindow(ScreenHost& app)
    : ScreenWindow(app, 0, "Morvane", "menum", kButtons), titlePicture_(TitlePictureImage()) {}

void MainMenuWindow::Paint(DeviceContext& dc) { dc.DrawImage(213, 65, titlePicture_); }

}  // namespace morvane
