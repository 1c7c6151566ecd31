#include "report/CheckFormats.h"

#include "history/IsoDates.h"

namespace morvane {
namespace {

std::string TicketText(const Ticket& t) {
    std::string text;
    for (int n : t) {
        if (!text.empty()) text += ' ';
        text += std::to_string(n);
    }
    return text;
}

std::string MatchText(const DrawMatch& m) {
    return std::to_string(m.matches) + " of 7" + (m.bonus ? " + bonus" : "");
}

Json MatchJson(const DrawMatch& m) {
    return Json::Object{{"date", IsoDateOfDraw(m.draw)},
                        {"matches", m.matches},
                        {"bonus", m.bonus},
                        {"category", m.prize == Prize::None ? Json() : Json(PrizeName(m.prize))}};
}

std::string RangeText(const DrawRange& range) {
    if (range.Empty()) return "no draws in the range";
    const int draws = range.last - range.first + 1;
    return std::to_string(draws) + (draws == 1 ? " draw, " : " draws, ") + IsoDateOfDraw(range.first) +
           " to " + IsoDateOfDraw(range.last);
}

}  // namespace

std::string CheckText(const std::vector<TicketResult>& results, const DrawRange& range) {
    std::string out;
    for (const TicketResult& r : results) {
        if (!out.empty()) out += '\n';
        out += "Ticket " + TicketText(r.ticket) + ": " + RangeText(range) + "\n";
        for (const DrawMatch& m : r.wins)
            out += "  " + IsoDateOfDraw(m.draw) + "  " + PrizeName(m.prize) + "  (" + MatchText(m) + ")\n";
        if (r.wins.empty()) out += "  no winning draw\n";
        out += "Wins per category:\n";
        for (int c = 0; c < kPrizeCategories; ++c) {
            std::string name = PrizeName(static_cast<Prize>(c));
            name.resize(15, ' ');
            out += "  " + name + std::to_string(r.perCategory[c]) + "\n";
        }
        if (r.best)
            out += "Best match: " + MatchText(*r.best) + " on " + IsoDateOfDraw(r.best->draw) + " (" +
                   PrizeName(r.best->prize) + ")\n";
        else
            out += "Best match: none\n";
    }
    return out;
}

Json CheckJson(const std::vector<TicketResult>& results, const DrawRange& range) {
    Json::Array tickets;
    for (const TicketResult& r : results) {
        Json::Array numbers, wins, summary;
        for (int n : r.ticket) numbers.emplace_back(n);
        for (const DrawMatch& m : r.wins) wins.push_back(MatchJson(m));
        for (int c = 0; c < kPrizeCategories; ++c)
            summary.emplace_back(Json::Object{{"category", PrizeName(static_cast<Prize>(c))},
                                              {"wins", r.perCategory[c]}});
        tickets.emplace_back(Json::Object{{"numbers", std::move(numbers)},
                                          {"wins", std::move(wins)},
                                          {"summary", std::move(summary)},
                                          {"best", r.best ? MatchJson(*r.best) : Json()}});
    }
    const bool empty = range.Empty();
    return Json::Object{{"from", empty ? Json() : Json(IsoDateOfDraw(range.first))},
                        {"to", empty ? Json() : Json(IsoDateOfDraw(range.last))},
                        {"draws", empty ? 0 : range.last - range.first + 1},
                        {"tickets", std::move(tickets)}};
}

}  // namespace morvane
