// Every stored draw with its date and where it came from.
#include "history/GameCalendar.h"
#include "report/AnalysisReports.h"
#include "report/ReportCells.h"

namespace morvane {

const char* ProvenanceName(Provenance p) {
    switch (p) {
    case Provenance::StandIn: return "stand-in";
    case Provenance::Published: return "published";
    case Provenance::Entered: return "entered";
    case Provenance::Imported: return "imported";
    }
    // Only a value outside the four cases gets here and gives an empty name.
    return "";
}

// A game with extra draws lists each after its main draw, with its sequence
// number and no bonus; the main draw's sequence is 0.
ReportTable HistoryTable(const DrawHistory& h, const ReportSettings&) {
    const Game& game = GameOf(h.gameId);
    const GameCalendar& calendar = GameCalendar::Of(game);
    ReportTable t{"history", {{"total_draws", h.TotalDraws}}, {}, "draws", {}, {}};
    if (game.HasExtras()) t.fields.push_back({std::string(game.extrasName) + "_draws", static_cast<int>(h.ExtraDraws.size())});
    t.columns = {{"draw"}, {"date"}};
    if (game.HasExtras()) t.columns.push_back({"sequence"});
    AddNumberColumns(t.columns, game.drawn);
    t.columns.insert(t.columns.end(), {Column{"bonus"}, Column{"source"}});
    const auto add = [&](int draw, int sequence, const Draw& d, bool bonus, Provenance source) {
        std::vector<Cell> row{draw + 1, calendar.IsoDate(draw)};  // the draw number of the results files
        if (game.HasExtras()) row.emplace_back(sequence);
        for (int p = 1; p <= game.drawn; ++p) row.emplace_back(static_cast<int>(d[p]));
        row.push_back(bonus ? Cell(static_cast<int>(d[game.drawn + 1])) : Cell());
        row.emplace_back(ProvenanceName(source));
        t.rows.push_back(std::move(row));
    };
    auto extra = h.ExtraDraws.begin();
    for (int i = 0; i < static_cast<int>(h.DrawArchive.size()); ++i) {
        add(i, 0, h.DrawArchive[i], true, h.Sources[i]);
        for (; extra != h.ExtraDraws.end() && extra->draw == i; ++extra)
            add(i, extra->sequence, extra->numbers, false, extra->source);
    }
    return t;
}

}  // namespace morvane
