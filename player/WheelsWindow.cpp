/*
 * Builds a wheel, lines that keep a match guarantee, from numbers picked on a grid, and saves it
 * as a ticket. Run checks the input and starts a worker thread, which reaches the widgets through
 * queued calls: ShowProgress during the search, then Finished. A joinable worker_ means that a
 * search is on, and Finished joins it so that Run can start another. wheel_ is emptied when a
 * search starts and filled when one succeeds; Save works from it. Cancel and the destructor set
 * stopping_, which the search reads through its settings.
 */
#include "player/WheelsWindow.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <random>

#include "framework/DialogHost.h"
#include "framework/MainFrame.h"
#include "framework/ScreenHost.h"
#include "framework/SharedState.h"
#include "history/HistoryDatabase.h"
#include "history/IsoDates.h"
#include "history/TicketStore.h"
#include "player/SortedTable.h"
#include "player/TableExport.h"
#include "player/WindowFit.h"
#include "wheels/WheelTicket.h"

namespace morvane {
namespace {

constexpr const char* kTitle = "Morvane";
// The settings' group of the window.
const QString kGroup = QStringLiteral("WheelsWindow");
constexpr int kGridColumns = 10;
// The bar's full range, so one step is a thousandth of the time allowed.
constexpr int kProgressSteps = 1000;
constexpr double kDefaultSeconds = 10;
constexpr double kLongestSeconds = 3600;

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

WheelsWindow::WheelsWindow(const WheelGame& game, SharedState& state, DialogHost& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs), game_(game) {
    setWindowTitle(tr("Wheels: %1").arg(Text(TicketGameOf(game_).name)));

    auto* grid = new QGroupBox(tr("Your &numbers (%1 to %2 of them)").arg(FewestWheelNumbers(game_)).arg(MostWheelNumbers(game_)), this);
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setSpacing(2);
    // Button n is stored at numbers_[n - 1]; NumberButton and Picked rely on this order.
    for (int n = 1; n <= game_.highest; ++n) {
        auto* b = new QPushButton(QString::number(n), grid);
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 16);
        b->setAccessibleName(tr("Number %1").arg(n));
        connect(b, &QPushButton::toggled, this, &WheelsWindow::ShowPicked);
        // Ten to a row: 10 goes to row 0, column 9, and 11 to row 1, column 0.
        gridLayout->addWidget(b, (n - 1) / kGridColumns, (n - 1) % kGridColumns);
        numbers_.push_back(b);
    }
    picked_ = new QLabel(this);

    matches_ = new QSpinBox(this);
    drawn_ = new QSpinBox(this);
    matches_->setRange(2, game_.lineSize);
    drawn_->setRange(2, game_.lineSize);
    matches_->setValue(3);
    drawn_->setValue(3);
    // The guarantee cannot ask for more matches than drawn numbers. Lowering the maximum also
    // lowers the value: with 4 matches if 5, setting drawn to 3 makes matches 3.
    connect(drawn_, &QSpinBox::valueChanged, this, [this](int m) { matches_->setMaximum(m); });
    // The connection was made after drawn_ got its value, so the first limit is set by hand.
    matches_->setMaximum(drawn_->value());
    seconds_ = new QDoubleSpinBox(this);
    // The minimum above zero also matters to ShowProgress, which divides by this time.
    seconds_->setRange(0.1, kLongestSeconds);
    seconds_->setDecimals(1);
    seconds_->setValue(kDefaultSeconds);
    auto* guarantee = new QHBoxLayout;
    auto* matchesLabel = new QLabel(tr("&Guarantee:"), this);
    matchesLabel->setBuddy(matches_);
    auto* drawnLabel = new QLabel(tr("&matches if"), this);
    drawnLabel->setBuddy(drawn_);
    auto* secondsLabel = new QLabel(tr("drawn numbers are among yours; &seconds:"), this);
    secondsLabel->setBuddy(seconds_);
    guarantee->addWidget(matchesLabel);
    guarantee->addWidget(matches_);
    guarantee->addWidget(drawnLabel);
    guarantee->addWidget(drawn_);
    guarantee->addWidget(secondsLabel);
    guarantee->addWidget(seconds_);
    guarantee->addStretch(1);

