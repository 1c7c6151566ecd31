/*
 * Edits one saved ticket, keeping three views of its numbers in step: the text field, the number
 * grid and the list of lines. The data behind them is lines_, each line's text, with current_
 * picking the one the field shows. A grid click rewrites the field; a change of the field goes
 * through NumbersTyped into lines_ and on to TextChanged, which redoes the grid, the messages and
 * the Save button. The dates take part as well, since they decide the rule the numbers are checked
 * by.
 */
#include "player/TicketEditDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "history/IsoDates.h"
#include "player/SortedTable.h"
#include "player/TicketSpanText.h"

namespace morvane {

// The numbers' text is checked at each key: a key that no more typing could
// make a ticket of (a number too large, one number too many, a letter) is
// refused where it is typed.
class NumbersValidator : public QValidator {
public:
    NumbersValidator(NumberRule rule, QObject* parent) : QValidator(parent), rule_(std::move(rule)) {}
    // Stores the rule without checking the text already typed; TextChanged calls this first and
    // then judges the text itself.
    void SetRule(NumberRule rule) { rule_ = std::move(rule); }
    State validate(QString& text, int&) const override {
        switch (CheckTypedNumbers(text.toStdString(), rule_).state) {
        case TypedState::Invalid: return Invalid;
        case TypedState::Intermediate: return Intermediate;
        case TypedState::Acceptable: return Acceptable;
        }
        return Invalid;
    }

private:
    NumberRule rule_;
};

namespace {

// The grid's columns: ten numbers a row.
constexpr int kGridColumns = 10;

// The dates can move a ticket from one era to another while the dialog is open, so the grid is
// built for the largest: eras of 47 and 50 numbers give 50 buttons, and TextChanged disables those
// above the current rule.
int LargestOfGame(const TicketGame& game) {
    int largest = 0;
    for (const TicketEra& e : game.eras) largest = std::max(largest, e.shape.numbers);
    return largest;
}

std::string Text(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

}  // namespace

// `game` is kept by reference and has to outlive the dialog; today's date is taken once, here.
TicketEditDialog::TicketEditDialog(const TicketGame& game, const SavedTicket& ticket,
                                   std::vector<std::string> otherNames, QWidget* parent)
    : QDialog(parent), game_(game), otherNames_(std::move(otherNames)), today_(IsoDateToday()) {
    setWindowTitle(ticket.numbers.empty() ? tr("Add a ticket") : tr("Change a ticket"));
    name_ = new QLineEdit(QString::fromStdString(ticket.name), this);
    name_->setMaxLength(static_cast<int>(kLongestTicketName));
    // A ticket without lines is edited as one line made of its numbers, so lines_ starts with at
    // least one entry and a current_ of 0 is a valid index.
    if (ticket.lines.empty())
        lines_.push_back(NumbersText(ticket.numbers));
    else
        for (const std::vector<int>& line : ticket.lines) lines_.push_back(NumbersText(line));
    numbers_ = new QLineEdit(QString::fromStdString(lines_.front()), this);
    numbers_->setPlaceholderText(tr("for example 3 9 17 25 33 41 47"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lines"));
    for (int row = 0; row < static_cast<int>(lines_.size()); ++row) list_->addItem(LineItemText(row));
    // The row is chosen before currentRowChanged is connected: ChooseLine ends in TextChanged,
    // which uses widgets and a validator not made yet.
    list_->setCurrentRow(0);
    ShowFocus(*list_);
    list_->setMaximumHeight(list_->fontMetrics().height() * 5 + 2 * list_->frameWidth());
    addLine_ = new QPushButton(tr("Add a l&ine"), this);
    removeLine_ = new QPushButton(tr("Remo&ve the line"), this);
    for (QPushButton* b : {addLine_, removeLine_}) b->setAutoDefault(false);
    connect(addLine_, &QPushButton::clicked, this, &TicketEditDialog::AddLine);
    connect(removeLine_, &QPushButton::clicked, this, &TicketEditDialog::RemoveLine);
    connect(list_, &QListWidget::currentRowChanged, this, &TicketEditDialog::ChooseLine);
    span_ = new QLabel(this);
    span_->setWordWrap(true);
    from_ = new QLineEdit(QString::fromStdString(ticket.from), this);
    to_ = new QLineEdit(QString::fromStdString(ticket.to), this);
    to_->setPlaceholderText(tr("none: it plays on"));
    note_ = new QLineEdit(QString::fromStdString(ticket.note), this);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    for (auto [edit, name] : {std::pair{name_, "name"}, {numbers_, "numbers"}, {from_, "from"}, {to_, "to"}, {note_, "note"}})
        edit->setObjectName(QString::fromLatin1(name));
    validator_ = new NumbersValidator(Rule(), this);
    numbers_->setValidator(validator_);

    // A play of several lines (Lotto Max's three) is one ticket: the list
    // holds its lines, and the numbers field the one chosen.
    auto* lineButtons = new QHBoxLayout;
    lineButtons->addWidget(addLine_);
    lineButtons->addWidget(removeLine_);
    lineButtons->addStretch(1);
    auto* form = new QFormLayout;
    form->addRow(tr("&Numbers:"), numbers_);
    form->addRow(tr("&Lines:"), list_);
    form->addRow(QString(), lineButtons);
    form->addRow(tr("N&ame:"), name_);
    form->addRow(tr("&From (YYYY-MM-DD):"), from_);
    form->addRow(tr("&To (YYYY-MM-DD):"), to_);
    form->addRow(QString(), span_);
    form->addRow(tr("N&ote:"), note_);

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int n = 1; n <= LargestOfGame(game); ++n) {
        auto* button = new QPushButton(QString::number(n), this);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setAccessibleName(tr("Number %1").arg(n));
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
        // Number 23 lands in row 2, column 2, counted from 0: 22 / 10 and 22 % 10.
        grid->addWidget(button, (n - 1) / kGridColumns, (n - 1) % kGridColumns);
        connect(button, &QPushButton::toggled, this, [this, n](bool checked) { Clicked(n, checked); });
        grid_[n] = button;
    }

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("&Save"));
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &TicketEditDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &TicketEditDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("Or click the numbers:"), this));
    layout->addLayout(grid);
    layout->addWidget(status_);
    layout->addWidget(buttons_);

