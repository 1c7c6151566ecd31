// The results files of Lotto Max and Lotto 6/49 byte for byte as the
// corporations publish them: the made-up files of the tests are written so,
// and a file in that layout comes back from import and export as it went in.
// Lotto Super 7 keeps the export it always had.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "exchange/ImportPlan.h"
#include "exchange/ResultsExport.h"
#include "exchange/ResultsFile.h"
#include "history/DrawHistory.h"
#include "history/Game.h"
#include "support/HistoryFiles.h"
#include "support/OfficialFiles.h"

namespace morvane {
namespace {

constexpr const char* kToday = "2026-12-24";

std::string ExampleFile(const char* name) {
    return testing::FileBytes(std::string(MORVANE_TEST_DATA_DIR) + "/official-layout/" + name);
}

// The file's draws imported into the game's empty history, then exported.
std::string ImportedAndExported(const std::string& text) {
    const ParsedResults parsed = ParseResults(text, {.today = kToday});
    EXPECT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
    EXPECT_NE(parsed.game, nullptr);
    if (parsed.game == nullptr) return {};
    const ImportPlan plan = PlanImport(StartingHistory(parsed.game->id), parsed);
    EXPECT_TRUE(plan.problems.empty()) << FormatProblems("f", plan.problems);
    return ExportResults(plan.history);
}

std::vector<std::string> Lines(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t at = text.find(end, start);
        if (at == std::string::npos) {
            lines.push_back(text.substr(start));  // a last line without its end
            break;
        }
        lines.push_back(text.substr(start, at - start));
        start = at + end.size();
    }
    return lines;
}

struct ExampleRow {
    int draw;      // index from the game's first draw
    int sequence;  // 0 for the main draw
    std::vector<int> numbers;
};

struct ExampleCase {
    const char* file;
    GameId game;
    std::vector<ExampleRow> rows;  // the example's draws, as its rows give them
};

const std::vector<ExampleCase>& Examples() {
    static const std::vector<ExampleCase> cases{
        {"649-example.csv", GameId::Lotto649, {{0, 0, {4, 10, 17, 23, 35, 42, 8}}, {1, 0, {1, 6, 19, 28, 31, 47, 12}}}},
        {"LOTTOMAX-example.csv",
         GameId::Max,
         {{0, 0, {2, 9, 14, 21, 30, 38, 44, 17}},
          {1, 0, {5, 11, 19, 26, 33, 40, 47, 3}},
          {1, 1, {1, 8, 15, 22, 29, 36, 43}},
          {1, 2, {4, 12, 20, 27, 31, 39, 46}}}},
    };
    return cases;
}

TEST(OfficialLayout, TheTestsWriteTheExampleFilesBytes) {
    for (const ExampleCase& c : Examples()) {
        const Game& game = GameOf(c.game);
        std::string written = testing::OfficialHeader(game);
        for (const ExampleRow& r : c.rows) written += testing::OfficialRow(game, r.draw, r.sequence, r.numbers);
        const std::string example = ExampleFile(c.file);
        ASSERT_FALSE(example.empty()) << c.file;
        EXPECT_EQ(written, example) << c.file;
    }
}

TEST(OfficialLayout, AnExampleFileImportedAndExportedComesBackByteForByte) {
    for (const ExampleCase& c : Examples()) {
        const std::string example = ExampleFile(c.file);
        ASSERT_FALSE(example.empty()) << c.file;
        EXPECT_EQ(ImportedAndExported(example), example) << c.file;
    }
}

// The same draws written as Lotto Super 7's export writes them (every field
// quoted, LF ends) import to the same history, whose export is the official
// layout: the export writes its own layout, not the one it read.
TEST(OfficialLayout, AFileOfEveryFieldQuotedExportsInTheOfficialLayout) {
    for (const ExampleCase& c : Examples()) {
        const std::string example = ExampleFile(c.file);
        std::string allQuoted;
        for (const std::string& line : Lines(example, "\r\n")) {
            std::string quoted;
            for (const std::string& field : Lines(line, ","))
                quoted += (quoted.empty() ? "" : ",") + (field.front() == '"' ? field : "\"" + field + "\"");
            allQuoted += quoted + "\n";
        }
        ASSERT_NE(allQuoted, example);
        EXPECT_EQ(ImportedAndExported(allQuoted), example) << c.file;
    }
}

// The calendar of each game told apart from the program's own: the draw
// days, and from which date the second draw day and the wider range apply.
struct Era {
    std::chrono::sys_days from;
    std::vector<std::chrono::weekday> days;
    int numbers;
};

struct LifeCase {
    GameId game;
    const char* example;  // the example file whose header the game's files have
    std::chrono::sys_days first;
    std::vector<Era> eras;  // the later first
    const char* product;
    bool extras;
};

std::chrono::sys_days Day(int y, unsigned m, unsigned d) {
    return std::chrono::sys_days{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
}

const Era& EraOn(const LifeCase& c, std::chrono::sys_days d) {
    for (const Era& e : c.eras)
        if (d >= e.from) return e;
    return c.eras.back();
}

bool IsDrawDay(const LifeCase& c, std::chrono::sys_days d) {
    const Era& e = EraOn(c, d);
    return std::find(e.days.begin(), e.days.end(), std::chrono::weekday{d}) != e.days.end();
}

std::string Iso(std::chrono::sys_days d) {
    const std::chrono::year_month_day ymd{d};
    char text[11];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

const std::vector<LifeCase>& Lives() {
    using namespace std::chrono;
    static const std::vector<LifeCase> cases{
        {GameId::Max,
         "LOTTOMAX-example.csv",
         Day(2009, 9, 25),
         {{Day(2019, 5, 14), {Tuesday, Friday}, 50}, {Day(2009, 9, 25), {Friday}, 49}},
         "LOTTO MAX",
         true},
        {GameId::Lotto649,
         "649-example.csv",
         Day(1982, 6, 12),
         {{Day(1985, 9, 11), {Wednesday, Saturday}, 49}, {Day(1982, 6, 12), {Saturday}, 49}},
         "649",
         false},
    };
    return cases;
}

// Every row of a whole-life file checked field by field against the layout
// and the game's calendar: DRAW NUMBER counting the dates, each date the
// next draw day after the one before, the numbers in the range of the
// date's era, the MAXMILLIONS rows after their date's draw.
TEST(OfficialLayout, AWholeLifeFileIsInTheLayoutOnTheGamesCalendar) {
    const std::regex row(R"re("([^"]+)",(\d+),(\d+),"(\d{4}-\d\d-\d\d)",((?:\d+,)+\d+))re");
    for (const LifeCase& c : Lives()) {
        const Game& game = GameOf(c.game);
        const testing::OfficialFile file = testing::WholeLifeFile(game, kToday);
        ASSERT_TRUE(file.text.ends_with("\r\n")) << game.name;
        const std::vector<std::string> lines = Lines(file.text, "\r\n");
        EXPECT_EQ(lines[0] + "\r\n", Lines(ExampleFile(c.example), "\r\n").at(0) + "\r\n") << game.name;
        std::chrono::sys_days date = c.first;
        int draws = 0, extras = 0, sequence = 0, widest = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(lines[i], m, row)) << game.name << " line " << i + 1 << ": " << lines[i];
            ASSERT_EQ(lines[i].find('\n'), std::string::npos) << lines[i];
            EXPECT_EQ(m[1].str(), c.product);
            const int seq = std::stoi(m[3].str());
            if (seq == 0) {
                if (draws > 0)
                    do date += std::chrono::days{1};
                    while (!IsDrawDay(c, date));
                ++draws;
                sequence = 0;
            } else {
                ASSERT_TRUE(c.extras) << lines[i];
                EXPECT_EQ(seq, ++sequence) << lines[i];
                ++extras;
            }
            ASSERT_EQ(m[4].str(), Iso(date)) << game.name << " line " << i + 1;
            EXPECT_EQ(std::stoi(m[2].str()), draws) << lines[i];
            const std::vector<std::string> fields = Lines(m[5].str(), ",");
            ASSERT_EQ(fields.size(), static_cast<std::size_t>(game.drawn + 1)) << lines[i];
            const int range = EraOn(c, date).numbers;
            for (std::size_t p = 0; p < fields.size(); ++p) {
                const int n = std::stoi(fields[p]);
                const bool bonusOfExtra = seq > 0 && p + 1 == fields.size();
                EXPECT_TRUE(bonusOfExtra ? n == 0 : n >= 1 && n <= range) << lines[i];
                widest = std::max(widest, n);
            }
        }
        EXPECT_EQ(draws, file.draws);
        EXPECT_EQ(extras, file.extras);
        // The file runs to the last draw day before today, and reaches into every era.
        std::chrono::sys_days next = date;
        do next += std::chrono::days{1};
        while (!IsDrawDay(c, next));
        EXPECT_GT(next, Day(2026, 12, 24)) << game.name;
        EXPECT_EQ(widest, c.eras.front().numbers) << game.name;
        if (c.extras) EXPECT_GT(extras, 0);
    }
}

TEST(OfficialLayout, AWholeLifeFileImportedAndExportedComesBackByteForByte) {
    for (const LifeCase& c : Lives()) {
        const testing::OfficialFile file = testing::WholeLifeFile(GameOf(c.game), kToday);
        EXPECT_EQ(ImportedAndExported(file.text), file.text) << GameOf(c.game).name;
    }
}

// Lotto Super 7's export as it always was: every field quoted, LF ends, no CR.
TEST(OfficialLayout, LottoSuper7sExportKeepsEveryFieldQuotedAndLfEnds) {
    const std::string exported = ExportResults(StartingHistory(GameId::Super7));
    EXPECT_EQ(exported.find('\r'), std::string::npos);
    const std::regex quotedRow(R"re("LOTTO SUPER 7","\d+","0","\d{4}-\d\d-\d\d"(,"\d+"){8})re");
    const std::vector<std::string> lines = Lines(exported, "\n");
    ASSERT_TRUE(exported.ends_with("\n"));
    ASSERT_EQ(lines.size(), 144u);  // the header and 143 draws
    EXPECT_EQ(lines[0], "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\","
                        "\"NUMBER DRAWN 2\",\"NUMBER DRAWN 3\",\"NUMBER DRAWN 4\",\"NUMBER DRAWN 5\","
                        "\"NUMBER DRAWN 6\",\"NUMBER DRAWN 7\",\"BONUS NUMBER\"");
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_TRUE(std::regex_match(lines[i], quotedRow)) << lines[i];
}

}  // namespace
}  // namespace morvane