    run_ = new QPushButton(tr("&Run"), this);
    cancel_ = new QPushButton(tr("&Cancel"), this);
    save_ = new QPushButton(tr("Save as a &ticket..."), this);
    auto* close = new QPushButton(tr("C&lose"), this);
    // Otherwise Enter in a spin box would click one of the buttons, as they are auto-default in a
    // dialog.
    for (QPushButton* b : {run_, cancel_, save_, close}) b->setAutoDefault(false);
    cancel_->setEnabled(false);
    save_->setEnabled(false);
    connect(run_, &QPushButton::clicked, this, &WheelsWindow::Run);
    connect(cancel_, &QPushButton::clicked, this, &WheelsWindow::Cancel);
    connect(save_, &QPushButton::clicked, this, &WheelsWindow::Save);
    connect(close, &QPushButton::clicked, this, &WheelsWindow::reject);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, kProgressSteps);
    progress_->setValue(0);
    auto* running = new QHBoxLayout;
    running->addWidget(run_);
    running->addWidget(progress_, 1);
    running->addWidget(cancel_);

    lines_ = new QTableWidget(0, game_.lineSize, this);
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->setTabKeyNavigation(false);
    ShowFocus(*lines_);
    lines_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* linesLabel = new QLabel(tr("L&ines:"), this);
    linesLabel->setBuddy(lines_);
    size_ = new QLabel(this);
    size_->setWordWrap(true);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid);
    layout->addWidget(picked_);
    layout->addLayout(guarantee);
    layout->addLayout(running);
    layout->addWidget(linesLabel);
    layout->addWidget(lines_, 1);
    layout->addWidget(size_);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    PlaceWindow(*this, kGroup, {640, 720});
    // No button has been toggled yet, so the label gets its first count here.
    ShowPicked();
}

void WheelsWindow::hideEvent(QHideEvent* event) {
    // Minimizing hides the window spontaneously and is passed over; closing it is not.
    if (!event->spontaneous()) KeepWindowPlace(*this, kGroup);
    QDialog::hideEvent(event);
}

// The flag is set before the join, or closing would wait for the rest of the search time. The join
// is needed because the worker uses this object, and because destroying a joinable std::thread
// ends the program.
WheelsWindow::~WheelsWindow() {
    stopping_ = true;
    Join();
}

// Blocks until the worker returns. Afterwards worker_ is no longer joinable, so Running() is
// false.
void WheelsWindow::Join() {
    if (worker_.joinable()) worker_.join();
}

// The numbers come out in ascending order, as the buttons are stored: index 0 gives 1.
std::vector<int> WheelsWindow::Picked() const {
    std::vector<int> picked;
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        if (numbers_[i]->isChecked()) picked.push_back(static_cast<int>(i + 1));
    return picked;
}

void WheelsWindow::ShowPicked() { picked_->setText(tr("%n number(s) picked.", nullptr, static_cast<int>(Picked().size()))); }