    connect(numbers_, &QLineEdit::textChanged, this, &TicketEditDialog::NumbersTyped);
    for (QLineEdit* edit : {name_, from_, to_, note_})
        connect(edit, &QLineEdit::textChanged, this, &TicketEditDialog::TextChanged);
    // The numbers come first, as in the form; the grid follows the fields.
    QWidget::setTabOrder(numbers_, list_);
    QWidget::setTabOrder(list_, addLine_);
    QWidget::setTabOrder(addLine_, removeLine_);
    QWidget::setTabOrder(removeLine_, name_);
    QWidget::setTabOrder(name_, from_);
    QWidget::setTabOrder(from_, to_);
    QWidget::setTabOrder(to_, note_);
    numbers_->setFocus();
    // No edit has fired a signal yet, so this first call sets up the grid, the messages and the
    // buttons.
    TextChanged();
}

TicketEditDialog::~TicketEditDialog() = default;

QPushButton* TicketEditDialog::NumberButton(int n) const {
    const auto it = grid_.find(n);
    return it == grid_.end() ? nullptr : it->second;
}

NumberRule TicketEditDialog::Rule() const { return NumberRuleFor(game_, Text(from_), Text(to_)); }

// A ticket of one line plays its numbers; one of several keeps its lines,
// its numbers being those its lines are made of.
SavedTicket TicketEditDialog::Ticket() const {
    SavedTicket t{game_.name, Text(name_), {}, Text(from_), Text(to_), Text(note_)};
    const NumberRule rule = Rule();
    for (const std::string& text : lines_) {
        std::vector<int> line = CheckTypedNumbers(text, rule).numbers;
        std::sort(line.begin(), line.end());
        t.numbers.insert(t.numbers.end(), line.begin(), line.end());
        t.lines.push_back(std::move(line));
    }
    std::sort(t.numbers.begin(), t.numbers.end());
    t.numbers.erase(std::unique(t.numbers.begin(), t.numbers.end()), t.numbers.end());
    if (t.lines.size() == 1) t.lines.clear();
    return t;
}

// Lines are checked first, then the name, then whatever TicketProblem finds in the whole ticket;
// the first finding is returned.
std::string TicketEditDialog::Problem() const {
    const NumberRule rule = Rule();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const TypedNumbers typed = CheckTypedNumbers(lines_[i], rule);
        if (typed.state == TypedState::Acceptable) continue;
        const std::string why = typed.hint.empty() ? rule.problem : typed.hint;
        if (lines_.size() == 1 || !rule.problem.empty()) return why;
        return tr("line %1: %2").arg(i + 1).arg(QString::fromStdString(why)).toStdString();
    }
    const SavedTicket t = Ticket();
    if (std::find(otherNames_.begin(), otherNames_.end(), t.name) != otherNames_.end())
        return tr("another ticket is named %1").arg(QString::fromStdString(Quoted(t.name))).toStdString();
    return TicketProblem(game_, t);
}

