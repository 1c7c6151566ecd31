/*
 * Binds each screen to its button, menus, help and maker in one table and answers lookups about
 * screens from it. kRows holds what is written by hand; WithTheirAnalyses completes each row from
 * RenderScreenNamed, and ScreenEntries() keeps the result for the rest of the program. The lookups
 * search that finished table, not kRows, and the entries they return point into it, so callers may
 * keep them. A render name in kRows that RenderScreens() lacks makes the completion throw
 * std::logic_error.
 */
#include "app/ScreenRegistry.h"

#include <QtGlobal>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/RenderScreens.h"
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

// Gives each screen class a plain function of one signature, so that a row can store it in `make`
// and MakeScreen can build the screen without knowing its class.
template <class S>
std::unique_ptr<ScreenWindow> Make(ScreenHost& app, const ScreenIdentity& identity) {
    return std::make_unique<S>(app, identity);
}

// The middle of the number's band, where the screen takes a click for it.
QPoint ConjunctionNumberClick(int numbers, int number) { return {PickingFor(numbers).BandCentre(number), 200}; }
// These bands are stacked downwards: the number sets y and x stays 300, while
// ConjunctionNumberClick lets the number set x and keeps y at 200.
QPoint PatternsNumberClick(int numbers, int number) { return {300, PatternsGridFor(numbers).BandCentre(number)}; }

