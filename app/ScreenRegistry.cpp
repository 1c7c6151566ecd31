#include "app/ScreenRegistry.h"

#include <array>
#include <stdexcept>
#include <string>

#include "screens/analyses/ConjunctionAnalyzerScreen.h"
#include "screens/analyses/FrequencyAnalyzerScreen.h"
#include "screens/analyses/FrequencyChartScreen.h"
#include "screens/analyses/OverdueChartScreen.h"
#include "screens/analyses/PatternsScreen.h"
#include "screens/analyses/RandomNumbersScreen.h"
#include "screens/analyses/RegressionAnalyzerScreen.h"
#include "screens/analyses/SkippingHabitScreen.h"
#include "screens/analyses/TrendGraphScreen.h"
#include "screens/entry/DrawEntryScreen.h"
#include "screens/history/ChartDateScreen.h"
#include "screens/history/EntryDateScreen.h"
#include "screens/history/GraphDateScreen.h"

namespace morvane {
namespace {

template <class S>
std::unique_ptr<ScreenWindow> Make(ScreenHost& app, const ScreenIdentity& identity) {
    return std::make_unique<S>(app, identity);
}

const std::array<ScreenEntry, 13> kScreens{{
    {.identity = {Screen::FrequencyAnalyzer, "Frequency Analyzer", "menu1"},
     .mainMenuButton = Button::OpenFrequencyAnalyzer,
     .help = {Menu::FrequencyAnalyzerHelp, "DIALOG_1"},
     .mainMenuHelp = {Menu::FrequencyAnalyzerHelp, "DIALOG_1"},
     .render = {"frequency", {.bonus = true, .periods = 5}},
     .make = Make<FrequencyAnalyzerScreen>},
    {.identity = {Screen::RegressionAnalyzer, "Regression Analyzer", "menu2"},
     .mainMenuButton = Button::OpenRegressionAnalyzer,
     .help = {Menu::RegressionAnalyzerHelp, "DIALOG_2"},
     .mainMenuHelp = {Menu::RegressionAnalyzerHelp, "DIALOG_2"},
     .render = {"regression", {.bonus = true, .number = true}},
     .make = Make<RegressionAnalyzerScreen>},
    {.identity = {Screen::ConjunctionAnalyzer, "Conjunction Analyzer", "menu3"},
     .mainMenuButton = Button::OpenConjunctionAnalyzer,
     .help = {Menu::ConjunctionAnalyzerHelp, "DIALOG_3"},
     .mainMenuHelp = {Menu::ConjunctionAnalyzerHelp, "DIALOG_3"},
     .render = {"conjunction", {.bonus = true, .periods = 5, .number = true}},
     .make = Make<ConjunctionAnalyzerScreen>},
    {.identity = {Screen::OverdueChart, "'OVERDUE' Chart", "menu4"},
     .mainMenuButton = Button::OpenOverdueChart,
     .help = {Menu::OverdueChartHelp, "DIALOG_4"},
     .mainMenuHelp = {Menu::OverdueChartHelp, "DIALOG_4"},
     .render = {"overdue", {.bonus = true}},
     .make = Make<OverdueChartScreen>},
    {.identity = {Screen::FrequencyChartDate, "Frequency Chart - Select Date", "menu5"},
     .mainMenuButton = Button::OpenFrequencyChartDate,
     .help = {Menu::FrequencyChartDateHelp, "DIALOG_5a"},
     .mainMenuHelp = {Menu::FrequencyChartHelp, "DIALOG_5"},
     .render = {"chart-date", {.date = DateRange::AllDraws}},
     .make = Make<ChartDateScreen>},
    {.identity = {Screen::Patterns, "Patterns", "menu6"},
     .mainMenuButton = Button::OpenPatterns,
     .help = {Menu::PatternsHelp, "DIALOG_6"},
     .mainMenuHelp = {Menu::PatternsHelp, "DIALOG_6"},
     .render = {"patterns", {.bonus = true, .number = true}},
     .make = Make<PatternsScreen>},
    {.identity = {Screen::EntryDate, "Enter New or Change Old Data - Select Date", "menu7"},
     .mainMenuButton = Button::OpenEntryDate,
     .help = {Menu::EntryDateHelp, "DIALOG_7a"},
     .mainMenuHelp = {Menu::EntryHelp, "DIALOG_7"},
     .render = {"entry-date", {.date = DateRange::RecentDraws, .withoutDraws = true}},
     .make = Make<EntryDateScreen>},
    {.identity = {Screen::TrendGraphDate, "Archives - Trend Graph Select Date", "menu8"},
     .mainMenuButton = Button::OpenTrendGraphDate,
     .help = {Menu::TrendGraphDateHelp, "DIALOG_8a"},
     .mainMenuHelp = {Menu::ArchivesHelp, "DIALOG_8"},
     .render = {"graph-date", {.date = DateRange::AllDraws}},
     .make = Make<GraphDateScreen>},
    {.identity = {Screen::SkippingHabit, "Skipping Habit Table", "menu9"},
     .mainMenuButton = Button::OpenSkippingHabit,
     .help = {Menu::SkippingHabitHelp, "DIALOG_9"},
     .mainMenuHelp = {Menu::SkippingHabitHelp, "DIALOG_9"},
     .render = {"skipping", {.bonus = true, .periods = 6, .number = true}},
     .make = Make<SkippingHabitScreen>},
    {.identity = {Screen::RandomNumbers, "Random Numbers Generator", "menu0"},
     .mainMenuButton = Button::OpenRandomNumbers,
     .help = {Menu::RandomNumbersHelp, "DIALOG_0"},
     .mainMenuHelp = {Menu::RandomNumbersHelp, "DIALOG_0"},
     .render = {"random", {.seed = true, .withoutDraws = true}},
     .make = Make<RandomNumbersScreen>},
    {.identity = {Screen::FrequencyChart, "Frequency Chart", "menu_1"},
     .parent = Screen::FrequencyChartDate,
     .help = {Menu::FrequencyChartScreenHelp, "DIALOG_5b"},
     .mainMenuHelp = {},
     .render = {"frequency-chart", {.bonus = true, .date = DateRange::AllDraws}},
     .make = Make<FrequencyChartScreen>},
    {.identity = {Screen::TrendGraph, "Trend Graph", "menu_2"},
     .parent = Screen::TrendGraphDate,
     .help = {Menu::TrendGraphHelp, "DIALOG_8b"},
     .mainMenuHelp = {},
     .render = {"trend", {.bonus = true, .number = true, .date = DateRange::AllDraws}},
     .make = Make<TrendGraphScreen>},
    {.identity = {Screen::DrawEntry, "Enter New Data", "menu_3"},
     .parent = Screen::EntryDate,
     .help = {Menu::DrawEntryHelp, "DIALOG_7b"},
     .mainMenuHelp = {},
     .render = {"entry", {.date = DateRange::RecentDraws, .withoutDraws = true}},
     .make = Make<DrawEntryScreen>},
}};

template <class Matches>
const ScreenEntry* Find(Matches matches) {
    for (const ScreenEntry& e : kScreens)
        if (matches(e)) return &e;
    return nullptr;
}

}  // namespace

std::span<const ScreenEntry> ScreenEntries() { return kScreens; }

const ScreenEntry* ScreenEntryOf(Screen screen) {
    return Find([screen](const ScreenEntry& e) { return e.identity.state == screen; });
}

const ScreenEntry* ScreenEntryForButton(int mainMenuButton) {
    return Find([mainMenuButton](const ScreenEntry& e) {
        return e.mainMenuButton != 0 && e.mainMenuButton == mainMenuButton;
    });
}

const ScreenEntry* ScreenEntryNamed(std::string_view renderName) {
    return Find([renderName](const ScreenEntry& e) { return renderName == e.render.name; });
}

const ScreenEntry* SubScreenOf(Screen owner) {
    if (owner == Screen::MainMenu) return nullptr;
    return Find([owner](const ScreenEntry& e) { return e.parent == owner; });
}

std::unique_ptr<ScreenWindow> MakeScreen(ScreenHost& app, const ScreenEntry& entry) {
    return entry.make(app, entry.identity);
}

std::string_view HelpDialogForCommand(int command) {
    for (const ScreenEntry& e : kScreens)
        for (const HelpItem& item : {e.help, e.mainMenuHelp})
            if (item.command != 0 && item.command == command) return item.dialog;
    throw std::logic_error("no help dialog for menu command " + std::to_string(command));
}

}  // namespace morvane
