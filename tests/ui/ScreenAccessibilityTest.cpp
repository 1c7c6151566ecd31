// The painted screens read through QAccessible: their headings, one child per
// number carrying what its bar shows, and their buttons after them.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

#include "analyses/FrequencyAnalysis.h"
#include "resources/CommandIds.h"
#include "screens/analyses/ChartPeriod.h"
#include "support/Accessible.h"
#include "support/EntryHelpers.h"
#include "support/Harness.h"
#include "support/ScreenOpening.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::OfRole;
using testing::OpenEntry;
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

// Clicks the middle of number n's box on the entry screen's own grid.
void ClickBox(Harness& h, DrawEntryScreen& screen, int n, MouseButton button) {
    const Box b = screen.Grid().NumberBox(n);
    h.app->Mouse(screen, button, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

class EntryReads : public ::testing::TestWithParam<GameId> {};

// Two numbers and a bonus picked: their boxes read checked, as picked or as
// the bonus, every other box unchecked; taking one back unchecks it.
TEST_P(EntryReads, BoxesTellTheirPickedOrBonusState) {
    Harness h(GetParam());
    DrawEntryScreen& screen = OpenEntry(h, 105);
    const int numbers = screen.Shape().numbers;
    const int first = 3, second = numbers - 1, bonus = numbers / 2;
    ClickBox(h, screen, first, MouseButton::Left);
    ClickBox(h, screen, second, MouseButton::Left);
    ClickBox(h, screen, bonus, MouseButton::Right);

    std::vector<ReadChild> boxes = OfRole(ReadScreen(screen), QAccessible::CheckBox);
    ASSERT_EQ(static_cast<int>(boxes.size()), numbers);
    for (int n = 1; n <= numbers; ++n) {
        const ReadChild& box = boxes[static_cast<std::size_t>(n - 1)];
        const bool picked = n == first || n == second;
        EXPECT_TRUE(box.state.checkable) << n;
        EXPECT_EQ(box.state.checked, picked || n == bonus) << n;
        const QString expected = picked ? QStringLiteral("%1: picked").arg(n)
                                 : n == bonus ? QStringLiteral("%1: bonus").arg(n)
                                              : QString::number(n);
        EXPECT_EQ(box.name, expected);
    }

    // The entry's own boxes read the numbers it holds, sorted after the empty ones.
    const int drawn = screen.Shape().drawn;
    const std::vector<ReadChild> texts = OfRole(ReadScreen(screen), QAccessible::StaticText);
    const auto has = [&](const QString& name) {
        return std::any_of(texts.begin(), texts.end(), [&](const ReadChild& c) { return c.name == name; });
    };
    EXPECT_TRUE(has(QStringLiteral("Number %1: %2").arg(drawn - 1).arg(first)));
    EXPECT_TRUE(has(QStringLiteral("Number %1: %2").arg(drawn).arg(second)));
    EXPECT_TRUE(has(QStringLiteral("Number 1: empty")));
    EXPECT_FALSE(has(QStringLiteral("Number %1: empty").arg(drawn)));
    EXPECT_TRUE(has(QStringLiteral("Bonus: %1").arg(bonus)));
    EXPECT_TRUE(has(QStringLiteral("Data is INVALID and CAN'T be Saved")));

    ClickBox(h, screen, first, MouseButton::Left);
    boxes = OfRole(ReadScreen(screen), QAccessible::CheckBox);
    ASSERT_EQ(static_cast<int>(boxes.size()), numbers);
    EXPECT_FALSE(boxes[first - 1].state.checked);
    EXPECT_EQ(boxes[first - 1].name, QString::number(first));
    EXPECT_TRUE(boxes[static_cast<std::size_t>(second - 1)].state.checked);
}

INSTANTIATE_TEST_SUITE_P(, EntryReads, ::testing::Values(GameId::Super7, GameId::Max, GameId::Lotto649),
                         [](const ::testing::TestParamInfo<GameId>& info) {
                             return std::string(GameOf(info.param).name);
                         });

}  // namespace
}  // namespace morvane
