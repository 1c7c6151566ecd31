#pragma once
// The numbers of the program's protocol, named: screen states, push-button
// ids, menu commands and internal commands. The values are fixed; they are
// stored in the shared state, in menus and in the help, and must not move.
// Button, menu and internal ids are unscoped enums inside namespaces, so each
// name is an int where an int is expected (menu tables, switch labels) while
// reading as Button::Exit; the screen state is a type of its own.

namespace morvane {

enum class Screen : int {
    MainMenu = 0,
    FrequencyAnalyzer = 1,
    RegressionAnalyzer = 2,
    ConjunctionAnalyzer = 3,
    OverdueChart = 4,
    FrequencyChartDate = 5,
    Patterns = 6,
    EntryDate = 7,
    TrendGraphDate = 8,
    SkippingHabit = 9,
    RandomNumbers = 10,
    FrequencyChart = 11,
    TrendGraph = 12,
    DrawEntry = 13,
};

namespace Button {
enum : int {
    // The main menu's buttons, one per screen it opens.
    OpenFrequencyAnalyzer = 1000,
    OpenRegressionAnalyzer = 1001,
    OpenConjunctionAnalyzer = 1002,
    OpenOverdueChart = 1003,
    OpenFrequencyChartDate = 1004,
    OpenPatterns = 1005,
    OpenEntryDate = 1006,
    OpenTrendGraphDate = 1007,
    OpenSkippingHabit = 1008,
    OpenRandomNumbers = 1009,
    ExitProgram = 1010,
    // The screens' buttons.
    BonusIncluded = 1011,
    BonusExcluded = 1012,
    Exit = 1013,
    NumberDown = 1015,
    NumberUp = 1016,
    ExitSubScreen = 1017,
    GenerateRandom = 1019,
    OpenSubScreen = 1020,
    DrawBack = 1021,
    DrawAhead = 1022,
    EightBack = 1023,
    EightAhead = 1024,
    FirstDraw = 1025,
    LastDraw = 1026,
    // The entry screen's own button shares the first main-menu id.
    SaveNewData = 1000,
};
}

namespace Menu {
enum : int {
    About = 12,
    PastTwoYears = 101,
    PastYear = 102,
    PastSixMonths = 103,
    PastThreeMonths = 104,
    PastSixWeeks = 105,
    SinceDayOne = 106,
    FrequencyAnalyzerHelp = 109,
    RegressionAnalyzerHelp = 110,
    ConjunctionAnalyzerHelp = 111,
    OverdueChartHelp = 112,
    FrequencyChartHelp = 113,
    PatternsHelp = 114,
    EntryHelp = 115,
    ArchivesHelp = 116,
    SkippingHabitHelp = 117,
    RandomNumbersHelp = 118,
    FrequencyChartDateHelp = 1131,
    FrequencyChartScreenHelp = 1132,
    EntryDateHelp = 1151,
    DrawEntryHelp = 1152,
    TrendGraphDateHelp = 1161,
    TrendGraphHelp = 1162,
    // The main menu's "Player" menu: the saved tickets, the two views of the
    // window of odds and statistics, and the wheels.
    MyTickets = 1201,
    IsItChance = 1202,
    Odds = 1203,
    Wheels = 1210,
    // The main menu's "Game" menu: the game shown. Game g of the games'
    // table, 0 first, is FirstGame + g, up to LastGameRoom.
    FirstGame = 1221,
    LastGameRoom = 1299,
    // The main menu's "Language" menu: the window's language, remembered.
    English = 1301,
    French = 1302,
    Back100 = 301,
    Back200 = 302,
    Back500 = 303,
    Back1000 = 304,
    Forward100 = 401,
    Forward200 = 402,
    Forward500 = 403,
    Forward1000 = 404,
    // "Number to Test": the command of number n is TestedNumberBase + n.
    TestedNumberBase = 600,
    FirstTestedNumber = 601,
    LastTestedNumber = 647,
    // The last of any game's: number 50 of a range of 1..50.
    LastTestedNumberOfAnyGame = 650,
};
}

namespace Internal {
enum : int {
    ShowSelectedDraw = 11115,
    RedrawPatternGrid = 11116,
    RedrawSkippingTable = 11117,
    EntryClick = 11118,
};
}

}  // namespace morvane
