/*
 * Holds the pictures the render command writes against those of a test window brought to the same
 * state by user steps, pixel for pixel. Render runs the command on a list of arguments and returns
 * its exit status; a Harness is the window, driven by Click, Menu, Repeat and MouseAt and captured
 * by WindowPicture. Further tests cover the --all folder, the choice between palette and 24-bit
 * PNG, the use of a saved history, and the status, message and lack of output when arguments are
 * turned down. Output goes to a TempDir, while the saved history is state shared between tests, so
 * its test clears it before and after.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <vector>

#include "analyses/RandomNumbers.h"
#include "app/ScreenRender.h"
#include "cli/CommandLine.h"
#include "cli/RenderCommand.h"
#include "history/HistoryDatabase.h"
#include "resources/CommandIds.h"
#include "screens/analyses/RandomSet.h"
#include "support/Harness.h"
#include "support/RenderSteps.h"
#include "support/TempDir.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

using testing::Click;
using testing::Harness;
using testing::Menu;
using testing::MouseAt;
using testing::Png;
using testing::Render;
using testing::Repeat;
using testing::TempDir;
using testing::WindowPicture;

// The colour type of a PNG: the byte after the bit depth in its header.
constexpr int kPngPalette = 3, kPngTrueColour = 2;
// A PNG starts with an 8-byte signature, the header chunk's length and type (4 + 4) and the width
// and height (4 + 4), which puts the bit depth at offset 24 and the colour type at 25. Hence 26
// bytes are enough. A file that cannot be opened or is shorter gives -1, which matches neither
// constant.
int PngColourType(const std::string& path) {
    QFile file(QString::fromStdString(path));
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(26) : QByteArray();
    return head.size() == 26 ? head.at(25) : -1;
}

// One state reached by two routes: `settings` go to the command, `steps` to a fresh window. The
// steps must go further than `opening`, or the check that the settings change the picture fails.
struct Case {
    const char* screen;
    QStringList settings;
    // The main menu button and, for a sub-screen, its button: the opening state.
    std::vector<int> opening;
    // What a user does from the main menu to reach the same state, by other
    // buttons or clicks than the command takes where there are any.
    std::function<void(Harness&)> steps;
};

TEST(RenderCommand, ThePngIsTheWindowInTheSameState) {
    // Locals of the test, so the steps that use them capture by value with [=]; the other steps
    // name the Button values directly and capture nothing.
    const int chartDate = Button::OpenFrequencyChartDate, graphDate = Button::OpenTrendGraphDate,
              entryDate = Button::OpenEntryDate, sub = Button::OpenSubScreen;
    const Case cases[] = {
        {"frequency",
         {"--bonus", "excluded", "--period", "6m"},
         {Button::OpenFrequencyAnalyzer},
         [](Harness& h) {
             Click(h, Button::OpenFrequencyAnalyzer), Click(h, Button::BonusExcluded),
                 Menu(h, Menu::PastSixMonths);
         }},
        {"regression",
         {"--number", "46"},
         {Button::OpenRegressionAnalyzer},
         [](Harness& h) {
             // The number starts at 1 and Down wraps to 47, so the second press gives 46.
             Click(h, Button::OpenRegressionAnalyzer), Repeat(h, 2, Button::NumberDown);
         }},
        {"conjunction",
         {"--number", "12", "--period", "3m"},
         {Button::OpenConjunctionAnalyzer},
         [](Harness& h) {
             Click(h, Button::OpenConjunctionAnalyzer), Menu(h, Menu::PastThreeMonths);
             // 55 + 132 = 187. Bands are 11 pixels wide, and the first pixel of a band must
             // already pick its own number, not 11.
             MouseAt(h, 55 + 12 * 11, 40);  // the left edge of number 12's band
         }},
        {"overdue",
         {"--bonus", "excluded"},
         {Button::OpenOverdueChart},
         [](Harness& h) { Click(h, Button::OpenOverdueChart), Click(h, Button::BonusExcluded); }},
        {"patterns",
         {"--number", "30", "--bonus", "excluded"},
         {Button::OpenPatterns},
         [](Harness& h) {
             Click(h, Button::OpenPatterns), Click(h, Button::BonusExcluded);
             // 24 + 203 = 227. Rows are 7 pixels high and start at 24, with 29 rows above number
             // 30.
             MouseAt(h, 100, 24 + 7 * 29);  // the top of number 30's row
         }},
        {"skipping",
         {"--period", "all", "--number", "5"},
         {Button::OpenSkippingHabit},
         [](Harness& h) {
             Click(h, Button::OpenSkippingHabit), Menu(h, Menu::SinceDayOne),
                 Repeat(h, 4, Button::NumberUp);
         }},
        {"chart-date",
         {"--date", "1996-02-23"},
         {chartDate},
         [=](Harness& h) {
             // The screen opens on the newest built-in draw, 142; 6 * 8 + 5 = 53 draws back is
             // draw 89, which is 89 weeks after 1994-06-10.
             Click(h, chartDate), Repeat(h, 6, Button::EightBack), Repeat(h, 5, Button::DrawBack);
         }},
        {"graph-date",
         {"--date", "1994-07-01"},
         {graphDate},
         [=](Harness& h) { Click(h, graphDate), Repeat(h, 3, Button::DrawAhead); }},
        {"entry-date",
         {"--date", "1997-02-21"},
         {entryDate},
         [=](Harness& h) { Click(h, entryDate), Click(h, Button::DrawBack); }},
        {"frequency-chart",
         {"--date", "1995-06-30", "--bonus", "excluded"},
         {chartDate, sub},
         [=](Harness& h) {
             // FirstDraw moves from the newest draw to draw 0, from which 6 * 8 + 7 = 55.
             Click(h, chartDate), Click(h, Button::FirstDraw);
             Repeat(h, 6, Button::EightAhead), Repeat(h, 7, Button::DrawAhead);  // draw 55
             Click(h, sub), Click(h, Button::BonusExcluded);
         }},
        {"trend",
         {"--date", "1995-01-06", "--number", "9", "--bonus", "excluded"},
         {graphDate, sub},
         [=](Harness& h) {
             // The graph date screen opens on draw 0, so no FirstDraw is needed: 3 * 8 + 6 = 30.
             Click(h, graphDate), Repeat(h, 3, Button::EightAhead),
                 Repeat(h, 6, Button::DrawAhead);  // draw 30
             // Eight presses take the number from 1 to 9.
             Click(h, sub), Repeat(h, 8, Button::NumberUp), Click(h, Button::BonusExcluded);
         }},
        {"entry",
         {"--date", "1997-02-14"},
         {entryDate, sub},
         [=](Harness& h) { Click(h, entryDate), Repeat(h, 2, Button::DrawBack), Click(h, sub); }},
        {"random",
         {"--seed", "42"},
         {Button::OpenRandomNumbers},
         [](Harness& h) {
             // The set goes into the state before the screen opens, made from the seed that the
             // command gets as --seed.
             RandomSetOf(h.state).set = RandomSetGenerator(42).GenerateRandomSet(kLottoSuper7), Click(h, Button::OpenRandomNumbers);
         }},
    };
    const TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const std::string file = dir.File(std::string(c.screen) + ".png");
        // An ASSERT, because without a written file the comparisons below would tell nothing.
        ASSERT_EQ(Render(QStringList{c.screen, "-o", QString::fromStdString(file)} + c.settings),
                  ExitOk);

        // A new window for each case, so that no choice made on one screen carries over to the
        // next.
        Harness h;
        c.steps(h);
        const QImage expected = WindowPicture(h);
        // A second window stops at the opening state. If the command and the steps both left a
        // setting without effect, the last comparison would still pass; this one catches that.
        Harness opened;
        for (int id : c.opening) Click(opened, id);
        EXPECT_NE(expected, WindowPicture(opened)) << "the settings change nothing";
        EXPECT_EQ(Png(file), expected);
    }
}

// Every screen as it opens; the seed makes the random set known.
TEST(RenderCommand, AllWritesEveryScreenInItsOpeningState) {
    const TempDir dir;
    ASSERT_EQ(Render({"--all", QString::fromStdString(dir.File("gallery")), "--seed", "7"}),
              ExitOk);
    // The buttons are pressed in order: one for a screen of the main menu, two for a sub-screen.
    struct Opening {
        const char* screen;
        std::vector<int> buttons;
    };
    const Opening openings[] = {
        {"frequency", {Button::OpenFrequencyAnalyzer}},
        {"regression", {Button::OpenRegressionAnalyzer}},
        {"conjunction", {Button::OpenConjunctionAnalyzer}},
        {"overdue", {Button::OpenOverdueChart}},
        {"chart-date", {Button::OpenFrequencyChartDate}},
        {"patterns", {Button::OpenPatterns}},
        {"entry-date", {Button::OpenEntryDate}},
        {"graph-date", {Button::OpenTrendGraphDate}},
        {"skipping", {Button::OpenSkippingHabit}},
        {"random", {Button::OpenRandomNumbers}},
        {"frequency-chart", {Button::OpenFrequencyChartDate, Button::OpenSubScreen}},
        {"trend", {Button::OpenTrendGraphDate, Button::OpenSubScreen}},
        {"entry", {Button::OpenEntryDate, Button::OpenSubScreen}},
    };
    // The table has 13 rows, so a surplus file fails here, while a missing or misnamed one fails
    // in the loop.
    EXPECT_EQ(QDir(QString::fromStdString(dir.File("gallery"))).entryList(QDir::Files).size(), 13);
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.screen);
        Harness h;
        // Comes before the clicks, so that the random screen opens on the set of seed 7, the seed
        // given to --all.
        RandomSetOf(h.state).set = RandomSetGenerator(7).GenerateRandomSet(kLottoSuper7);
        for (int id : o.buttons) Click(h, id);
        const std::string file = dir.File(std::string("gallery/") + o.screen + ".png");
        EXPECT_EQ(Png(file), WindowPicture(h));
        EXPECT_EQ(PngColourType(file), kPngPalette) << "a screen has few colours";
    }
}

// A picture of at most 256 colours is written with a palette, one of more
// as 24-bit colour; the pixels read back are those drawn either way.
TEST(PngBytes, APaletteForAtMost256ColoursAndThePixelsUnchanged) {
    // 256 and 257 sit on either side of the palette's limit. The largest count, 4000, stays below
    // the 5000 pixels of the image, so that each colour is really drawn.
    for (const int colours : {1, 2, 255, 256, 257, 4000}) {
        SCOPED_TRACE(colours);
        QImage image(100, 50, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // The pixel's index modulo the count runs through 0 to colours - 1 and starts
                // again.
                const int c = (y * image.width() + x) % colours;
                // Different values of c must give different colours. Red and blue repeat after 256
                // values, and green tells the rounds apart: c = 0 is (0, 0, 255) and c = 256 is
                // (0, 40, 255). qRgb keeps the low 8 bits of a channel, and the multiples of 40 up
                // to 15 * 40 stay distinct under that.
                image.setPixel(x, y, qRgb(c % 256, (c / 256) * 40, 255 - c % 256));
            }
        const QByteArray png = PngBytes(image);
        EXPECT_EQ(static_cast<int>(png.at(25)), colours <= 256 ? kPngPalette : kPngTrueColour);
        // A palette PNG loads as an indexed image, and QImage compares images of different formats
        // as unequal, hence the conversion first.
        EXPECT_EQ(QImage::fromData(png).convertToFormat(QImage::Format_RGB32), image);
    }
}

// The draws come from the saved history, as at start-up: a 200-draw history
// reaches dates the built-in one does not have.
TEST(RenderCommand, DrawsTheSavedHistory) {
    testing::RemoveSavedHistory();
    // 200 draws are numbered 0..199, and the newest falls 199 weeks after 1994-06-10, on
    // 1998-04-03. The built-in history ends at draw 142.
    ASSERT_EQ(ReplaceHistoryInDatabase(HistoryDatabasePath(), InitialHistory(), testing::MadeUpHistory(200))
                  .status,
              SaveResult::Status::Saved);
    const TempDir dir;
    const std::string file = dir.File("chart.png");
    ASSERT_EQ(Render({"chart-date", "--date", "1998-04-03", "-o", QString::fromStdString(file)}),
              ExitOk);
    // Without this flag the window would start without the saved file and show other draws than
    // the command did.
    Harness h(/*keepSavedHistory=*/true);
    Click(h, Button::OpenFrequencyChartDate);  // opens on the newest draw, 199
    EXPECT_EQ(Png(file), WindowPicture(h));
    testing::RemoveSavedHistory();
}

