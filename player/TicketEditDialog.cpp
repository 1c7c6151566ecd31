#include "player/TicketEditDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>

namespace morvane {

// The numbers' text is checked at each key: a key that no more typing could
// make a ticket of (a number too large, one number too many, a letter) is
// refused where it is typed.
class NumbersValidator : public QValidator {
public:
    NumbersValidator(NumberRule rule, QObject* parent) : QValidator(parent), rule_(std::move(rule)) {}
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

int LargestOfGame(const TicketGame& game) {
    int largest = 0;
    for (const TicketEra& e : game.eras) largest = std::max(largest, e.shape.numbers);
    return largest;
}

std::string Text(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

}  // namespace

TicketEditDialog::TicketEditDialog(const TicketGame& game, const SavedTicket& ticket,
                                   std::vector<std::string> otherNames, QWidget* parent)
    : QDialog(parent), game_(game), otherNames_(std::move(otherNames)) {
    setWindowTitle(ticket.numbers.empty() ? tr("Add a ticket") : tr("Change a ticket"));
    name_ = new QLineEdit(QString::fromStdString(ticket.name), this);
    name_->setMaxLength(static_cast<int>(kLongestTicketName));
    numbers_ = new QLineEdit(QString::fromStdString(NumbersText(ticket.numbers)), this);
    numbers_->setPlaceholderText(tr("for example 3 9 17 25 33 41 47"));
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

    auto* form = new QFormLayout;
    form->addRow(tr("&Numbers:"), numbers_);
    form->addRow(tr("N&ame:"), name_);
    form->addRow(tr("&From (YYYY-MM-DD):"), from_);
    form->addRow(tr("&To (YYYY-MM-DD):"), to_);
    form->addRow(tr("N&ote:"), note_);

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int n = 1; n <= LargestOfGame(game); ++n) {
        auto* button = new QPushButton(QString::number(n), this);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setAccessibleName(tr("Number %1").arg(n));
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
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

    for (QLineEdit* edit : {numbers_, name_, from_, to_, note_})
        connect(edit, &QLineEdit::textChanged, this, &TicketEditDialog::TextChanged);
    // The numbers come first, as in the form; the grid follows the fields.
    QWidget::setTabOrder(numbers_, name_);
    QWidget::setTabOrder(name_, from_);
    QWidget::setTabOrder(from_, to_);
    QWidget::setTabOrder(to_, note_);
    numbers_->setFocus();
    TextChanged();
}

TicketEditDialog::~TicketEditDialog() = default;

QPushButton* TicketEditDialog::NumberButton(int n) const {
    const auto it = grid_.find(n);
    return it == grid_.end() ? nullptr : it->second;
}

NumberRule TicketEditDialog::Rule() const { return NumberRuleFor(game_, Text(from_), Text(to_)); }

SavedTicket TicketEditDialog::Ticket() const {
    SavedTicket t{game_.name, Text(name_), {}, Text(from_), Text(to_), Text(note_)};
    t.numbers = CheckTypedNumbers(numbers_->text().toStdString(), Rule()).numbers;
    std::sort(t.numbers.begin(), t.numbers.end());
    return t;
}

std::string TicketEditDialog::Problem() const {
    const NumberRule rule = Rule();
    const TypedNumbers typed = CheckTypedNumbers(numbers_->text().toStdString(), rule);
    if (typed.state != TypedState::Acceptable) return typed.hint.empty() ? rule.problem : typed.hint;
    const SavedTicket t = Ticket();
    if (std::find(otherNames_.begin(), otherNames_.end(), t.name) != otherNames_.end())
        return tr("another ticket is named %1").arg(QString::fromStdString(Quoted(t.name))).toStdString();
    return TicketProblem(game_, t);
}

void TicketEditDialog::TextChanged() {
    const NumberRule rule = Rule();
    validator_->SetRule(rule);
    const std::vector<int> numbers = CheckTypedNumbers(numbers_->text().toStdString(), rule).numbers;
    const bool full = rule.problem.empty() && static_cast<int>(numbers.size()) >= rule.count;
    for (const auto& [n, button] : grid_) {
        const bool chosen = std::find(numbers.begin(), numbers.end(), n) != numbers.end();
        const QSignalBlocker quiet(button);
        button->setChecked(chosen);
        button->setEnabled(chosen || (rule.problem.empty() && n <= rule.largest && !full));
    }
    const std::string problem = Problem();
    status_->setText(problem.empty() ? tr("Ready to save.") : QString::fromStdString(problem));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(problem.empty());
}

void TicketEditDialog::Clicked(int n, bool checked) {
    std::vector<int> numbers = CheckTypedNumbers(numbers_->text().toStdString(), Rule()).numbers;
    numbers.erase(std::remove(numbers.begin(), numbers.end(), n), numbers.end());
    if (checked) numbers.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    numbers_->setText(QString::fromStdString(NumbersText(numbers)));
}

void TicketEditDialog::accept() {
    if (!Problem().empty()) return;
    QDialog::accept();
}

}  // namespace morvane
