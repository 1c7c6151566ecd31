#include "app/ScreenRender.h"

#include <QBuffer>
#include <array>

#include "analyses/RandomNumbers.h"
#include "analyses/screens/ConjunctionAnalyzerScreen.h"
#include "analyses/screens/PatternsScreen.h"
#include "app/App.h"
#include "app/MainMenuWindow.h"
#include "app/PaletteImage.h"
#include "app/ScreenRegistry.h"
#include "framework/ScreenWindow.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

// A screen's surface keeps what earlier paints left outside the regions
// later ones repaint, so the window repaints after every step, as the
// event loop does between a user's clicks.
class UserSteps {
public:
    explicit UserSteps(App& app) : app_(app) {}
    void Click(int id) {
        app_.Click(app_.ScreenInUse(), id);
        Repaint();
    }
    void Menu(int command) {
        app_.MenuCommand(command);
        Repaint();
    }
    void Mouse(int x, int y) {
        app_.Mouse(app_.ScreenInUse(), MouseButton::Left, x, y);
        Repaint();
    }

    // Steps a date screen from its opening selection to `draw`, with the
    // largest steps its buttons and menus offer.
    void SelectDraw(Screen screen, int draw, const DrawHistory& history) {
        if (screen == Screen::EntryDate) {
            // The screen opens on row 104, the newest draw.
            const int target = draw - history.TotalDraws + kBlankRow;
            int row = kRingSize;
            for (; row - target >= 8; row -= 8) Click(Button::EightBack);
            for (; row > target; --row) Click(Button::DrawBack);
            return;
        }
        Click(Button::FirstDraw);
        int at = 0;
        constexpr std::array<std::pair<int, int>, 4> forward{{{1000, Menu::Forward1000},
                                                              {500, Menu::Forward500},
                                                              {200, Menu::Forward200},
                                                              {100, Menu::Forward100}}};
        for (const auto& [step, command] : forward)
            for (; draw - at >= step; at += step) Menu(command);
        for (; draw - at >= 8; at += 8) Click(Button::EightAhead);
        for (; at < draw; ++at) Click(Button::DrawAhead);
    }

private:
    void Repaint() { app_.ScreenInUse().FlushPaint(); }
    App& app_;
};

// The screens that pick a number with the mouse are clicked in the middle of
// its band.
void ChooseNumber(UserSteps& steps, Screen screen, int number) {
    if (screen == Screen::ConjunctionAnalyzer)
        steps.Mouse(kConjunctionPicking.BandCentre(number), 200);
    else if (screen == Screen::Patterns)
        steps.Mouse(300, kPatternsGrid.BandCentre(number));
    else
        steps.Menu(Menu::TestedNumberBase + number);
}

}  // namespace

QImage RenderScreen(const SharedState& startUp, const ScreenEntry& screen,
                    const RenderSettings& settings) {
    SharedState state = startUp;
    if (settings.seed) {
        state.RandomGenerator = RandomSetGenerator(*settings.seed);
        state.RandomSet = state.RandomGenerator.GenerateRandomSet(state.history.game);
    }
    SilentDialogHost dialogs;
    App app(state, dialogs);
    UserSteps steps(app);

    const bool sub = screen.parent != Screen::MainMenu;
    const ScreenEntry& opened = sub ? *ScreenEntryOf(screen.parent) : screen;
    steps.Click(opened.mainMenuButton);
    if (settings.draw) steps.SelectDraw(opened.identity.state, *settings.draw, state.history);
    if (sub) steps.Click(Button::OpenSubScreen);
    if (settings.bonusMode)
        steps.Click(*settings.bonusMode == BonusMode::Included ? Button::BonusIncluded : Button::BonusExcluded);
    if (settings.periodChoice) steps.Menu(Menu::PastTwoYears + *settings.periodChoice - 1);
    if (settings.number) ChooseNumber(steps, screen.identity.state, *settings.number);

    return app.ScreenInUse().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WithPaletteWhenFewColours(image).save(&buffer, "PNG");
    return bytes;
}

}  // namespace morvane