// The fields of a row must follow the order of ScreenEntry's declaration, as designated
// initialisers require. Rows opened from the main menu leave `parent` at its default; the last
// three name a parent and no button. The buttons form two columns of five that step 35 down and 20
// inwards: the left from 10, 260 to 90, 400, the right from 399, 260 to 319, 400. The `render`
// offers are empty because WithTheirAnalyses replaces them, and QT_TRANSLATE_NOOP only marks a
// text for translation, so captions are stored untranslated.
const ScreenEntry kRows[] = {
    {.identity = {Screen::FrequencyAnalyzer, QT_TRANSLATE_NOOP("ScreenCaption", "Frequency Analyzer"), "menu1"},
     .mainMenuButton = {Button::OpenFrequencyAnalyzer, QT_TRANSLATE_NOOP("ScreenButton", "Frequency Analyses"), 10, 260, 229, 35},
     .help = {Menu::FrequencyAnalyzerHelp, "DIALOG_1"},
     .mainMenuHelp = {Menu::FrequencyAnalyzerHelp, "DIALOG_1"},
     .render = {"frequency", {}},
     .make = Make<FrequencyAnalyzerScreen>},
    {.identity = {Screen::RegressionAnalyzer, QT_TRANSLATE_NOOP("ScreenCaption", "Regression Analyzer"), "menu2"},
     .mainMenuButton = {Button::OpenRegressionAnalyzer, QT_TRANSLATE_NOOP("ScreenButton", "Regression Analyses"), 30, 295, 229, 35},
     .help = {Menu::RegressionAnalyzerHelp, "DIALOG_2"},
     .mainMenuHelp = {Menu::RegressionAnalyzerHelp, "DIALOG_2"},
     .render = {"regression", {}},
     .make = Make<RegressionAnalyzerScreen>},
    {.identity = {Screen::ConjunctionAnalyzer, QT_TRANSLATE_NOOP("ScreenCaption", "Conjunction Analyzer"), "menu3"},
     .mainMenuButton = {Button::OpenConjunctionAnalyzer, QT_TRANSLATE_NOOP("ScreenButton", "Conjunction Analyses"), 50, 330, 229, 35},
     .help = {Menu::ConjunctionAnalyzerHelp, "DIALOG_3"},
     .mainMenuHelp = {Menu::ConjunctionAnalyzerHelp, "DIALOG_3"},
     .render = {"conjunction", {}},
     .make = Make<ConjunctionAnalyzerScreen>,
     .numberClick = ConjunctionNumberClick},
    {.identity = {Screen::OverdueChart, QT_TRANSLATE_NOOP("ScreenCaption", "'OVERDUE' Chart"), "menu4"},
     .mainMenuButton = {Button::OpenOverdueChart, QT_TRANSLATE_NOOP("ScreenButton", "'OVERDUE' Chart"), 70, 365, 229, 35},
     .help = {Menu::OverdueChartHelp, "DIALOG_4"},
     .mainMenuHelp = {Menu::OverdueChartHelp, "DIALOG_4"},
     .render = {"overdue", {}},
     .make = Make<OverdueChartScreen>},
    {.identity = {Screen::FrequencyChartDate, QT_TRANSLATE_NOOP("ScreenCaption", "Frequency Chart - Select Date"), "menu5"},
     .mainMenuButton = {Button::OpenFrequencyChartDate, QT_TRANSLATE_NOOP("ScreenButton", "Frequency Chart"), 90, 400, 229, 35},
     .help = {Menu::FrequencyChartDateHelp, "DIALOG_5a"},
     .mainMenuHelp = {Menu::FrequencyChartHelp, "DIALOG_5"},
     .render = {"chart-date", {}},
     .make = Make<ChartDateScreen>},
    {.identity = {Screen::Patterns, QT_TRANSLATE_NOOP("ScreenCaption", "Patterns"), "menu6"},
     .mainMenuButton = {Button::OpenPatterns, QT_TRANSLATE_NOOP("ScreenButton", "Patterns"), 399, 260, 229, 35},
     .help = {Menu::PatternsHelp, "DIALOG_6"},
     .mainMenuHelp = {Menu::PatternsHelp, "DIALOG_6"},
     .render = {"patterns", {}},
     .make = Make<PatternsScreen>,
     .numberClick = PatternsNumberClick},
    {.identity = {Screen::EntryDate, QT_TRANSLATE_NOOP("ScreenCaption", "Enter New or Change Old Data - Select Date"), "menu7"},
     .mainMenuButton = {Button::OpenEntryDate, QT_TRANSLATE_NOOP("ScreenButton", "Enter New or Change Old Data"), 339, 365, 229, 35},
     .help = {Menu::EntryDateHelp, "DIALOG_7a"},
     .mainMenuHelp = {Menu::EntryHelp, "DIALOG_7"},
     .render = {"entry-date", {}},
     .make = Make<EntryDateScreen>},
    {.identity = {Screen::TrendGraphDate, QT_TRANSLATE_NOOP("ScreenCaption", "Archives - Trend Graph Select Date"), "menu8"},
     .mainMenuButton = {Button::OpenTrendGraphDate, QT_TRANSLATE_NOOP("ScreenButton", "Archives and Trend Analyses"), 359, 330, 229, 35},
     .help = {Menu::TrendGraphDateHelp, "DIALOG_8a"},
     .mainMenuHelp = {Menu::ArchivesHelp, "DIALOG_8"},
     .render = {"graph-date", {}},
     .make = Make<GraphDateScreen>},
    {.identity = {Screen::SkippingHabit, QT_TRANSLATE_NOOP("ScreenCaption", "Skipping Habit Table"), "menu9"},
     .mainMenuButton = {Button::OpenSkippingHabit, QT_TRANSLATE_NOOP("ScreenButton", "Skipping Habit Table"), 379, 295, 229, 35},
     .help = {Menu::SkippingHabitHelp, "DIALOG_9"},
     .mainMenuHelp = {Menu::SkippingHabitHelp, "DIALOG_9"},
     .render = {"skipping", {}},
     .make = Make<SkippingHabitScreen>},
    {.identity = {Screen::RandomNumbers, QT_TRANSLATE_NOOP("ScreenCaption", "Random Numbers Generator"), "menu0"},
     .mainMenuButton = {Button::OpenRandomNumbers, QT_TRANSLATE_NOOP("ScreenButton", "Random Generator"), 319, 400, 229, 35},
     .help = {Menu::RandomNumbersHelp, "DIALOG_0"},
     .mainMenuHelp = {Menu::RandomNumbersHelp, "DIALOG_0"},
     .render = {"random", {}},
     .make = Make<RandomNumbersScreen>},
    {.identity = {Screen::FrequencyChart, QT_TRANSLATE_NOOP("ScreenCaption", "Frequency Chart"), "menu_1"},
     .parent = Screen::FrequencyChartDate,
     .help = {Menu::FrequencyChartScreenHelp, "DIALOG_5b"},
     .mainMenuHelp = {},
     .render = {"frequency-chart", {}},
     .make = Make<FrequencyChartScreen>},
    {.identity = {Screen::TrendGraph, QT_TRANSLATE_NOOP("ScreenCaption", "Trend Graph"), "menu_2"},
     .parent = Screen::TrendGraphDate,
     .help = {Menu::TrendGraphHelp, "DIALOG_8b"},
     .mainMenuHelp = {},
     .render = {"trend", {}},
     .make = Make<TrendGraphScreen>},
    {.identity = {Screen::DrawEntry, QT_TRANSLATE_NOOP("ScreenCaption", "Enter New Data"), "menu_3"},
     .parent = Screen::EntryDate,
     .help = {Menu::DrawEntryHelp, "DIALOG_7b"},
     .mainMenuHelp = {},
     .render = {"entry", {}},
     .make = Make<DrawEntryScreen>},
};

