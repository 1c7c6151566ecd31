#pragma once
// The player's window, in standard widgets beside the painted screens:
// "Is it chance?" sets the history against a fair draw, "Odds" gives the
// exact chance of each prize of a game. Resizable, and every control is
// reached by the keyboard; Escape closes it. It opens wide enough for every
// column of its tables, within the screen, and then as the user left it:
// its size, the share of the table and the chart, and the columns' widths. It follows the game the
// program shows: its title names it, and the Odds open on it.
#include <QCoreApplication>
#include <QWidget>

#include "history/Game.h"

class QTabWidget;

namespace morvane {

struct DrawHistory;
class ChanceView;
class OddsView;

enum class PlayerView { Chance, Odds };

class PlayerWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(PlayerWindow)

public:
    // `history` must outlive the window; it is read again whenever the
    // window becomes active, so that a draw saved meanwhile is counted.
    // `parent`, the program's window, takes it along when it closes.
    PlayerWindow(const DrawHistory& history, QWidget* parent);

    // Opens the window on `view`; a window not open before shows the odds
    // of the game the history holds.
    void Show(PlayerView view);
    // Takes up the game the history now holds, when it has changed: the
    // title names it, the odds are its own, and its draws are tested.
    void FollowGame();
    PlayerView Shown() const;
    // The size that shows every column of both tables whole; the window
    // opens at it, within the screen, when none is kept.
    QSize WholeTablesSize() const;
    ChanceView& Chance() const { return *chance_; }
    OddsView& Odds() const { return *odds_; }

protected:
    // The window closes with the window it belongs to.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Keeps the window's size, its split and its columns for the next time.
    void hideEvent(QHideEvent* event) override;

private:
    void ShowTitle();
    void RestoreLayout();

    const DrawHistory& history_;
    GameId game_;
    QTabWidget* tabs_;
    ChanceView* chance_;
    OddsView* odds_;
};

}  // namespace morvane
