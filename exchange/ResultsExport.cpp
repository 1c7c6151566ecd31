#include "exchange/ResultsExport.h"

#include "history/IsoDates.h"

namespace morvane {

std::string ExportResults(const DrawHistory& history) {
    std::string text =
        "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\",\"NUMBER DRAWN 2\","
        "\"NUMBER DRAWN 3\",\"NUMBER DRAWN 4\",\"NUMBER DRAWN 5\",\"NUMBER DRAWN 6\",\"NUMBER DRAWN 7\","
        "\"BONUS NUMBER\"\n";
    const auto quoted = [&text](std::string_view field) {
        text += '"';
        text += field;
        text += '"';
    };
    for (std::size_t i = 0; i < history.DrawArchive.size(); ++i) {
        const int index = static_cast<int>(i);
        quoted(kExportedProduct);
        text += ',';
        quoted(std::to_string(index + 1));
        text += ",\"0\",";
        quoted(IsoDateOfDraw(index));
        for (int p = 1; p <= 8; ++p) {
            text += ',';
            quoted(std::to_string(history.DrawArchive[i][p]));
        }
        text += '\n';
    }
    return text;
}

}  // namespace morvane
