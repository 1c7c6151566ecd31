#include "app/MainMenuWindow.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/DropImport.h"
#include "app/GameCommands.h"
#include "app/GameTitlePicture.h"
#include "app/NewestDrawLine.h"
#include "app/ScreenRegistry.h"
#include "exchange/DrawRanges.h"
#include "framework/MainFrame.h"
#include "framework/Primitives.h"
#include "framework/ScreenHost.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

// "135 of 143 draws are stand-ins, ...", how to bring in the draws of a
// game that has none yet, or nothing.
std::string Notice(const DrawHistory& history) {
    if (history.DrawArchive.empty())
        return QCoreApplication::translate("MainMenuWindow",
                                           "No draws of %1 yet: drop its official results file here, or run: "
                                           "morvane import FILE")
            .arg(QString::fromLatin1(GameOf(history.gameId).title))
            .toStdString();
    const int standIns = DrawsIn(StandInRanges(history));
    if (standIns == 0) return {};
    return QCoreApplication::translate("MainMenuWindow",
                                       "%1 of %n draws are stand-ins, not the real results: drop the official "
                                       "results file here.",
                                       nullptr, history.TotalDraws)
        .arg(standIns)
        .toStdString();
}

constexpr ButtonLayout kExitProgram{.id = Button::ExitProgram, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Exit Program"),
                                    .x = 259, .y = 260, .width = 120, .height = 70};

// The button of each screen that opens from the main menu, as its row places
// it, in reading order (the left column top down, then the right one), which
// Tab follows; then "Exit Program".
std::vector<ButtonLayout> MainMenuButtons() {
    std::vector<ButtonLayout> buttons;
    for (const ScreenEntry& e : ScreenEntries())
        if (e.mainMenuButton.id != 0) buttons.push_back(e.mainMenuButton);
    const auto readingOrder = [](const ButtonLayout& b) {
        return std::pair(b.x + b.width / 2 >= ScreenWindow::kWidth / 2, b.y);
    };
    std::stable_sort(buttons.begin(), buttons.end(), [&](const ButtonLayout& a, const ButtonLayout& b) {
        return readingOrder(a) < readingOrder(b);
    });
    buttons.push_back(kExitProgram);
    return buttons;
}

}  // namespace

MainMenuWindow::MainMenuWindow(ScreenHost& app)
    : ScreenWindow(app, {Screen::MainMenu, "Morvane", "menum"}, MainMenuButtons()) {
    setAcceptDrops(true);
    ShowGame();
}

void MainMenuWindow::ShowGame() {
    const DrawHistory& history = state().history;
    const Game& game = GameOf(history.gameId);
    titlePictureDrawn_ = std::async(std::launch::async, [&game] { return GameTitlePicture(game); });
    // Drawn when first painted at a scale above 1, which most starts never are.
    sharpTitlePicture_ = QImage();
    ShowWhetherItHasDraws();
    CheckMenuItem(GameMenuItem(game.id));
    host().Frame().SetTitleSuffix(GameTitleSuffix(game));
}

// The buttons of the screens that need draws.
void MainMenuWindow::ShowWhetherItHasDraws() {
    for (const ScreenEntry& e : ScreenEntries())
        if (e.mainMenuButton.id != 0 && !e.render.offers.withoutDraws)
            Button(e.mainMenuButton.id)->setEnabled(!state().history.DrawArchive.empty());
    Invalidate(rect());
}

// Answers true only for the id of a greyed button; an enabled button, or an id that has no button
// here, gives false.
bool MainMenuWindow::HandleOwnId(int id) {
    const QPushButton* button = Button(id);
    return button != nullptr && !button->isEnabled();
}

// The line under the picture that says how many draws are stand-ins, how
// to bring in the draws, or a game's newest draw; it is cleared whole before
// it is written, since its length changes.
constexpr Box kStandInLine{0, 204, 639, 228};

constexpr QPoint kTitlePictureAt{213, 65};

const QImage& MainMenuWindow::TitlePicture() {
    if (titlePictureDrawn_.valid()) titlePicture_ = titlePictureDrawn_.get();
    return titlePicture_;
}

void MainMenuWindow::Paint(DeviceContext& dc) {
    dc.DrawImage(kTitlePictureAt.x(), kTitlePictureAt.y(), TitlePicture());
    dc.SetBkColor(colour::LightGrey);
    FillBox(dc, kStandInLine, 1, colour::LightGrey);
    // A game still drawn shows its newest draw on the line, unless a notice takes it.
    std::string notice = Notice(state().history);
    const bool newestDraw = notice.empty();
    if (newestDraw) notice = NewestDrawLine(state().history).toStdString();
    // For a screen reader: the picture by its game's name, then the notice.
    std::vector<ScreenItem> items{
        {.role = QAccessible::Graphic,
         .name = QCoreApplication::translate("MainMenuWindow", "%1, the title picture")
                     .arg(QString::fromLatin1(GameOf(state().history.gameId).title)),
         .rect = QRect(QPoint(213, 65), TitlePicture().deviceIndependentSize().toSize())}};
    if (!notice.empty()) {
        ScreenItem line = TextItem(0, kStandInLine.top + 5, notice);
        line.rect.moveLeft((kWidth - line.rect.width()) / 2);
        items.push_back(line);
    }
    Describe(std::move(items));
    if (notice.empty()) return;
    dc.SetTextColor(newestDraw ? colour::Black : colour::Maroon);
    const int width = QFontMetrics(font()).horizontalAdvance(QString::fromStdString(notice));
    dc.TextOut((kWidth - width) / 2, kStandInLine.top + 5, notice);
}

void MainMenuWindow::paintEvent(QPaintEvent* event) {
    ScreenWindow::paintEvent(event);
    if (devicePixelRatioF() <= 1.0) return;
    if (sharpTitlePicture_.isNull()) sharpTitlePicture_ = SharpGameTitlePicture(GameOf(state().history.gameId));
    QPainter p(this);
    p.setClipRegion(event->region());
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(kTitlePictureAt, TitlePicture().size()), sharpTitlePicture_);
}

namespace {

// The one local file a drop carries, or an empty text.
QString DroppedFile(const QMimeData* data) {
    // Several files at once are turned down whole, rather than the first being taken. A web link
    // also arrives as a URL, which is why the next step asks for a local file.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void MainMenuWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Qt sends no drop event for a drag that was not accepted, so other screens turn the file away
    // while it is still held.
    if (state().ScreenState == Screen::MainMenu && !DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainMenuWindow::dropEvent(QDropEvent* event) {
    const QString file = DroppedFile(event->mimeData());
    // The same two tests as on entering, since the screen may have changed while the file was held
    // over the window.
    if (state().ScreenState != Screen::MainMenu || file.isEmpty()) return;
    event->acceptProposedAction();
    // The file may have brought a game its first draws, in which case ShowGame also enables the
    // analysis buttons and replaces the notice.
    if (ImportDroppedFile(host(), *this, file.toStdString())) ShowGame();
}

}  // namespace morvane
