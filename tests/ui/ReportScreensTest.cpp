// The reports against the screens they stand for, and their JSON read back.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "report/AnalysisReports.h"
#include "report/CheckFormats.h"
#include "report/ReportFormats.h"
#include "resources/CommandIds.h"
#include "support/Harness.h"
#include "support/ScreenOpening.h"
#include "support/StrictJson.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::TextAt;

// The last text written at (x, y) since the log was `from` entries long.
std::string TextAtSince(ScreenWindow& w, std::size_t from, int x, int y) {
    const std::vector<TextRecord>& log = w.TextLog();
    // The index stays one above the entry it looks at, so the unsigned counter stops at `from`
    // without passing below zero. Walking from the end makes the latest text at a spot win. With
    // 10 entries and from = 8, it looks at entries 9 and 8; with from equal to the size, it looks
    // at none.
    for (std::size_t i = log.size(); i > from; --i)
        if (log[i - 1].x == x && log[i - 1].y == y) return log[i - 1].text;
    return "<none>";
}

TEST(ReportScreens, RegressionTextsAreTheScreens) {
    Harness h;
    // The number and mode go into the state before the screen opens, so that its first painting
    // already shows them.
    h.state.TestedNumber = 7;
    h.state.BonusMode = BonusMode::Excluded;
    ScreenWindow& w = testing::OpenFromMainMenu(h, Screen::RegressionAnalyzer);
    // The settings repeat the state's mode and number; if the two differed, the texts would answer
    // different questions.
    const RegressionReport r = MakeRegressionReport(h.state.history, {BonusMode::Excluded, 1, 7, 0});
    for (int p = 1; p <= 5; ++p) {
        const RegressionPeriod& g = r.periods[p - 1];
        // The five period rows stand 15 pixels apart: p = 1 gives y = 18 and p = 5 gives y = 78.
        // The array counts from zero, hence periods[p - 1].
        const int y = 15 * p + 3;
        EXPECT_EQ(TextAt(w, 205, y), g.factorText) << p;
        EXPECT_EQ(TextAt(w, 310, y), g.correlationText) << p;
        EXPECT_EQ(TextAt(w, 370, y), g.determinationText) << p;
        EXPECT_EQ(TextAt(w, 510, y), g.frequencyText) << p;
    }
    // The expected frequency is looked for once, on the first period's row, and not for each
    // period.
    EXPECT_EQ(TextAt(w, 570, 18), r.expectedText);
}

TEST(ReportScreens, FrequencyLowestIsTheScreensAxisLabel) {
    Harness h;
    h.Click(h.app->MainMenu(), Button::OpenFrequencyAnalyzer);
    for (int period = 1; period <= 5; ++period) {
        // The period commands follow one another from PastTwoYears, so period 1 sends that command
        // itself and period 5 the fourth after it. The report takes the same period as a plain
        // number from 1.
        h.Menu(Menu::PastTwoYears + period - 1);
        ScreenWindow& w = h.Painted();
        const FrequencyReport r = MakeFrequencyReport(h.state.history, {BonusMode::Included, period, 1, 0});
        // The label is compared as text, so the report's number is first formatted in the screen's
        // way, with a 3 as second argument.
        EXPECT_EQ(TextAt(w, 8, 350), FormatNumber(r.lowest, 3)) << period;
    }
}

