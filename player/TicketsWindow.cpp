/*
 * Shows one game's saved tickets in a table and, below it, the record of the selected row. Reload
 * reads the history file, works out a record for each ticket and hands the list to the model;
 * ShowRecord then fills the lower half from the model's record of that row. Adding, changing and
 * removing write to the file and then call Reload, rather than editing the model in place. The
 * edit dialog does not block: OpenEditor returns at once, and Save runs when the dialog is
 * accepted.
 */
#include "player/TicketsWindow.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "framework/DialogHost.h"
#include "framework/MainFrame.h"
#include "framework/ScreenHost.h"
#include "framework/SharedState.h"
#include "framework/Translations.h"
#include "history/GameCalendar.h"
#include "history/HistoryDatabase.h"
#include "history/IsoDates.h"
#include "history/TicketStore.h"
#include "player/TableExport.h"
#include "player/TicketEditDialog.h"
#include "player/SortedTable.h"
#include "player/TicketTableModel.h"
#include "player/WindowFit.h"

namespace morvane {
namespace {

constexpr const char* kTitle = "Morvane";
// The settings' group of the window.
const QString kGroup = QStringLiteral("TicketsWindow");


// A count of wins per category, right-aligned as numbers are.
QTableWidgetItem* CountItem(const QString& text) {
    // The table that takes the item through setItem owns it and deletes the item it replaces.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// A translated sentence with the core's own words in its place.
std::string Said(const QString& sentence, const std::string& words) {
    return sentence.arg(QString::fromStdString(words)).toStdString();
}

}  // namespace

TicketsWindow::TicketsWindow(const TicketGame& game, SharedState& state, DialogHost& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs), game_(game) {
    setWindowTitle(tr("My tickets: %1").arg(QString::fromStdString(game_.name)));
    // Row() reads game_, which the initializer list has already set. The model and the widgets
    // have this window as an ancestor, so Qt deletes them with it and the raw pointers own
    // nothing.
    model_ = new TicketTableModel(Row().drawn, this);
    table_ = new QTableView(this);
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves on to the next widget instead of walking through the cells.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);  // a ticket's numbers on one line
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();

    auto* add = new QPushButton(tr("&Add..."), this);
    edit_ = new QPushButton(tr("&Change..."), this);
    remove_ = new QPushButton(tr("&Remove"), this);
    auto* close = new QPushButton(tr("C&lose"), this);
    // Push buttons in a dialog are auto-default, so Enter in the table would also click one.
    // Without that, Enter there just activates the row, which opens the change dialog.
    for (QPushButton* b : {add, edit_, remove_, close}) b->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &TicketsWindow::AddTicket);
    connect(edit_, &QPushButton::clicked, this, &TicketsWindow::EditTicket);
    connect(remove_, &QPushButton::clicked, this, &TicketsWindow::RemoveSelected);
    connect(close, &QPushButton::clicked, this, &TicketsWindow::reject);
    connect(table_, &QTableView::activated, this, &TicketsWindow::EditTicket);
    // The shortcut keeps Qt's default context, the window, so Delete works wherever the focus is
    // in it, not just in the table.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, table_);
    connect(deleteKey, &QShortcut::activated, this, &TicketsWindow::RemoveSelected);

