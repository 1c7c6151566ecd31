/*
 * Builds the menu bars as plain data and finds one of them by its resource name. FindMenu checks
 * the ranges, then asks AllMenus for the set that belongs to this range and list of games;
 * AllMenus calls MakeMenus the first time a set is wanted and stores the result. MakeMenus puts
 * the bars together from small functions for the popups that recur or depend on the game. A
 * MenuItem holds only a pointer to its text, so texts composed here go through KeepText, while the
 * others are string literals.
 */
#include "resources/MenuResource.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "resources/CommandIds.h"
#include "resources/KeptText.h"
#include "resources/Translatable.h"

namespace morvane {
namespace {

// "Number to Test": popups of seven numbers 1..numbers, captions lined up in
// columns. A digit is as wide as two blanks: the first number of a caption
// has three blanks before one digit and one before two, each further number
// one blank more.
MenuItem NumberToTest(int numbers) {
    // 8 and 9 get two blanks, the width of one digit, to line up with 10 to 14 in the second
    // popup; the first popup has only one-digit numbers and needs none.
    const auto itemText = [](int n) {
        return n <= 7 ? std::to_string(n) : (n < 10 ? "  " : "") + std::to_string(n);
    };
    MenuItem popup{QT_TRANSLATE_NOOP("Menu", "Number to Test"), 0, {}};
    // With 47 numbers the popups begin at 1, 8, 15, 22, 29, 36 and 43, and the last one holds just
    // 43..47.
    for (int first = 1; first <= numbers; first += 7) {
        const int last = std::min(numbers, first + 6);
        std::string caption;
        // For 8..14 the blanks before the numbers are 3, 4, 2, 2, 2, 2 and 2.
        for (int n = first; n <= last; ++n)
            caption += std::string((n < 10 ? 3 : 1) + (n == first ? 0 : 1), ' ') + std::to_string(n);
        MenuItem sub{KeepText(caption), 0, {}};
        for (int n = first; n <= last; ++n)
            sub.items.push_back({KeepText(itemText(n)), Menu::TestedNumberBase + n, {}});
        popup.items.push_back(std::move(sub));
    }
    return popup;
}

// `year` is stored as the pointer it is, so its text must last as long as the menu. The callers
// pass a literal already wrapped in QT_TRANSLATE_NOOP, because lupdate reads the source and cannot
// gather a text from a variable.
MenuItem TimePeriod(const char* year, bool sinceDayOne) {
    MenuItem popup{QT_TRANSLATE_NOOP("Menu", "Time Period"),
                   0,
                   {{QT_TRANSLATE_NOOP("Menu", "Past 2 Years"), Menu::PastTwoYears, {}},
                    {year, Menu::PastYear, {}},
                    {QT_TRANSLATE_NOOP("Menu", "Past 6 Months"), Menu::PastSixMonths, {}},
                    {QT_TRANSLATE_NOOP("Menu", "Past 3 Months"), Menu::PastThreeMonths, {}},
                    {QT_TRANSLATE_NOOP("Menu", "Past 6 Weeks"), Menu::PastSixWeeks, {}}}};
    if (sinceDayOne) popup.items.push_back({QT_TRANSLATE_NOOP("Menu", "Since Day One"), Menu::SinceDayOne, {}});
    return popup;
}

// The bar knows this popup by the text "Help", so changing the text would cost it its place at the
// right.
MenuItem Help(std::vector<MenuItem> items) { return {QT_TRANSLATE_NOOP("Menu", "Help"), 0, std::move(items)}; }

// Shared by menu5 and menu8. The two leading blanks stand in for the digit that 100, 200 and 500
// lack beside 1000.
const std::vector<MenuItem> kGoBackForward{
    {QT_TRANSLATE_NOOP("Menu", "Go Back"),
     0,
     {{QT_TRANSLATE_NOOP("Menu", "  100 Draws"), Menu::Back100, {}},
      {QT_TRANSLATE_NOOP("Menu", "  200 Draws"), Menu::Back200, {}},
      {QT_TRANSLATE_NOOP("Menu", "  500 Draws"), Menu::Back500, {}},
      {QT_TRANSLATE_NOOP("Menu", "1000 Draws"), Menu::Back1000, {}}}},
    {QT_TRANSLATE_NOOP("Menu", "Go Forward"),
     0,
     {{QT_TRANSLATE_NOOP("Menu", "  100 Draws"), Menu::Forward100, {}},
      {QT_TRANSLATE_NOOP("Menu", "  200 Draws"), Menu::Forward200, {}},
      {QT_TRANSLATE_NOOP("Menu", "  500 Draws"), Menu::Forward500, {}},
      {QT_TRANSLATE_NOOP("Menu", "1000 Draws"), Menu::Forward1000, {}}}},
};

// `head` is taken by value, so the popup joins a copy and kGoBackForward stays unchanged for the
// next bar.
std::vector<MenuItem> With(std::vector<MenuItem> head, MenuItem last) {
    head.push_back(std::move(last));
    return head;
}

// The words all of `titles` begin with, to the last blank ("Lotto "); none
// for a single title.
std::size_t SharedWords(std::span<const char* const> titles) {
    if (titles.size() < 2) return 0;
    std::string_view shared = titles[0];
    for (const std::string_view t : titles.subspan(1)) {
        std::size_t n = 0;
        while (n < shared.size() && n < t.size() && shared[n] == t[n]) ++n;
        // The common part can only shrink from title to title: "Lotto Max" and "Lotto Mini" leave
        // "Lotto M".
        shared = shared.substr(0, n);
    }
    // Going back to the last blank drops a word shared only in part: "Lotto M" gives 6, the index
    // in each title where its own words begin.
    const std::size_t blank = shared.rfind(' ');
    return blank == std::string_view::npos ? 0 : blank + 1;
}

// `title` with the Alt key's letter marked: the first character after the
// words every item shares ("Lotto &Max"), else the first letter or digit of a
// later word, else of any, that `taken` does not hold yet; an '&' of the
// title itself is doubled so that it shows.
std::string WithMnemonic(std::string_view title, std::size_t from, std::string& taken) {
    // `taken` holds lower-case characters, so 'M' and 'm' count as the same key. The casts matter
    // because tolower and isalnum are undefined for negative values, which a non-ASCII byte can
    // have as a plain char.
    const auto free = [&](std::size_t i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
        return std::isalnum(static_cast<unsigned char>(c)) && taken.find(c) == std::string::npos;
    };
    // The title's size stands for "none found yet". If it is still there after both loops, the
    // title goes out without a mark and `taken` is left as it was.
    std::size_t at = title.size();
    for (std::size_t i = from; i < title.size() && at == title.size(); ++i)
        if ((i == from || title[i - 1] == ' ') && free(i)) at = i;
    // Once "Lotto Max" has taken 'm', "Lotto Mini" has no free word start from index 6 on; this
    // loop begins again at 0 and gives "&Lotto Mini".
    for (std::size_t i = 0; i < title.size() && at == title.size(); ++i)
        if (free(i)) at = i;
    std::string marked;
    for (std::size_t i = 0; i < title.size(); ++i) {
        if (i == at) {
            marked += '&';
            taken += static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
        }
        marked += title[i];
        if (title[i] == '&') marked += '&';
    }
    return marked;
}

// "Game": one radio item for each game, game g's command FirstGame + g,
// each with a letter of its own for the Alt key.
MenuItem GameChoice(std::span<const char* const> titles) {
    MenuItem popup{QT_TRANSLATE_NOOP("Menu", "&Game"), 0, {}};
    const std::size_t from = SharedWords(titles);
    // Carried from title to title, so games earlier in the table have first choice of a letter.
    std::string taken;
    for (std::size_t g = 0; g < titles.size(); ++g)
        popup.items.push_back(
            {KeepText(WithMnemonic(titles[g], from, taken)), Menu::FirstGame + static_cast<int>(g), {}, true});
    return popup;
}

// Makes every bar at once. The range of numbers shapes only menu2, menu9 and menu_2, and the
// titles only menum.
std::vector<MenuResource> MakeMenus(const MenuGames& games) {
    const int numbers = games.numbers;
    return {
        {"menum",
         {{QT_TRANSLATE_NOOP("Menu", "About"), 0, {{QT_TRANSLATE_NOOP("Menu", "About Morvane"), Menu::About, {}}}},
          GameChoice(games.titles),
          {QT_TRANSLATE_NOOP("Menu", "&Player"),
           0,
           {{QT_TRANSLATE_NOOP("Menu", "&My tickets"), Menu::MyTickets, {}},
            {QT_TRANSLATE_NOOP("Menu", "&Wheels"), Menu::Wheels, {}},
            {QT_TRANSLATE_NOOP("Menu", "&Is it chance?"), Menu::IsItChance, {}},
            {QT_TRANSLATE_NOOP("Menu", "&Odds"), Menu::Odds, {}}}},
          // Each language by its own name, whatever the language shown.
          {QT_TRANSLATE_NOOP("Menu", "&Language"),
           0,
           {{"&English", Menu::English, {}, true}, {"&Fran\u00e7ais", Menu::French, {}, true}}},
          Help({{QT_TRANSLATE_NOOP("Menu", "Frequency Analyzer Help"), Menu::FrequencyAnalyzerHelp, {}},
                {QT_TRANSLATE_NOOP("Menu", "Regression Analyzer Help"), Menu::RegressionAnalyzerHelp, {}},
                {QT_TRANSLATE_NOOP("Menu", "Conjunction Analyzer Help"), Menu::ConjunctionAnalyzerHelp, {}},
                {QT_TRANSLATE_NOOP("Menu", "'OVERDUE' Chart Help"), Menu::OverdueChartHelp, {}},
                {QT_TRANSLATE_NOOP("Menu", "Frequency Chart Help"), Menu::FrequencyChartHelp, {}},
                {QT_TRANSLATE_NOOP("Menu", "'Patterns' Help"), Menu::PatternsHelp, {}},
                {QT_TRANSLATE_NOOP("Menu", "Skipping Habit Table Help"), Menu::SkippingHabitHelp, {}},
                {QT_TRANSLATE_NOOP("Menu", "Archives and Trend Graph Help"), Menu::ArchivesHelp, {}},
                {QT_TRANSLATE_NOOP("Menu", "Enter New or Change Old Data Help"), Menu::EntryHelp, {}},
                {QT_TRANSLATE_NOOP("Menu", "Random Generator Help"), Menu::RandomNumbersHelp, {}}})}},
        {"menu1",
         {TimePeriod(QT_TRANSLATE_NOOP("Menu", "Past 1 Year"), false),
          Help({{QT_TRANSLATE_NOOP("Menu", "Frequency Analyzer Help"), Menu::FrequencyAnalyzerHelp, {}}})}},
        {"menu2",
         {NumberToTest(numbers), Help({{QT_TRANSLATE_NOOP("Menu", "Regression Analyzer Help"), Menu::RegressionAnalyzerHelp, {}}})}},
        {"menu3",
         {TimePeriod(QT_TRANSLATE_NOOP("Menu", "Past Year"), false),
          Help({{QT_TRANSLATE_NOOP("Menu", "Conjunction Analyzer Help"), Menu::ConjunctionAnalyzerHelp, {}}})}},
        {"menu4", {Help({{QT_TRANSLATE_NOOP("Menu", "'OVERDUE' Chart Help"), Menu::OverdueChartHelp, {}}})}},
        {"menu5",
         With(kGoBackForward,
              Help({{QT_TRANSLATE_NOOP("Menu", "Frequency Chart - Select Date Help"), Menu::FrequencyChartDateHelp, {}}}))},
        {"menu6", {Help({{QT_TRANSLATE_NOOP("Menu", "Patterns Help"), Menu::PatternsHelp, {}}})}},
        {"menu7", {Help({{QT_TRANSLATE_NOOP("Menu", "Entering New or Changing Old Data Help"), Menu::EntryDateHelp, {}}})}},
        {"menu8", With(kGoBackForward, Help({{QT_TRANSLATE_NOOP("Menu", "Archives and Trend Graph - Select Date Help"),
                                              Menu::TrendGraphDateHelp,
                                              {}}}))},
        {"menu9",
         {NumberToTest(numbers), TimePeriod(QT_TRANSLATE_NOOP("Menu", "Past Year"), true),
          Help({{QT_TRANSLATE_NOOP("Menu", "Skipping Habit Table Help"), Menu::SkippingHabitHelp, {}}})}},
        {"menu0", {Help({{QT_TRANSLATE_NOOP("Menu", "Random Number Generator Help"), Menu::RandomNumbersHelp, {}}})}},
        {"menu_1", {Help({{QT_TRANSLATE_NOOP("Menu", "Frequency Chart Help"), Menu::FrequencyChartScreenHelp, {}}})}},
        {"menu_2", {NumberToTest(numbers), Help({{QT_TRANSLATE_NOOP("Menu", "Trend Graph Help"), Menu::TrendGraphHelp, {}}})}},
        {"menu_3", {Help({{QT_TRANSLATE_NOOP("Menu", "Enter New or Change Old Data Help"), Menu::DrawEntryHelp, {}}})}},
    };
}

// The menus of a game of 1..numbers, made once for each range and list of games.
const std::vector<MenuResource>& AllMenus(const MenuGames& games) {
    using Key = std::tuple<int, const char* const*, std::size_t>;
    // Held while MakeMenus runs, so two threads cannot build the same set twice. KeepText takes
    // its own lock inside this one and never calls back here, so the two cannot block each other.
    static std::mutex lock;
    static std::map<Key, std::vector<MenuResource>> made;
    const std::lock_guard<std::mutex> guard(lock);
    // The key holds the address of the titles, not their characters: the array must keep its place
    // and contents, and equal titles in another array get a set of their own.
    const Key key{games.numbers, games.titles.data(), games.titles.size()};
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(key, MakeMenus(games)).first;
    // A std::map does not move its values when others are added, and no entry is erased or
    // changed, so this reference and FindMenu's pointer into it outlast the lock.
    return it->second;
}

}  // namespace

const MenuResource* FindMenu(std::string_view name, const MenuGames& games) {
    // Tested numbers count from base + 1, so the difference is the highest number; games start at
    // FirstGame itself, so their count is one more than the difference.
    constexpr int kMostTested = Menu::LastTestedNumberOfAnyGame - Menu::TestedNumberBase;
    constexpr std::size_t kMostGames = Menu::LastGameRoom - Menu::FirstGame + 1;
    // Tested before AllMenus, so that refused values neither build nor store a set. An empty list
    // of titles passes and gives a Game popup without items.
    if (games.numbers < 1 || games.numbers > kMostTested || games.titles.size() > kMostGames) return nullptr;
    for (const MenuResource& m : AllMenus(games))
        if (name == m.name) return &m;
    return nullptr;
}

}  // namespace morvane
