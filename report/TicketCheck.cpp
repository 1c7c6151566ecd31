#include "report/TicketCheck.h"

#include <algorithm>
#include <array>

#include "history/IsoDates.h"
#include "report/ReportOptions.h"

namespace morvane {
namespace {

constexpr std::array<const char*, 8> kPrizeNames{
    "7/7 jackpot", "6/7 + bonus", "6/7", "5/7", "4/7", "3/7 + bonus", "3/7 free play", "no prize"};

bool Better(const DrawMatch& a, const DrawMatch& b) {
    return a.matches != b.matches ? a.matches > b.matches : a.bonus && !b.bonus;
}

}  // namespace

const char* PrizeName(Prize p) { return kPrizeNames[static_cast<int>(p)]; }

Prize PrizeFor(int matches, bool bonus) {
    switch (matches) {
    case 7: return Prize::Jackpot;
    case 6: return bonus ? Prize::SixAndBonus : Prize::Six;
    case 5: return Prize::Five;
    case 4: return Prize::Four;
    case 3: return bonus ? Prize::ThreeAndBonus : Prize::Three;
    default: return Prize::None;
    }
}

std::optional<Ticket> ParseTicket(const std::vector<std::string_view>& numbers, std::string& error) {
    if (numbers.size() != 7) {
        error = "a ticket has seven numbers, not " + std::to_string(numbers.size());
        return std::nullopt;
    }
    Ticket t{};
    for (std::size_t i = 0; i < 7; ++i) {
        const std::optional<int> n = ParseNumber(numbers[i], kLottoSuper7.numbers);
        if (!n) {
            error = std::string("'").append(numbers[i]).append("' is not a number from 1 to 47");
            return std::nullopt;
        }
        if (std::find(t.begin(), t.begin() + i, *n) != t.begin() + i) {
            error = std::to_string(*n) + " stands twice; the seven numbers must differ";
            return std::nullopt;
        }
        t[i] = *n;
    }
    std::sort(t.begin(), t.end());
    return t;
}

std::optional<Ticket> ParseTicketLine(std::string_view line, std::string& error) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    auto separator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; };
    while (i < line.size()) {
        while (i < line.size() && separator(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !separator(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return ParseTicket(words, error);
}

std::vector<Ticket> ParseTicketLines(std::string_view text, std::string& error) {
    std::vector<Ticket> tickets;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++number;
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string_view::npos || line[start] == '#') continue;
        std::string why;
        const std::optional<Ticket> t = ParseTicketLine(line, why);
        if (!t) {
            error = "line " + std::to_string(number) + ": " + why;
            return {};
        }
        tickets.push_back(*t);
    }
    return tickets;
}

TicketResult CheckTicket(const DrawHistory& h, const Ticket& ticket, int first, int last) {
    TicketResult r;
    r.ticket = ticket;
    auto holds = [&ticket](int n) { return std::find(ticket.begin(), ticket.end(), n) != ticket.end(); };
    for (int i = first; i <= last; ++i) {
        const Draw& d = h.DrawArchive[i];
        DrawMatch m{i, 0, holds(d[8]), Prize::None};
        for (int p = 1; p <= 7; ++p)
            if (holds(d[p])) ++m.matches;
        m.prize = PrizeFor(m.matches, m.bonus);
        if (m.prize != Prize::None) {
            r.wins.push_back(m);
            ++r.perCategory[static_cast<int>(m.prize)];
        }
        if (!r.best || Better(m, *r.best)) r.best = m;
    }
    return r;
}

DrawRange DrawsBetween(const DrawHistory& h, const std::optional<std::string>& from,
                       const std::optional<std::string>& to, std::string& error) {
    DrawRange range{0, h.TotalDraws - 1};
    std::optional<IsoDay> start, end;
    if (from && !(start = ReadIsoDate(*from))) {
        error = "--from takes a date as YYYY-MM-DD, not '" + *from + "'";
        return {};
    }
    if (to && !(end = ReadIsoDate(*to))) {
        error = "--to takes a date as YYYY-MM-DD, not '" + *to + "'";
        return {};
    }
    if (start && end && end->daysSinceFirstDraw < start->daysSinceFirstDraw) {
        error = "--from " + *from + " lies after --to " + *to;
        return {};
    }
    while (start && range.first <= range.last && 7 * range.first < start->daysSinceFirstDraw) ++range.first;
    while (end && range.last >= range.first && end->daysSinceFirstDraw < 7 * range.last) --range.last;
    return range;
}

}  // namespace morvane