void TicketEditDialog::TextChanged() {
    const NumberRule rule = Rule();
    validator_->SetRule(rule);
    const std::vector<int> numbers = CheckTypedNumbers(numbers_->text().toStdString(), rule).numbers;
    // With a rule of 7 numbers, the seventh disables every button not chosen; chosen ones stay
    // enabled so that they can be clicked off. While the rule has a problem, only chosen ones are
    // enabled.
    const bool full = rule.problem.empty() && static_cast<int>(numbers.size()) >= rule.count;
    for (const auto& [n, button] : grid_) {
        const bool chosen = std::find(numbers.begin(), numbers.end(), n) != numbers.end();
        // Without the blocker setChecked would emit toggled, and Clicked would rewrite the field
        // while it is being typed in.
        const QSignalBlocker quiet(button);
        button->setChecked(chosen);
        button->setEnabled(chosen || (rule.problem.empty() && n <= rule.largest && !full));
    }
    const std::string problem = Problem();
    const int count = static_cast<int>(lines_.size());
    status_->setText(!problem.empty() ? QString::fromStdString(problem)
                     : count == 1     ? tr("Ready to save.")
                                      : tr("Ready to save: a ticket of %n lines.", nullptr, count));
    span_->setText(TicketSpanText(game_, Text(from_), Text(to_), today_));
    removeLine_->setEnabled(count > 1);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(problem.empty());
}

QString TicketEditDialog::LineItemText(int row) const {
    const std::string& text = lines_[static_cast<std::size_t>(row)];
    return tr("%1: %2").arg(row + 1).arg(text.empty() ? tr("(no numbers yet)") : QString::fromStdString(text));
}

void TicketEditDialog::NumbersTyped() {
    // current_ has to name the shown line before the field's text changes, or the text would land
    // in another line.
    lines_[static_cast<std::size_t>(current_)] = numbers_->text().toStdString();
    if (QListWidgetItem* item = list_->item(current_)) item->setText(LineItemText(current_));
    TextChanged();
}

void TicketEditDialog::ChooseLine(int row) {
    if (row < 0 || row >= static_cast<int>(lines_.size())) return;
    current_ = row;
    numbers_->setText(QString::fromStdString(lines_[static_cast<std::size_t>(row)]));
    // setText emits textChanged only when the text differs, so going between two empty lines would
    // skip the update without this call.
    TextChanged();
}

void TicketEditDialog::AddLine() {
    // The entry goes in before the list item: LineItemText reads it, and setCurrentRow leads to
    // ChooseLine, which ignores a row beyond lines_.
    lines_.emplace_back();
    list_->addItem(LineItemText(static_cast<int>(lines_.size()) - 1));
    list_->setCurrentRow(static_cast<int>(lines_.size()) - 1);
    numbers_->setFocus();
}

void TicketEditDialog::RemoveLine() {
    if (lines_.size() < 2) return;
    const int removed = current_;
    lines_.erase(lines_.begin() + removed);
    {
        // takeItem moves the current row by itself; unblocked, that would run ChooseLine while
        // current_ and the rows are out of step. It also hands over the item, hence the delete.
        // The rows after it are renumbered, 3 becoming 2.
        const QSignalBlocker quiet(list_);
        delete list_->takeItem(removed);
        for (int row = 0; row < list_->count(); ++row) list_->item(row)->setText(LineItemText(row));
    }
    // Removing the last of three lines gives min(2, 1) = 1, the new last line; elsewhere the
    // following line moves up into the place.
    current_ = std::min(removed, static_cast<int>(lines_.size()) - 1);
    list_->setCurrentRow(current_);
    // The list may already stand on this row and emit nothing, so the field is reloaded directly.
    ChooseLine(current_);
}

void TicketEditDialog::Clicked(int n, bool checked) {
    // Starts from the numbers in the field, so typed and clicked ones mix. Taking n out first
    // keeps a click from entering it twice: with 3 and 9 typed, clicking 5 gives 3, 5, 9 and
    // clicking it again 3, 9. The new text then reaches lines_ through NumbersTyped.
    std::vector<int> numbers = CheckTypedNumbers(numbers_->text().toStdString(), Rule()).numbers;
    numbers.erase(std::remove(numbers.begin(), numbers.end(), n), numbers.end());
    if (checked) numbers.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    numbers_->setText(QString::fromStdString(NumbersText(numbers)));
}

void TicketEditDialog::accept() {
    // Save is disabled while there is a problem, but accept() is public and can be called without
    // the button; returning leaves the dialog open.
    if (!Problem().empty()) return;
    QDialog::accept();
}

}  // namespace morvane