TEST(ReportScreens, SkippingCountsAreTheScreensCells) {
    Harness h;
    h.state.TestedNumber = 11;
    h.Click(h.app->MainMenu(), Button::OpenSkippingHabit);
    h.Painted();
    // The mark is taken after the first painting and before the period changes. A skip with no
    // count leaves its cell without text, so a text from the earlier period would otherwise be
    // found there and taken for the new one.
    const std::size_t before = h.Top().TextLog().size();
    h.Menu(Menu::SinceDayOne);
    ScreenWindow& w = h.Top();
    // Period 6 in the report stands against the SinceDayOne command, one beyond the five periods
    // of the frequency test.
    const SkippingReport r = MakeSkippingReport(h.state.history, {BonusMode::Included, 6, 11, 0});
    int shown = 0;
    for (int s = 0; s < 100; ++s) {
        // The cells form ten columns 40 pixels apart and ten rows 30 apart, the ones digit giving
        // the column and the tens digit the row. Skip 37 is looked up at x = 40 * 7 + 147 = 427
        // and y = 30 * 3 + 70 = 160.
        const std::string cell = TextAtSince(w, before, 40 * (s % 10) + 147, 30 * (s / 10) + 70);
        if (r.counts[s] == 0) {
            EXPECT_EQ(cell, "<none>") << s;
        } else {
            EXPECT_EQ(cell, FormatNumber(r.counts[s], 3)) << s;
            ++shown;
        }
    }
    // A blank screen against an all-zero report would pass the loop above, so at least four cells
    // must have shown a count.
    EXPECT_GT(shown, 3);
}

// Runs the text through the strict check and then through Qt's parser, so both must accept it. The
// checks are EXPECTs because an ASSERT needs a function returning void; after a failed parse the
// caller gets an empty object and its own checks fail too.
QJsonObject ParsedObject(const std::string& text) {
    EXPECT_EQ(testing::StrictJsonProblem(text), "");
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(doc.isObject());
    return doc.object();
}

TEST(ReportJson, EveryAnalysisParsesWithItsFieldNames) {
    const DrawHistory history = InitialHistory();
    // One analysis as it should look in JSON: `rows` is the key of its array, `fields` are keys of
    // the outer object and `rowFields` keys of each entry in the array.
    struct Case {
        const char* analysis;
        const char* rows;
        QStringList fields;
        QStringList rowFields;
    } cases[] = {
        {"frequency", "numbers", {"bonus", "period", "draws", "lowest", "highest"}, {"number", "count"}},
        {"regression",
         "periods",
         {"bonus", "number", "expected_frequency", "expected_frequency_text", "drawn_on"},
         {"period", "draws", "from", "reg_factor", "reg_factor_text", "correlation", "correlation_text",
          "determination", "determination_text", "frequency", "frequency_text"}},
        {"conjunction", "numbers", {"bonus", "period", "number", "drawn", "lowest", "highest"},
         {"number", "count"}},
        {"overdue", "numbers", {"bonus"}, {"number", "score", "rating"}},
        {"patterns", "draws", {"bonus", "number"},
         {"date", "n1", "n7", "bonus", "indicated"}},
        {"skipping", "skips", {"bonus", "period", "draws", "number"}, {"skip", "or_more", "count"}},
        {"chart", "numbers", {"bonus", "from", "to", "draws", "lowest", "highest"}, {"number", "count"}},
        {"trend", "steps", {"bonus", "number", "from", "to", "span", "draws"},
         {"date", "drawn", "height", "level"}},
        {"history", "draws", {"total_draws"}, {"draw", "date", "n1", "n7", "bonus", "source"}},
        {"odds",
         "categories",
         {"game", "title", "era_from", "numbers", "drawn", "bonus_drawn", "lines", "lines_per_play", "any_prize",
          "any_prize_odds", "any_prize_per_play", "prizes_per_play", "prizes_per_play_odds", "play_any_prize",
          "play_any_prize_odds"},
         {"category", "matches", "bonus", "chance", "fraction", "one_in", "odds", "play_one_in", "play_odds",
          "play_chance", "play_chance_odds"}},
        {"chance",
         "numbers",
         {"bonus", "period", "draws", "stand_ins", "from", "to", "statistic", "degrees", "p", "smallest_adjusted_p",
          "smallest_adjusted_gap_chance", "verdict", "gap_note"},
         {"number", "count", "expected", "deviation", "fair_low", "fair_high", "p", "adjusted_p", "stands_out", "gap",
          "gap_raw_chance", "gap_chance", "gap_stands_out", "numbers_that_long"}},
    };
    for (const Case& c : cases) {
        // Default settings serve every analysis here, since this test asks for the presence of
        // keys and not for their values.
        const ReportTable table = MakeReport(history, c.analysis, ReportSettings{});
        const QJsonObject o = ParsedObject(FormatReport(table, ReportFormat::Json));
        EXPECT_EQ(o.value("analysis").toString().toStdString(), table.analysis);
        for (const QString& f : c.fields) EXPECT_TRUE(o.contains(f)) << table.analysis << " " << f.toStdString();
        const QJsonArray rows = o.value(QLatin1String(c.rows)).toArray();
        // An array missing under the expected key reads as an empty one, so the count is compared
        // before the first row is opened. Of the rows themselves only the first has its keys
        // checked.
        ASSERT_EQ(static_cast<std::size_t>(rows.size()), table.rows.size()) << table.analysis;
        for (const QString& f : c.rowFields)
            EXPECT_TRUE(rows[0].toObject().contains(f)) << table.analysis << " " << f.toStdString();
    }
}