    span_ = new QLabel(this);
    span_->setWordWrap(true);
    // The game's categories, of every prize era, best first.
    const std::span<const GameCategory> categories = Row().categories;
    // Row c stands for categories[c], and ShowRecord fills it from perCategory[c], so both must
    // keep the same order.
    categories_ = new QTableWidget(static_cast<int>(categories.size()), 1, this);
    categories_->setHorizontalHeaderLabels({tr("Wins")});
    categories_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    categories_->setTabKeyNavigation(false);
    categories_->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < categories_->rowCount(); ++c)
        categories_->setVerticalHeaderItem(c, new QTableWidgetItem(PrizeCategoryText(categories[static_cast<std::size_t>(c)].name)));
    // Every category shows, with no scroll bar.
    categories_->setMinimumHeight(categories_->horizontalHeader()->sizeHint().height() +
                                  categories_->verticalHeader()->length() + 2 * categories_->frameWidth());
    won_ = new QListWidget(this);
    // The list's type is spelled out because the three pointers differ in type, and a braced list
    // cannot deduce a common one.
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{table_, categories_, won_}) ShowFocus(*view);
    best_ = new QLabel(this);
    extras_ = new QLabel(this);
    extras_->setWordWrap(true);
    extras_->setVisible(Row().HasExtras());

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {add, edit_, remove_}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* record = new QGroupBox(tr("Record of the selected ticket (stand-in draws never count)"), this);
    auto* lists = new QHBoxLayout;
    auto* categoryColumn = new QVBoxLayout;
    auto* categoryLabel = new QLabel(tr("&Wins per category:"), this);
    // A label's & letter moves the focus to its buddy, here the table, which has no caption of its
    // own.
    categoryLabel->setBuddy(categories_);
    categoryColumn->addWidget(categoryLabel);
    categoryColumn->addWidget(categories_);
    auto* wonColumn = new QVBoxLayout;
    auto* wonLabel = new QLabel(tr("&Draws it won:"), this);
    wonLabel->setBuddy(won_);
    wonColumn->addWidget(wonLabel);
    wonColumn->addWidget(won_);
    lists->addLayout(categoryColumn);
    lists->addLayout(wonColumn, 1);
    auto* recordLayout = new QVBoxLayout(record);
    recordLayout->addWidget(span_);
    recordLayout->addLayout(lists);
    recordLayout->addWidget(best_);
    recordLayout->addWidget(extras_);

    auto* layout = new QVBoxLayout(this);
    auto* tableLabel = new QLabel(tr("&Tickets:"), this);
    tableLabel->setBuddy(table_);
    layout->addWidget(tableLabel);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    layout->addWidget(record, 1);
    // hideEvent keeps the window's place under the same group, so the two must agree.
    PlaceWindow(*this, kGroup, {760, 620});

    // Comes last, because Reload and ShowRecord write to the widgets made above.
    Reload({});
}

// A failed read is reported but does not end the method: the table then shows whatever tickets the
// result holds. The tickets come from the file, while the draws they are checked against come from
// the history in memory.
void TicketsWindow::Reload(const std::string& select) {
    const LoadedHistory file = ReadHistoryDatabase(state_.HistoryFile, *game_.id);
    if (file.status == LoadedHistory::Status::Unusable || file.status == LoadedHistory::Status::Inaccessible)
        dialogs_.Message(this, kTitle, Said(tr("The saved tickets cannot be read: %1."), file.problem));
    const TicketRecords records(state_.history);
    std::vector<TicketRecord> all;
    // Stays at the first row when no ticket has the wanted name, as after a removal.
    int selected = 0;
    for (const SavedTicket& t : TicketsOfGame(file.tickets, game_.name)) {
        // The size before push_back is the row this ticket is about to get: with two records in
        // the list, the third ticket gets row 2.
        if (t.name == select) selected = static_cast<int>(all.size());
        all.push_back(records.Of(t));
    }
    model_->SetRecords(std::move(all));
    // Stops before the last column, which stretches over the width that is left.
    for (int c = 0; c + 1 < model_->columnCount({}); ++c) table_->resizeColumnToContents(c);
    // Reload runs after each change, and without UniqueConnection every run would add a connection
    // and ShowRecord would run several times per selection.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TicketsWindow::ShowRecord,
            Qt::UniqueConnection);
    if (model_->rowCount({}) > 0) table_->selectRow(selected);
    // Called directly because an empty table has no row to select, so no signal would clear the
    // record and disable the buttons.
    ShowRecord();
}

void TicketsWindow::hideEvent(QHideEvent* event) {
    // A spontaneous hide comes from the window system, such as minimizing; the place is kept just
    // when the program hides the window, as closing does.
    if (!event->spontaneous()) KeepWindowPlace(*this, kGroup);
    QDialog::hideEvent(event);
}

// Null before the first dialog and again once a dialog has deleted itself, since editor_ is a
// QPointer.
TicketEditDialog* TicketsWindow::Editor() const { return editor_; }

// The game must have an id, which is dereferenced without a test.
const Game& TicketsWindow::Row() const { return GameOf(*game_.id); }

