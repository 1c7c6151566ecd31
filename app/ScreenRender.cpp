#include "app/ScreenRender.h"

#include <QBuffer>
#include <array>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>

#include "analyses/RandomNumbers.h"
#include "app/App.h"
#include "app/MainMenuWindow.h"
#include "app/PaletteImage.h"
#include "app/ScreenRegistry.h"
#include "app/ScreenPicture.h"
#include "framework/ScreenWindow.h"
#include "resources/CommandIds.h"
#include "screens/analyses/ConjunctionAnalyzerScreen.h"
#include "screens/analyses/PatternsScreen.h"
#include "screens/analyses/RandomSet.h"

namespace morvane {
namespace {

// A step of the date screens: `draws` ahead or back, by a menu command or a button.
struct DrawStep {
    int draws;
    int ahead, back;
    bool menu;
};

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

    // Steps a date screen to `draw` from the first draw (the entry date
    // screen, which offers the last 104 draws, from its opening on the newest)
    // with the largest steps its buttons and menus offer. Each step is read
    // back from the selection, so a history of any size, fewer than 104 draws
    // included, is stepped through the way the screen itself steps.
    void SelectDraw(Screen screen, int draw) {
        constexpr std::array<DrawStep, 6> archiveSteps{{{1000, Menu::Forward1000, Menu::Back1000, true},
                                                        {500, Menu::Forward500, Menu::Back500, true},
                                                        {200, Menu::Forward200, Menu::Back200, true},
                                                        {100, Menu::Forward100, Menu::Back100, true},
                                                        {8, Button::EightAhead, Button::EightBack, false},
                                                        {1, Button::DrawAhead, Button::DrawBack, false}}};
        const bool entry = screen == Screen::EntryDate;
        if (!entry) Click(Button::FirstDraw);
        const std::span<const DrawStep> steps =
            entry ? std::span<const DrawStep>(archiveSteps).last(2) : std::span<const DrawStep>(archiveSteps);
        for (const DrawStep& step : steps)
            while (std::abs(draw - app_.state.SelectedDraw) >= step.draws) {
                const int before = app_.state.SelectedDraw;
                const int command = draw > before ? step.ahead : step.back;
                step.menu ? Menu(command) : Click(command);
                if (app_.state.SelectedDraw == before) break;
            }
        if (app_.state.SelectedDraw != draw)
            throw std::logic_error("render could not step to draw " + std::to_string(draw));
    }

private:
    void Repaint() { app_.ScreenInUse().FlushPaint(); }
    App& app_;
};

// The screens that pick a number with the mouse are clicked where their row
// says, the others take it from the Number to Test menu; the screen must
// have taken it.
void ChooseNumber(UserSteps& steps, const SharedState& state, const ScreenEntry& screen, int number) {
    if (screen.numberClick) {
        const QPoint at = screen.numberClick(state.history.game.numbers, number);
        steps.Mouse(at.x(), at.y());
    } else {
        steps.Menu(Menu::TestedNumberBase + number);
    }
    if (state.TestedNumber != number)
        throw std::logic_error("render could not choose the number " + std::to_string(number));
}

}  // namespace

QImage RenderScreen(const SharedState& startUp, const ScreenEntry& screen,
                    const RenderSettings& settings) {
    SharedState state = startUp;
    if (settings.seed) {
        RandomSetOf(state).generator = RandomSetGenerator(*settings.seed);
        RandomSetOf(state).Draw(state.history.game);
    }
    SilentDialogHost dialogs;
    App app(state, dialogs);
    UserSteps steps(app);

    const bool sub = screen.parent != Screen::MainMenu;
    const ScreenEntry& opened = sub ? *ScreenEntryOf(screen.parent) : screen;
    steps.Click(opened.mainMenuButton.id);
    if (settings.draw) steps.SelectDraw(opened.identity.state, *settings.draw);
    if (sub) steps.Click(Button::OpenSubScreen);
    if (settings.bonusMode)
        steps.Click(*settings.bonusMode == BonusMode::Included ? Button::BonusIncluded : Button::BonusExcluded);
    if (settings.periodChoice) steps.Menu(Menu::PastTwoYears + *settings.periodChoice - 1);
    if (settings.number) ChooseNumber(steps, state, screen, *settings.number);

    return ScreenPicture(app.ScreenInUse());
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WithPaletteWhenFewColours(image).save(&buffer, "PNG");
    return bytes;
}

}  // namespace morvane