// Input is checked before any state changes, so a refused run leaves the wheel shown, and its Save
// button, as they were.
bool WheelsWindow::Run() {
    if (Running()) return false;
    std::string numbers;
    // Picks of 3, 9 and 17 become "3,9,17".
    for (const int n : Picked()) {
        if (!numbers.empty()) numbers += ',';
        numbers += std::to_string(n);
    }
    // Matches come first: 3 matches if 4 are drawn gives "3/4".
    const std::string guarantee = std::to_string(matches_->value()) + "/" + std::to_string(drawn_->value());
    if (numbers.empty()) {
        status_->setText(tr("Pick %1 to %2 numbers on the grid.").arg(FewestWheelNumbers(game_)).arg(MostWheelNumbers(game_)));
        return false;
    }
    const Checked<WheelRequest> request = ReadWheelRequest(game_, {numbers, std::nullopt, guarantee});
    if (!request) {
        status_->setText(tr("No wheel: %1.").arg(Text(request.error())));
        return false;
    }
    SearchSettings settings;
    settings.seconds = seconds_->value();
    // A fresh seed for each run, so the same numbers can lead to a different wheel.
    settings.seed = std::random_device{}();
    // The search reads the member through this pointer, so the window must stay alive until the
    // worker is joined.
    settings.cancel = &stopping_;
    // An earlier Cancel leaves the flag set, which would stop the new search at once; it is
    // cleared before the thread starts.
    stopping_ = false;
    // The old wheel goes together with its lines and its Save button, so that the window offers
    // nothing from the previous run.
    wheel_.reset();
    lines_->setRowCount(0);
    size_->clear();
    save_->setEnabled(false);
    run_->setEnabled(false);
    cancel_->setEnabled(true);
    progress_->setValue(0);
    status_->setText(tr("Searching..."));
    const double allowed = settings.seconds;
    // The request and settings are copied into the thread, because this method returns while the
    // search runs.
    worker_ = std::thread([this, request = *request, settings, allowed] {
        // Shared, so that the queued call carries the wheel without copying it and Finished can
        // move it out.
        auto built = std::make_shared<std::optional<BuiltWheel>>();
        Checked<BuiltWheel> wheel = BuildWheel(request, settings, [this, allowed](const SearchProgress& p) {
            // Widgets may be touched only on the window's thread, so the report is copied and
            // queued there. Qt drops queued calls whose receiver has been destroyed.
            QMetaObject::invokeMethod(this, [this, p, allowed] { ShowProgress(p, allowed); }, Qt::QueuedConnection);
        });
        // Read before the next statement moves `wheel` away.
        const std::string problem = wheel.error();
        *built = std::move(wheel).optional();
        // A stopped search can still bring a wheel, so this is kept apart from failure; the first
        // test guards an empty result.
        const bool cancelled = *built && (*built)->search.cancelled;
        // The thread's last act, so the join in Finished has next to nothing to wait for.
        QMetaObject::invokeMethod(this, [this, built, problem, cancelled] { Finished(built, problem, cancelled); },
                                  Qt::QueuedConnection);
    });
    return true;
}

// Only asks: Running() stays true, and Run refuses, until Finished has joined the worker.
void WheelsWindow::Cancel() {
    if (!Running()) return;
    stopping_ = true;
    cancel_->setEnabled(false);
    status_->setText(tr("Stopping..."));
}

void WheelsWindow::ShowProgress(const SearchProgress& p, double allowed) {
    if (!Running()) return;
    // With 10 seconds allowed, 2.5 seconds give 250 steps; 10.2 would give 1020 and is held at
    // 1000.
    progress_->setValue(std::min(kProgressSteps, static_cast<int>(kProgressSteps * p.seconds / allowed)));
    status_->setText(tr("Searching: %n line(s) so far, the bound is %1.", nullptr, static_cast<int>(p.lines))
                         .arg(static_cast<qulonglong>(p.bound)));
}

void WheelsWindow::Finished(const std::shared_ptr<std::optional<BuiltWheel>>& built, const std::string& error,
                            bool cancelled) {
    // Joined first, so that Running() is already false when the Run button comes back.
    Join();
    run_->setEnabled(true);
    cancel_->setEnabled(false);
    progress_->setValue(kProgressSteps);
    // Without a result wheel_ stays empty and Save disabled, as Run left them.
    if (!*built) {
        status_->setText(tr("No wheel: %1.").arg(Text(error)));
        return;
    }
    // Moved in before ShowWheel, which reads the member.
    wheel_ = std::move(*built);
    ShowWheel();
    status_->setText(cancelled ? tr("Stopped: the smallest wheel found until then, proven.")
                               : tr("Done: every line proven against the guarantee."));
}

