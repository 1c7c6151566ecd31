#pragma once
// "My tickets": the saved tickets of the game in a table, added, changed and
// removed in a dialog, with the record of the one selected: its wins per
// category, its best match and the draws it won, stand-ins left out.
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <string>

#include "history/TicketRules.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class QTableWidget;

namespace morvane {

class DialogHost;
class ScreenHost;
class ScreenWindow;
class TicketEditDialog;
class TicketTableModel;
struct SavedTicket;
struct SharedState;

class TicketsWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TicketsWindow)

public:
    // The tickets of `game`, kept in the history file of `state`, which shows that game.
    TicketsWindow(const TicketGame& game, SharedState& state, DialogHost& dialogs, QWidget* parent);

    // Open the add or change dialog, which saves when it is accepted.
    void AddTicket();
    void EditTicket();
    // Removes the selected ticket once the user confirms.
    void RemoveSelected();

    QTableView* Table() const { return table_; }
    TicketTableModel* Model() const { return model_; }
    // The add or change dialog while it is open.
    TicketEditDialog* Editor() const;
    QTableWidget* Categories() const { return categories_; }
    QListWidget* WonDraws() const { return won_; }
    QLabel* BestMatch() const { return best_; }
    // The extra draws (MAXMILLIONS) the selected ticket was checked on; shown for a game that has them.
    QLabel* ExtraDraws() const { return extras_; }

protected:
    // Keeps the window's size for the next time it opens.
    void hideEvent(QHideEvent* event) override;

private:
    // Reads the tickets from the file again and selects the one named `select`.
    void Reload(const std::string& select);
    void ShowRecord();
    int SelectedRow() const;
    // The game's row of the games' table, and the date of its draw `draw`.
    const Game& Row() const;
    QString DrawText(int draw) const;
    void OpenEditor(const SavedTicket& ticket, const std::string& oldName);
    void Save(const SavedTicket& ticket, const std::string& oldName);
    // Whether tickets can be written now; tells the user why not.
    bool CanSave();

    SharedState& state_;
    DialogHost& dialogs_;
    const TicketGame& game_;
    TicketTableModel* model_;
    QTableView* table_;
    QPushButton* edit_;
    QPushButton* remove_;
    QLabel* span_;
    QTableWidget* categories_;
    QListWidget* won_;
    QLabel* best_;
    QLabel* extras_;
    QPointer<TicketEditDialog> editor_;
};

// The main menu's "My tickets": on the game the main menu shows.
void OpenMyTickets(ScreenHost& app, ScreenWindow& window, int command);

}  // namespace morvane