// `message` is only a part of what must appear on the error stream, so a case can name the words
// that matter.
struct Usage {
    QStringList arguments;
    int status;
    const char* message;
};

TEST(RenderCommand, UsageErrorsWriteNothingAndSayWhy) {
    const TempDir dir;
    // Neither path may come into being. They are shared by the cases and looked for after each
    // one, so the trace names the case that wrote something.
    const QString file = QString::fromStdString(dir.File("out.png"));
    const QString folder = QString::fromStdString(dir.File("all"));
    const Usage cases[] = {
        {{}, ExitUsage, "name one SCREEN: frequency, regression, conjunction"},
        {{"frequency"}, ExitUsage, "-o FILE is missing"},
        {{"frequency", "trend", "-o", file}, ExitUsage, "name one SCREEN"},
        {{"histogram", "-o", file}, ExitUsage, "unknown screen 'histogram'"},
        {{"frequency", "-o", file, "--colour", "red"}, ExitUsage, "Unknown option 'colour'"},
        {{"frequency", "-o", file, "--number", "3"},
         ExitUsage,
         "frequency has no --number\nfrequency accepts --bonus included|excluded, --period "
         "2y|1y|6m|3m|6w"},
        // A date, number or seed the game or its history refuses is refused
        // input; an option a screen lacks, or a choice outside its fixed
        // ones, is a usage error.
        {{"graph-date", "-o", file, "--date", "1997-03-07"},
         ExitRefused,
         "--date 1997-03-07 is out of range"},
        {{"trend", "-o", file, "--number", "48"}, ExitRefused, "--number 48 is out of range: numbers run 1..47"},
        {{"frequency", "-o", file, "--period", "9y"}, ExitUsage, "--period 9y is out of range: 2y|1y|6m|3m|6w"},
        {{"frequency", "-o", file, "--bonus", "maybe"}, ExitUsage, "--bonus maybe is out of range"},
        {{"--all", folder, "frequency"}, ExitUsage, "--all takes neither a SCREEN nor -o"},
        {{"--all", folder, "--bonus", "excluded"}, ExitUsage, "only --seed applies"},
        {{"--all", folder, "--seed", "x"}, ExitRefused, "--seed x is out of range"},
        {{"frequency", "-o", QString::fromStdString(dir.File("no/such/folder.png"))},
         ExitRefused,
         "cannot write"},
    };
    for (const Usage& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        ::testing::internal::CaptureStderr();
        // The command has to run between the start of the capture and its end, which also hands
        // back the text.
        EXPECT_EQ(Render(c.arguments), c.status);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_FALSE(QDir(folder).exists());
    }
}

}  // namespace
}  // namespace morvane