QString TicketsWindow::DrawText(int draw) const { return QString::fromStdString(GameCalendar::Of(Row()).IsoDate(draw)); }

// Gives -1 when nothing is selected. The row indexes Records() directly because the table views
// model_ itself; a sorting proxy in between would need its rows mapped back.
int TicketsWindow::SelectedRow() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

// Empties the lists and counts first, so that nothing of the ticket shown before remains when
// there is no selection.
void TicketsWindow::ShowRecord() {
    const int row = SelectedRow();
    edit_->setEnabled(row >= 0);
    remove_->setEnabled(row >= 0);
    won_->clear();
    for (int c = 0; c < categories_->rowCount(); ++c) categories_->setItem(c, 0, CountItem(QString()));
    if (row < 0) {
        span_->setText(tr("No ticket is selected."));
        best_->clear();
        extras_->clear();
        return;
    }
    const TicketRecord& r = model_->Records()[static_cast<std::size_t>(row)];
    if (r.span.Empty()) {
        span_->setText(tr("No draw of the history lies in the span of '%1' yet.").arg(QString::fromStdString(r.ticket.name)));
    } else {
        // Both ends of the span count: draws 10 to 14 make 14 - 10 + 1 = 5. The three texts go
        // into one arg call, which replaces in a single pass, so a ticket named '%2' is not filled
        // with a date. Each tr takes one %n, hence the second sentence.
        span_->setText(tr("'%1' checked against %n draw(s), %2 to %3;", nullptr, r.span.last - r.span.first + 1)
                           .arg(QString::fromStdString(r.ticket.name), DrawText(r.span.first), DrawText(r.span.last)) +
                       tr(" %n stand-in(s) left out.", nullptr, r.standIns.count));
    }
    for (int c = 0; c < categories_->rowCount(); ++c)
        categories_->setItem(c, 0, CountItem(QString::number(r.result.perCategory[static_cast<std::size_t>(c)])));
    const PrizeRules prizes(Row());
    // Draws are counted from 0 and shown from 1, so index 4 reads "draw 5". A line of 0 leaves the
    // line's number out.
    for (const DrawMatch& m : r.result.wins)
        won_->addItem(tr("%1  draw %2  %3").arg(DrawText(m.draw)).arg(m.draw + 1).arg(PrizeCategoryText(prizes.Name(m.prize))) +
                      (m.line > 0 ? tr(", line %1").arg(m.line) : QString()));
    // extrasName can be null, and the texts below then get an empty name.
    const QString extras = QString::fromLatin1(Row().extrasName ? Row().extrasName : "");
    for (const ExtraDrawMatch& e : r.extraWins)
        won_->addItem(tr("%1  draw %2  %3 draw %4, all %5 numbers").arg(DrawText(e.draw)).arg(e.draw + 1).arg(extras).arg(e.sequence).arg(Row().drawn) +
                      (e.line > 0 ? tr(", line %1").arg(e.line) : QString()));
    // Three cases: no extra draw was checked, some were checked without a best match, or there is
    // a best match to describe.
    if (r.extrasChecked == 0)
        extras_->setText(tr("%1 draws checked: none in the span.").arg(extras));
    else if (!r.extraBest)
        extras_->setText(tr("%1 draws checked: %n.", nullptr, r.extrasChecked).arg(extras));
    else
        extras_->setText(tr("%1 draws checked: %n; best match %2 of %3 on %4, draw %5.", nullptr, r.extrasChecked)
                             .arg(extras)
                             .arg(r.extraBest->matches)
                             .arg(Row().drawn)
                             .arg(DrawText(r.extraBest->draw))
                             .arg(r.extraBest->sequence));
    // With 6 matches of 7 and the bonus this reads "Best match: 6 of 7 + bonus on" and the date;
    // the space before the plus belongs to the inserted text.
    if (r.result.best)
        best_->setText(tr("Best match: %1 of %2%3 on %4")
                           .arg(r.result.best->matches)
                           .arg(Row().drawn)
                           .arg(r.result.best->bonus ? tr(" + bonus") : QString(), DrawText(r.result.best->draw)));
    else
        best_->setText(tr("Best match: none"));
}

