#include "report/TicketCheck.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <span>

#include "history/IsoDates.h"
#include "report/ReportOptions.h"

namespace morvane {
namespace {

constexpr std::array<const char*, 8> kPrizeNames{
    "7/7 jackpot", "6/7 + bonus", "6/7", "5/7", "4/7", "3/7 + bonus", "3/7 free play", "no prize"};

// Where a draw's word keeps its bonus number; bits 1..47 hold its regular numbers.
constexpr int kBonusShift = 56;

DrawMatch Match(int draw, std::uint64_t word, std::uint64_t ticket) {
    const int matches = std::popcount(word & ticket);
    const bool bonus = ((ticket >> (word >> kBonusShift)) & 1) != 0;
    return {draw, matches, bonus, PrizeFor(matches, bonus)};
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The processor's popcnt instruction where it has one, the portable count elsewhere.
#define MORVANE_WITH_POPCNT [[gnu::target_clones("popcnt", "default")]]
#else
#define MORVANE_WITH_POPCNT
#endif

// Writes the winning draws of first..last to `winners`, which has room for
// every draw of the range, and returns how many there are. No branch depends
// on a draw, so none is mispredicted.
MORVANE_WITH_POPCNT int WinningDraws(const std::uint64_t* words, int first, int last, std::uint64_t ticket,
                                     int* winners) {
    int count = 0;
    for (int i = first; i <= last; ++i) {
        winners[count] = i;
        count += std::popcount(words[i] & ticket) >= kFewestWinningMatches;
    }
    return count;
}

// The best match among `draws`: most matches, the bonus breaking ties, the earliest.
template <class Draws>
DrawMatch BestMatch(const Draws& draws, const std::uint64_t* words, std::uint64_t ticket) {
    DrawMatch best{-1, -1, false, Prize::None};
    for (const int i : draws) {
        const DrawMatch m = Match(i, words[i], ticket);
        if (m.matches > best.matches || (m.matches == best.matches && m.bonus && !best.bonus)) best = m;
    }
    return best;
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

bool TicketLineReader::Line(std::string_view line, std::vector<Ticket>& tickets) {
    ++lines_;
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos || line[start] == '#') return true;
    std::string why;
    const std::optional<Ticket> t = ParseTicketLine(line, why);
    if (!t) {
        error_ = "line " + std::to_string(lines_) + ": " + why;
        return false;
    }
    tickets.push_back(*t);
    return true;
}

bool TicketLineReader::Feed(std::string_view piece, std::vector<Ticket>& tickets) {
    if (!error_.empty()) return false;
    for (std::size_t end; (end = piece.find('\n')) != std::string_view::npos; piece.remove_prefix(end + 1)) {
        if (partial_.empty()) {
            if (!Line(piece.substr(0, end), tickets)) return false;
            continue;
        }
        partial_.append(piece.substr(0, end));
        const std::string line = std::move(partial_);
        partial_.clear();
        if (line.size() > kLongestTicketLine) return TooLong();
        if (!Line(line, tickets)) return false;
    }
    partial_.append(piece);
    return partial_.size() <= kLongestTicketLine || TooLong();
}

bool TicketLineReader::Finish(std::vector<Ticket>& tickets) {
    if (!error_.empty()) return false;
    if (partial_.empty()) return true;
    const std::string line = std::move(partial_);
    partial_.clear();
    return Line(line, tickets);
}

bool TicketLineReader::TooLong() {
    error_ = "line " + std::to_string(lines_ + 1) + " is longer than a ticket can be";
    return false;
}

std::vector<Ticket> ParseTicketLines(std::string_view text, std::string& error) {
    TicketLineReader reader;
    std::vector<Ticket> tickets;
    if (reader.Feed(text, tickets) && reader.Finish(tickets)) return tickets;
    error = reader.Error();
    return {};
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

DrawMasks::DrawMasks(const DrawHistory& h, StandIns standIns) {
    words_.reserve(h.DrawArchive.size());
    for (std::size_t i = 0; i < h.DrawArchive.size(); ++i) {
        // Bit 0 of a word stands for no number: a skipped draw shares none with a ticket.
        if (standIns == StandIns::Skipped && i < h.Sources.size() && h.Sources[i] == Provenance::StandIn) {
            words_.push_back(0);
            continue;
        }
        const Draw& d = h.DrawArchive[i];
        std::uint64_t word = std::uint64_t{d[8]} << kBonusShift;
        for (int p = 1; p <= 7; ++p) word |= std::uint64_t{1} << d[p];
        words_.push_back(word);
    }
}

void DrawMasks::Check(const Ticket& ticket, const DrawRange& range, TicketResult& result) const {
    result.ticket = ticket;
    result.wins.clear();
    result.perCategory.fill(0);
    result.best.reset();
    if (range.Empty()) return;
    std::uint64_t mask = 0;
    for (int n : ticket) mask |= std::uint64_t{1} << n;
    thread_local std::vector<int> winners;
    winners.resize(static_cast<std::size_t>(range.last - range.first + 1));
    const int count = WinningDraws(words_.data(), range.first, range.last, mask, winners.data());
    for (int w = 0; w < count; ++w) {
        result.wins.push_back(Match(winners[w], words_[winners[w]], mask));
        ++result.perCategory[static_cast<int>(result.wins.back().prize)];
    }
    // A winning draw matches more than any other; without one, every draw is looked at.
    if (count > 0) {
        result.best = BestMatch(std::span(winners.data(), static_cast<std::size_t>(count)), words_.data(), mask);
    } else {
        std::iota(winners.begin(), winners.end(), range.first);
        result.best = BestMatch(winners, words_.data(), mask);
    }
}

TicketResult CheckTicket(const DrawHistory& h, const Ticket& ticket, int first, int last) {
    TicketResult r;
    DrawMasks(h).Check(ticket, {first, last}, r);
    return r;
}

}  // namespace morvane
