#pragma once
// Adding or changing a saved ticket: its lines, each typed (digits and
// separators) or clicked on a grid of the game's numbers and checked as it
// is typed, its name, dates and note, and the draws its dates cover.
#include <QCoreApplication>
#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "history/SavedTicket.h"
#include "history/TicketRules.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace morvane {

class NumbersValidator;

class TicketEditDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TicketEditDialog)

public:
    // `ticket` is the ticket to change, or a new one's defaults; `otherNames`
    // the names of the game's other tickets, which this one may not take.
    TicketEditDialog(const TicketGame& game, const SavedTicket& ticket, std::vector<std::string> otherNames,
                     QWidget* parent);
    ~TicketEditDialog() override;

    // The ticket as entered; valid once the dialog is accepted.
    SavedTicket Ticket() const;

    // The numbers of the line chosen in the list of lines.
    QLineEdit* NumbersEdit() const { return numbers_; }
    QListWidget* Lines() const { return list_; }
    QPushButton* AddLineButton() const { return addLine_; }
    QPushButton* RemoveLineButton() const { return removeLine_; }
    QLabel* Status() const { return status_; }
    // "It plays the draws from Tuesday 2027-01-05: the next draw, ...".
    QLabel* Span() const { return span_; }
    QPushButton* NumberButton(int n) const;

    // A new empty line, chosen; the chosen line removed (a ticket keeps one).
    void AddLine();
    void RemoveLine();

    void accept() override;

private:
    NumberRule Rule() const;
    void TextChanged();
    void NumbersTyped();
    void ChooseLine(int row);
    // The line's item in the list: "2: 3 9 17 25 33 41 47".
    QString LineItemText(int row) const;
    void Clicked(int n, bool checked);
    // The first thing that keeps the ticket from being saved, empty when nothing does.
    std::string Problem() const;

    const TicketGame& game_;
    std::vector<std::string> otherNames_;
    QLineEdit* name_;
    QLineEdit* numbers_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* note_;
    QLabel* status_;
    QLabel* span_;
    QListWidget* list_;
    QPushButton* addLine_;
    QPushButton* removeLine_;
    QDialogButtonBox* buttons_;
    std::vector<std::string> lines_;  // each line's numbers as typed
    int current_ = 0;                 // the line NumbersEdit() shows
    std::string today_;
    NumbersValidator* validator_;
    std::map<int, QPushButton*> grid_;
};

}  // namespace morvane