// SavingOff is empty while saving works and otherwise holds the reason to show. The callers ask
// before they open a dialog.
bool TicketsWindow::CanSave() {
    if (state_.SavingOff.empty()) return true;
    dialogs_.Message(this, kTitle, Said(tr("The tickets cannot be saved: %1."), state_.SavingOff));
    return false;
}

void TicketsWindow::AddTicket() {
    if (!CanSave()) return;
    std::vector<SavedTicket> tickets;
    for (const TicketRecord& r : model_->Records()) tickets.push_back(r.ticket);
    // The empty old name marks a new ticket, which makes Save add instead of replace.
    OpenEditor({game_.name, FreeTicketName(tickets), {}, DefaultFirstDate(game_, IsoDateToday()), {}, {}}, {});
}

void TicketsWindow::EditTicket() {
    const int row = SelectedRow();
    // The row is tested first, so without a selection nothing happens and no message appears.
    if (row < 0 || !CanSave()) return;
    const SavedTicket& t = model_->Records()[static_cast<std::size_t>(row)].ticket;
    OpenEditor(t, t.name);
}

void TicketsWindow::OpenEditor(const SavedTicket& ticket, const std::string& oldName) {
    // Holds the other tickets' names: when B of A, B and C is changed, it gets A and C, so keeping
    // the name B does not clash with the ticket itself.
    std::vector<std::string> others;
    for (const TicketRecord& r : model_->Records())
        if (r.ticket.name != oldName) others.push_back(r.ticket.name);
    editor_ = new TicketEditDialog(game_, ticket, std::move(others), this);
    editor_->setAttribute(Qt::WA_DeleteOnClose);
    TicketEditDialog* editor = editor_;
    // The dialog outlasts this call, so oldName is captured as a copy; the string it refers to may
    // sit in the model, whose records Reload replaces. Deletion on close waits for the event loop,
    // so the editor still exists when accepted is emitted.
    connect(editor, &QDialog::accepted, this, [this, editor, oldName] { Save(editor->Ticket(), oldName); });
    editor->open();
}

void TicketsWindow::Save(const SavedTicket& ticket, const std::string& oldName) {
    // The free function needs its namespace, because the member AddTicket hides it.
    const TicketSave saved = oldName.empty() ? morvane::AddTicket(state_.HistoryFile, game_, ticket)
                                             : ReplaceTicket(state_.HistoryFile, game_, oldName, ticket);
    if (saved.status != TicketSave::Status::Saved) {
        dialogs_.Message(this, kTitle, Said(tr("The ticket was not saved: %1."), saved.problem));
        // Goes back to the ticket under its old name, since the new one was not written.
        Reload(oldName);
        return;
    }
    Reload(ticket.name);
}

void TicketsWindow::RemoveSelected() {
    const int row = SelectedRow();
    if (row < 0 || !CanSave()) return;
    // A copy, as Reload replaces the records it is read from.
    const std::string name = model_->Records()[static_cast<std::size_t>(row)].ticket.name;
    if (!dialogs_.Confirm(this, kTitle, Said(tr("Remove the ticket %1?"), Quoted(name)), tr("Remove").toStdString()))
        return;
    const TicketSave removed = RemoveTicket(state_.HistoryFile, game_, name);
    if (removed.status != TicketSave::Status::Saved)
        dialogs_.Message(this, kTitle, Said(tr("The ticket was not removed: %1."), removed.problem));
    // Runs after a failure too, so the table matches the file in either case.
    Reload({});
}

// Does nothing away from the main menu or for a game without tickets. The window keeps references
// to the game and the state, so both must outlive it; it deletes itself when closed, as open()
// returns at once.
void OpenMyTickets(ScreenHost& app, ScreenWindow&, int) {
    const TicketGame* game = TicketGameFor(app.state.history.gameId);
    if (app.state.ScreenState != Screen::MainMenu || game == nullptr) return;
    auto* window = new TicketsWindow(*game, app.state, app.dialogs, &app.Frame());
    window->setAttribute(Qt::WA_DeleteOnClose);
    AddTableCommands(*window, app.dialogs);
    window->open();
}

}  // namespace morvane
