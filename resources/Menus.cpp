#include "resources/MenuResource.h"

#include <array>

#include "resources/CommandIds.h"

namespace morvane {
namespace {

// "Number to Test": seven popups of seven numbers, captions lined up in columns.
MenuItem NumberToTest() {
    static constexpr std::array<const char*, 7> captions{
        "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
        " 15  16  17  18  19  20  21",       " 22  23  24  25  26  27  28",
        " 29  30  31  32  33  34  35",       " 36  37  38  39  40  41  42",
        " 43  44  45  46  47"};
    static constexpr std::array<const char*, 48> texts{
        "",   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "  8", "  9", "10", "11",
        "12", "13", "14", "15", "16", "17", "18", "19", "20",  "21",  "22", "23",
        "24", "25", "26", "27", "28", "29", "30", "31", "32",  "33",  "34", "35",
        "36", "37", "38", "39", "40", "41", "42", "43", "44",  "45",  "46", "47"};
    MenuItem popup{"Number to Test", 0, {}};
    for (int group = 0; group < 7; ++group) {
        MenuItem sub{captions[group], 0, {}};
        for (int n = group * 7 + 1; n <= std::min(47, group * 7 + 7); ++n)
            sub.items.push_back({texts[n], Menu::TestedNumberBase + n, {}});
        popup.items.push_back(sub);
    }
    return popup;
}

MenuItem TimePeriod(const char* year, bool sinceDayOne) {
    MenuItem popup{"Time Period",
                   0,
                   {{"Past 2 Years", Menu::PastTwoYears, {}},
                    {year, Menu::PastYear, {}},
                    {"Past 6 Months", Menu::PastSixMonths, {}},
                    {"Past 3 Months", Menu::PastThreeMonths, {}},
                    {"Past 6 Weeks", Menu::PastSixWeeks, {}}}};
    if (sinceDayOne) popup.items.push_back({"Since Day One", Menu::SinceDayOne, {}});
    return popup;
}

MenuItem Help(std::vector<MenuItem> items) { return {"Help", 0, std::move(items)}; }

const std::vector<MenuItem> kGoBackForward{
    {"Go Back",
     0,
     {{"  100 Draws", Menu::Back100, {}},
      {"  200 Draws", Menu::Back200, {}},
      {"  500 Draws", Menu::Back500, {}},
      {"1000 Draws", Menu::Back1000, {}}}},
    {"Go Forward",
     0,
     {{"  100 Draws", Menu::Forward100, {}},
      {"  200 Draws", Menu::Forward200, {}},
      {"  500 Draws", Menu::Forward500, {}},
      {"1000 Draws", Menu::Forward1000, {}}}},
};

std::vector<MenuItem> With(std::vector<MenuItem> head, MenuItem last) {
    head.push_back(std::move(last));
    return head;
}

const std::vector<MenuResource>& AllMenus() {
    static const std::vector<MenuResource> menus{
        {"menum",
         {{"About", 0, {{"About Morvane", Menu::About, {}}}},
          {"Game",
           0,
           {{"Lotto Super 7", Menu::ShowSuper7, {}, true},
            {"Lotto Max", Menu::ShowMax, {}, true},
            {"Lotto 6/49", Menu::ShowLotto649, {}, true}}},
          {"Player",
           0,
           {{"My tickets", Menu::MyTickets, {}},
            {"Wheels", Menu::Wheels, {}},
            {"Is it chance?", Menu::IsItChance, {}},
            {"Odds", Menu::Odds, {}}}},
          Help({{"Frequency Analyzer Help", Menu::FrequencyAnalyzerHelp, {}},
                {"Regression Analyzer Help", Menu::RegressionAnalyzerHelp, {}},
                {"Conjunction Analyzer Help", Menu::ConjunctionAnalyzerHelp, {}},
                {"'OVERDUE' Chart Help", Menu::OverdueChartHelp, {}},
                {"Frequency Chart Help", Menu::FrequencyChartHelp, {}},
                {"'Patterns' Help", Menu::PatternsHelp, {}},
                {"Skipping Habit Table Help", Menu::SkippingHabitHelp, {}},
                {"Archives and Trend Graph Help", Menu::ArchivesHelp, {}},
                {"Enter New or Change Old Data Help", Menu::EntryHelp, {}},
                {"Random Generator Help", Menu::RandomNumbersHelp, {}}})}},
        {"menu1",
         {TimePeriod("Past 1 Year", false),
          Help({{"Frequency Analyzer Help", Menu::FrequencyAnalyzerHelp, {}}})}},
        {"menu2",
         {NumberToTest(), Help({{"Regression Analyzer Help", Menu::RegressionAnalyzerHelp, {}}})}},
        {"menu3",
         {TimePeriod("Past Year", false),
          Help({{"Conjunction Analyzer Help", Menu::ConjunctionAnalyzerHelp, {}}})}},
        {"menu4", {Help({{"'OVERDUE' Chart Help", Menu::OverdueChartHelp, {}}})}},
        {"menu5",
         With(kGoBackForward,
              Help({{"Frequency Chart - Select Date Help", Menu::FrequencyChartDateHelp, {}}}))},
        {"menu6", {Help({{"Patterns Help", Menu::PatternsHelp, {}}})}},
        {"menu7", {Help({{"Entering New or Changing Old Data Help", Menu::EntryDateHelp, {}}})}},
        {"menu8", With(kGoBackForward, Help({{"Archives and Trend Graph - Select Date Help",
                                              Menu::TrendGraphDateHelp,
                                              {}}}))},
        {"menu9",
         {NumberToTest(), TimePeriod("Past Year", true),
          Help({{"Skipping Habit Table Help", Menu::SkippingHabitHelp, {}}})}},
        {"menu0", {Help({{"Random Number Generator Help", Menu::RandomNumbersHelp, {}}})}},
        {"menu_1", {Help({{"Frequency Chart Help", Menu::FrequencyChartScreenHelp, {}}})}},
        {"menu_2", {NumberToTest(), Help({{"Trend Graph Help", Menu::TrendGraphHelp, {}}})}},
        {"menu_3", {Help({{"Enter New or Change Old Data Help", Menu::DrawEntryHelp, {}}})}},
    };
    return menus;
}

}  // namespace

const MenuResource* FindMenu(std::string_view name) {
    for (const MenuResource& m : AllMenus())
        if (name == m.name) return &m;
    return nullptr;
}

}  // namespace morvane
