#include "resources/MenuResource.h"

#include <array>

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
            sub.items.push_back({texts[n], 600 + n, {}});
        popup.items.push_back(sub);
    }
    return popup;
}

MenuItem TimePeriod(const char* year, bool sinceDayOne) {
    MenuItem popup{"Time Period",
                   0,
                   {{"Past 2 Years", 101, {}},
                    {year, 102, {}},
                    {"Past 6 Months", 103, {}},
                    {"Past 3 Months", 104, {}},
                    {"Past 6 Weeks", 105, {}}}};
    if (sinceDayOne) popup.items.push_back({"Since Day One", 106, {}});
    return popup;
}

MenuItem Help(std::vector<MenuItem> items) { return {"Help", 0, std::move(items)}; }

const std::vector<MenuItem> kGoBackForward{
    {"Go Back",
     0,
     {{"  100 Draws", 301, {}}, {"  200 Draws", 302, {}}, {"  500 Draws", 303, {}},
      {"1000 Draws", 304, {}}}},
    {"Go Forward",
     0,
     {{"  100 Draws", 401, {}}, {"  200 Draws", 402, {}}, {"  500 Draws", 403, {}},
      {"1000 Draws", 404, {}}}},
};

std::vector<MenuItem> With(std::vector<MenuItem> head, MenuItem last) {
    head.push_back(std::move(last));
    return head;
}

const std::vector<MenuResource>& AllMenus() {
    static const std::vector<MenuResource> menus{
        {"menum",
         {{"About", 0, {{"About Morvane", 12, {}}}},
          Help({{"Frequency Analyzer Help", 109, {}},
                {"Regression Analyzer Help", 110, {}},
                {"Conjunction Analyzer Help", 111, {}},
                {"'OVERDUE' Chart Help", 112, {}},
                {"Frequency Chart Help", 113, {}},
                {"'Patterns' Help", 114, {}},
                {"Skipping Habit Table Help", 117, {}},
                {"Archives and Trend Graph Help", 116, {}},
                {"Enter New or Change Old Data Help", 115, {}},
                {"Random Generator Help", 118, {}}})}},
        {"menu1", {TimePeriod("Past 1 Year", false), Help({{"Frequency Analyzer Help", 109, {}}})}},
        {"menu2", {NumberToTest(), Help({{"Regression Analyzer Help", 110, {}}})}},
        {"menu3", {TimePeriod("Past Year", false), Help({{"Conjunction Analyzer Help", 111, {}}})}},
        {"menu4", {Help({{"'OVERDUE' Chart Help", 112, {}}})}},
        {"menu5", With(kGoBackForward, Help({{"Frequency Chart - Select Date Help", 1131, {}}}))},
        {"menu6", {Help({{"Patterns Help", 114, {}}})}},
        {"menu7", {Help({{"Entering New or Changing Old Data Help", 1151, {}}})}},
        {"menu8",
         With(kGoBackForward, Help({{"Archives and Trend Graph - Select Date Help", 1161, {}}}))},
        {"menu9",
         {NumberToTest(), TimePeriod("Past Year", true), Help({{"Skipping Habit Table Help", 117, {}}})}},
        {"menu0", {Help({{"Random Number Generator Help", 118, {}}})}},
        {"menu_1", {Help({{"Frequency Chart Help", 1132, {}}})}},
        {"menu_2", {NumberToTest(), Help({{"Trend Graph Help", 1162, {}}})}},
        {"menu_3", {Help({{"Enter New or Change Old Data Help", 1152, {}}})}},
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
