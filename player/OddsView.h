#pragma once
// "Odds": the exact chance of each prize category of a game's era, for one
// line and for a play (its wins on average, and, when a play is several
// lines, the chance that it wins), in a sortable table; a chooser for the
// game and one for its era.
#include <QCoreApplication>
#include <QWidget>
#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QStandardItemModel;
class QTableView;

namespace morvane {

class OddsView : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(OddsView)

public:
    explicit OddsView(QWidget* parent = nullptr);

    // Chooses the game called `name` ("max"), in its latest era; an unknown
    // name leaves the choice as it is.
    void ShowGame(std::string_view name);

    QComboBox* GameBox() const { return game_; }
    QComboBox* EraBox() const { return era_; }
    QTableView* Table() const { return table_; }
    QStandardItemModel* Model() const { return model_; }
    QLabel* Summary() const { return summary_; }

private:
    static QString OddsText(const std::string& odds);
    static QString CategoryText(const std::string& category);
    void ListEras();
    void ShowOdds();

    QComboBox* game_;
    QComboBox* era_;
    QLabel* summary_;
    QStandardItemModel* model_;
    QTableView* table_;
};

}  // namespace morvane
