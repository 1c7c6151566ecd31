// Every stored draw with its date and where it came from.
#include "history/IsoDates.h"
#include "report/ReportTables.h"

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

ReportTable HistoryTable(const DrawHistory& h, const ReportSettings&) {
    ReportTable t{"history", {{"total_draws", h.TotalDraws}}, {}, "draws", {}, {}};
    t.columns = {{"draw"}, {"date"}, {"n1"}, {"n2"}, {"n3"}, {"n4"}, {"n5"}, {"n6"}, {"n7"}, {"bonus"}, {"source"}};
    for (int i = 0; i < static_cast<int>(h.DrawArchive.size()); ++i) {
        const Draw& d = h.DrawArchive[i];
        std::vector<Cell> row{i + 1, IsoDateOfDraw(i)};  // the draw number of the results files
        // Positions 1 to 8 of the draw fill n1 to n7 and bonus, so this range and the column list
        // must change together.
        for (int p = 1; p <= 8; ++p) row.emplace_back(static_cast<int>(d[p]));
        // Sources may be shorter than the archive; a draw past its end gets an empty text instead
        // of a read out of range.
        row.emplace_back(i < static_cast<int>(h.Sources.size()) ? ProvenanceName(h.Sources[i]) : "");
        t.rows.push_back(std::move(row));
    }
    return t;
}

}  // namespace morvane
