#pragma once
// Adding or changing a saved ticket: its numbers typed (digits and
// separators) or clicked on a grid of the game's numbers, checked as they
// are typed, and its name, dates and note.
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

    QLineEdit* NumbersEdit() const { return numbers_; }
    QLabel* Status() const { return status_; }
    QPushButton* NumberButton(int n) const;

    void accept() override;

private:
    NumberRule Rule() const;
    void TextChanged();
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
    QDialogButtonBox* buttons_;
    NumbersValidator* validator_;
    std::map<int, QPushButton*> grid_;
};

}  // namespace morvane