// Needs wheel_ to hold a wheel. The numbers come from the wheel's own request and not from the
// grid, where the picks may have changed since the run.
void WheelsWindow::ShowWheel() {
    const BuiltWheel& w = *wheel_;
    lines_->setRowCount(static_cast<int>(w.search.lines.size()));
    for (int row = 0; row < lines_->rowCount(); ++row) {
        const std::vector<int> line = NumbersOf(w.search.lines[static_cast<std::size_t>(row)], w.request.numbers);
        for (int c = 0; c < static_cast<int>(line.size()); ++c) {
            auto* cell = new QTableWidgetItem(QString::number(line[static_cast<std::size_t>(c)]));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the cell.
            lines_->setItem(row, c, cell);
        }
    }
    const auto lines = static_cast<qulonglong>(w.search.lines.size());
    const auto bound = static_cast<qulonglong>(w.search.bound.lines);
    size_->setText(tr("%1 lines; no wheel has fewer than %2 (%3). %4 of the %5 ways the drawn numbers can fall among "
                      "yours meet a line in more than %6. %7 s.")
                       .arg(lines)
                       .arg(bound)
                       .arg(w.search.bound.kind == BoundKind::Schonheim ? tr("Schönheim's bound") : tr("a counting bound"))
                       .arg(static_cast<qulonglong>(w.proof.better))
                       .arg(static_cast<qulonglong>(w.proof.drawnSets))
                       .arg(w.request.shape.matches)
                       .arg(w.seconds, 0, 'f', 2));
    save_->setEnabled(true);
}

void WheelsWindow::Save() {
    // Save is public, so it checks for itself what the button's enabled state otherwise ensures.
    if (!wheel_ || Running()) return;
    if (!state_.SavingOff.empty()) {
        dialogs_.Message(this, kTitle, tr("The wheel cannot be saved: %1.").arg(Text(state_.SavingOff)).toStdString());
        return;
    }
    const TicketGame& game = TicketGameOf(game_);
    // Read from the file at each save, since the window keeps no list of tickets; WheelSaveProblem
    // gets them below.
    const std::vector<SavedTicket> saved = TicketsOfGame(ReadHistoryDatabase(state_.HistoryFile, game_.game).tickets, game.name);
    const std::optional<std::string> name =
        dialogs_.AskText(this, tr("Save the wheel").toStdString(), tr("The ticket's name:").toStdString());
    // No name means the question was called off, so nothing is saved or reported.
    if (!name) return;
    const SavedTicket ticket = WheelTicket(game, *name, DefaultFirstDate(game, IsoDateToday()), {}, wheel_->request, wheel_->search.lines);
    // An empty text means no objection. A failed write puts its reason in the same variable, so
    // both kinds of failure share one message.
    std::string problem = WheelSaveProblem(game, *name, ticket.from, ticket.to, wheel_->request, saved);
    if (problem.empty()) {
        const TicketSave result = AddTicket(state_.HistoryFile, game, ticket);
        if (result.status != TicketSave::Status::Saved) problem = result.problem;
    }
    if (!problem.empty()) {
        dialogs_.Message(this, kTitle, tr("The wheel was not saved: %1.").arg(Text(problem)).toStdString());
        return;
    }
    status_->setText(tr("Saved in My tickets as '%1'; it is checked after every draw.").arg(Text(*name)));
}

// Opens only from the main menu, and only when the game shown is among the wheel games. The window
// deletes itself on closing, since open() does not wait for it.
void OpenWheels(ScreenHost& app, ScreenWindow&, int) {
    const auto games = WheelGames();
    const auto game = std::find_if(games.begin(), games.end(),
                                   [&](const WheelGame& g) { return g.game == app.state.history.gameId; });
    if (app.state.ScreenState != Screen::MainMenu || game == games.end()) return;
    auto* window = new WheelsWindow(*game, app.state, app.dialogs, &app.Frame());
    window->setAttribute(Qt::WA_DeleteOnClose);
    AddTableCommands(*window, app.dialogs);
    window->open();
}

}  // namespace morvane