TEST(ReportJson, ValuesReadBackExactly) {
    const DrawHistory history = InitialHistory();
    const ReportTable regression = MakeReport(history, "regression", {BonusMode::Included, 1, 7, 0});
    const QJsonObject o = ParsedObject(FormatReport(regression, ReportFormat::Json));
    const QJsonObject twoYears = o.value("periods").toArray()[0].toObject();
    // EXPECT_EQ on doubles allows no rounding, so the JSON must carry enough digits to give back
    // the very same value as the table's cell.
    EXPECT_EQ(twoYears.value("frequency").toDouble(), std::get<double>(regression.At(0, "frequency").value));
    EXPECT_EQ(twoYears.value("from").toString(), QStringLiteral("1995-03-10"));

    const ReportTable history_ = MakeReport(history, "history", {});
    const QJsonObject first = ParsedObject(FormatReport(history_, ReportFormat::Json))
                                  .value("draws").toArray()[0].toObject();
    // The rows start with the oldest draw, which is numbered from 1 although the archive's index
    // starts at 0.
    EXPECT_EQ(first.value("draw").toInt(), 1);
    EXPECT_EQ(first.value("date").toString(), QStringLiteral("1994-06-10"));
    EXPECT_EQ(first.value("n1").toInt(), 12);
    EXPECT_EQ(first.value("bonus").toInt(), 36);
}

TEST(CheckJson, ParsesWithWinsSummaryAndBest) {
    const DrawHistory history = InitialHistory();
    const DrawRange range{0, 3};
    // The ticket holds the seven numbers of the first draw, so a full match at index 0 is certain.
    // Both ends of the range count: 0 to 3 makes the four draws expected below.
    const std::vector<TicketResult> results{CheckTicket(history, {12, 16, 34, 38, 41, 45, 46}, 0, 3)};
    const QJsonObject o = ParsedObject(CheckJson(results, range, GameOf(GameId::Super7)));
    EXPECT_EQ(o.value("from").toString(), QStringLiteral("1994-06-10"));
    EXPECT_EQ(o.value("draws").toInt(), 4);
    const QJsonObject ticket = o.value("tickets").toArray()[0].toObject();
    EXPECT_EQ(ticket.value("numbers").toArray().size(), 7);
    EXPECT_EQ(ticket.value("summary").toArray().size(), 7);
    const QJsonObject best = ticket.value("best").toObject();
    EXPECT_EQ(best.value("category").toString(), QStringLiteral("7/7 jackpot"));
    EXPECT_EQ(best.value("date").toString(), QStringLiteral("1994-06-10"));
    EXPECT_EQ(best.value("draw").toInt(), 1);
    EXPECT_EQ(ticket.value("wins").toArray()[0].toObject().value("matches").toInt(), 7);
}

}  // namespace
}  // namespace morvane