// The rows with each screen's `render` offers and analysis, which the
// table of render's screens holds.
std::vector<ScreenEntry> WithTheirAnalyses() {
    std::vector<ScreenEntry> screens(std::begin(kRows), std::end(kRows));
    for (ScreenEntry& e : screens) {
        const RenderScreen* rendered = RenderScreenNamed(e.render.name);
        if (rendered == nullptr) throw std::logic_error(std::string("render has no screen ") + e.render.name);
        // The whole of `render` is replaced, so offers written in kRows would be lost:
        // "chart-date" has {} there and comes out with date AllDraws.
        e.render = rendered->render;
        e.analysis = rendered->analysis;
    }
    return screens;
}

// Returns the first row that matches, in the order of kRows. WithTheirAnalyses must not use it,
// because it runs while the table that Find reads is still being built.
template <class Matches>
const ScreenEntry* Find(Matches matches) {
    for (const ScreenEntry& e : ScreenEntries())
        if (matches(e)) return &e;
    return nullptr;
}

}  // namespace

std::span<const ScreenEntry> ScreenEntries() {
    // Built on the first call and not changed afterwards, which keeps the returned entry pointers
    // valid.
    static const std::vector<ScreenEntry> screens = WithTheirAnalyses();
    return screens;
}

// Screen::MainMenu has no row, so it gives nullptr here.
const ScreenEntry* ScreenEntryOf(Screen screen) {
    return Find([screen](const ScreenEntry& e) { return e.identity.state == screen; });
}

const ScreenEntry* ScreenEntryForButton(int mainMenuButton) {
    return Find([mainMenuButton](const ScreenEntry& e) {
        // Sub-screens have button id 0, so without the first test an id of 0 would find
        // "frequency-chart".
        return e.mainMenuButton.id != 0 && e.mainMenuButton.id == mainMenuButton;
    });
}

const ScreenEntry* ScreenEntryNamed(std::string_view renderName) {
    return Find([renderName](const ScreenEntry& e) { return renderName == e.render.name; });
}

const ScreenEntry* SubScreenOf(Screen owner) {
    // Rows without a parent of their own hold Screen::MainMenu, so the search would otherwise
    // answer with the Frequency Analyzer's row. For FrequencyChartDate it finds FrequencyChart.
    if (owner == Screen::MainMenu) return nullptr;
    return Find([owner](const ScreenEntry& e) { return e.parent == owner; });
}

bool IsSubScreen(Screen screen) {
    const ScreenEntry* entry = ScreenEntryOf(screen);
    // A screen with no row, such as the main menu, does not count as a sub-screen.
    return entry != nullptr && entry->parent != Screen::MainMenu;
}

bool IsMainMenuButton(int id) { return ScreenEntryForButton(id) != nullptr; }

bool IsHelpCommand(int command) {
    // Command 0 means no item, as in the sub-screens' mainMenuHelp, so it never matches.
    for (const ScreenEntry& e : ScreenEntries())
        for (const HelpItem& item : {e.help, e.mainMenuHelp})
            if (item.command != 0 && item.command == command) return true;
    return false;
}

std::unique_ptr<ScreenWindow> MakeScreen(ScreenHost& app, const ScreenEntry& entry) {
    return entry.make(app, entry.identity);
}

// Takes the dialog of the first item with this command. Where a date screen's two help items
// differ, so do their dialogs: FrequencyChartDateHelp gives "DIALOG_5a" and FrequencyChartHelp
// "DIALOG_5". The view stays valid because it refers to a string literal in kRows, not to the
// copied HelpItem.
std::string_view HelpDialogForCommand(int command) {
    for (const ScreenEntry& e : ScreenEntries())
        for (const HelpItem& item : {e.help, e.mainMenuHelp})
            if (item.command != 0 && item.command == command) return item.dialog;
    throw std::logic_error("no help dialog for menu command " + std::to_string(command));
}

}  // namespace morvane
