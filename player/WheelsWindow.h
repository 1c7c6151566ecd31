#pragma once
// "Wheels": numbers picked on a grid, a guarantee "T if M", the search run
// on its own thread with a progress bar and Cancel, the proven lines shown
// with their size and bound, and kept as one ticket in My tickets.
#include <QCoreApplication>
#include <QDialog>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "wheels/WheelBuild.h"

class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace morvane {

class DialogHost;
class ScreenHost;
class ScreenWindow;
struct SharedState;
struct WheelGame;

class WheelsWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(WheelsWindow)

public:
    // Wheels of `game`, saved as tickets in the history file of `state`, which shows that game.
    WheelsWindow(const WheelGame& game, SharedState& state, DialogHost& dialogs, QWidget* parent);
    ~WheelsWindow() override;

    // Starts the search for the picked numbers and guarantee; false, with the
    // reason shown, when they make no wheel.
    bool Run();
    // Asks the search to stop; it ends within a few moves.
    void Cancel();
    // Asks for a name and keeps the wheel shown as a ticket.
    void Save();
    bool Running() const { return worker_.joinable(); }

    QPushButton* NumberButton(int number) const { return numbers_[static_cast<std::size_t>(number - 1)]; }
    QSpinBox* Matches() const { return matches_; }
    QSpinBox* Drawn() const { return drawn_; }
    QDoubleSpinBox* Seconds() const { return seconds_; }
    QPushButton* RunButton() const { return run_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* SaveButton() const { return save_; }
    QProgressBar* Progress() const { return progress_; }
    QTableWidget* LinesTable() const { return lines_; }
    QLabel* Status() const { return status_; }
    // The wheel shown, proven; nothing before a search ends.
    const std::optional<BuiltWheel>& Wheel() const { return wheel_; }

protected:
    // Keeps the window's size for the next time it opens.
    void hideEvent(QHideEvent* event) override;

private:
    std::vector<int> Picked() const;
    void ShowPicked();
    void ShowProgress(const SearchProgress& p, double allowed);
    void Finished(const std::shared_ptr<std::optional<BuiltWheel>>& built, const std::string& error, bool cancelled);
    void ShowWheel();
    void Join();

    SharedState& state_;
    DialogHost& dialogs_;
    const WheelGame& game_;
    std::vector<QPushButton*> numbers_;
    QLabel* picked_;
    QSpinBox* matches_;
    QSpinBox* drawn_;
    QDoubleSpinBox* seconds_;
    QPushButton* run_;
    QPushButton* cancel_;
    QPushButton* save_;
    QProgressBar* progress_;
    QTableWidget* lines_;
    QLabel* size_;
    QLabel* status_;
    std::optional<BuiltWheel> wheel_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

// The main menu's "Wheels": on the game the main menu shows.
void OpenWheels(ScreenHost& app, ScreenWindow& window, int command);

}  // namespace morvane
