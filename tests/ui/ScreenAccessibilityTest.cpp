// The painted screens read through QAccessible: their headings, one child per
// number carrying what its bar shows, and their buttons after them.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRegularExpression>

#include "analyses/FrequencyAnalysis.h"
#include "resources/CommandIds.h"
#include "screens/analyses/ChartPeriod.h"
#include "support/Accessible.h"
#include "support/Harness.h"
#include "support/ScreenOpening.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::OfRole;
using testing::OpenFromMainMenu;
using testing::ReadChild;
using testing::ReadScreen;

// "17: drawn 23 times in the past 2 years" as its number and count; -1s when
// the name says something else.
std::pair<int, int> NumberAndCount(const QString& name) {
    static const QRegularExpression shape(QStringLiteral("^(\\d+): drawn (\\d+) times in the (past .+)$"));
    const QRegularExpressionMatch m = shape.match(name);
    if (!m.hasMatch()) return {-1, -1};
    return {m.captured(1).toInt(), m.captured(2).toInt()};
}

struct FrequencyCase {
    GameId game;
    BonusMode mode;
    int periodCommand;  // 0 keeps the screen's first period
};

void PrintTo(const FrequencyCase& c, std::ostream* os) {
    *os << GameOf(c.game).name << (c.mode == BonusMode::Included ? " included" : " excluded")
        << (c.periodCommand ? " six weeks" : "");
}

class FrequencyReads : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(FrequencyReads, OneChildPerNumberWithItsCount) {
    const FrequencyCase& c = GetParam();
    Harness h(c.game);
    OpenFromMainMenu(h, Screen::FrequencyAnalyzer);
    if (c.mode == BonusMode::Excluded) h.Click(Button::BonusExcluded);
    if (c.periodCommand) h.Menu(c.periodCommand);
    ScreenWindow& screen = h.Painted();

    const ChartPeriod period = ChartPeriodOf(h.state.history, h.state.PeriodChoice);
    const FrequencyResult expected = ComputeFrequency(period.draws, h.state.history.game, c.mode);
    const std::vector<ReadChild> children = ReadScreen(screen);
    const std::vector<ReadChild> bars = OfRole(children, QAccessible::Graphic);
    const int numbers = h.state.history.game.numbers;
    ASSERT_EQ(static_cast<int>(bars.size()), numbers);
    int total = 0;
    for (int n = 1; n <= numbers; ++n) {
        const auto [number, count] = NumberAndCount(bars[static_cast<std::size_t>(n - 1)].name);
        EXPECT_EQ(number, n) << bars[static_cast<std::size_t>(n - 1)].name.toStdString();
        EXPECT_EQ(count, expected.count[n]) << n;
        total += count;
    }
    EXPECT_GT(total, 0);

    // The headings come first, as the picture reads: the bonus mode, the period.
    ASSERT_GE(children.size(), 2u);
    EXPECT_EQ(children[0].name.toStdString(),
              std::string("Bonus Numbers: ") + (c.mode == BonusMode::Included ? "Included" : "Excluded"));
    EXPECT_EQ(children[1].name.toStdString(), period.label);
    EXPECT_TRUE(bars.front().name.endsWith(QString::fromStdString(period.label).section(" - ", 0, 0).toLower()));
}

INSTANTIATE_TEST_SUITE_P(, FrequencyReads,
                         ::testing::Values(FrequencyCase{GameId::Super7, BonusMode::Included, 0},
                                           FrequencyCase{GameId::Max, BonusMode::Included, 0},
                                           FrequencyCase{GameId::Lotto649, BonusMode::Included, 0},
                                           FrequencyCase{GameId::Max, BonusMode::Excluded, 0},
                                           FrequencyCase{GameId::Lotto649, BonusMode::Excluded,
                                                         Menu::PastSixWeeks}));

// The buttons follow the picture's items, with their texts and states.
TEST(ScreenAccessibility, ButtonsComeLastWithTheirTextsAndStates) {
    Harness h;
    ScreenWindow& screen = OpenFromMainMenu(h, Screen::FrequencyAnalyzer);
    screen.Button(Button::BonusExcluded)->setEnabled(false);
    const std::vector<ReadChild> children = ReadScreen(screen);
    const std::vector<int> ids = screen.ButtonIds();
    ASSERT_GE(children.size(), ids.size());
    const std::size_t first = children.size() - ids.size();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const ReadChild& b = children[first + i];
        EXPECT_EQ(b.role, QAccessible::Button);
        EXPECT_EQ(b.name, screen.Button(ids[i])->text());
        EXPECT_EQ(b.state.disabled, ids[i] == Button::BonusExcluded) << b.name.toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&screen)->text(QAccessible::Name).toStdString(),
              screen.Caption());
}

}  // namespace
}  // namespace morvane
