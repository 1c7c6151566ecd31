/*
 * Reads tickets from text and checks them against a game's draws by bit arithmetic. Text passes
 * from TicketLineReader through ParseTicketLine to ParseTicket, which yields an ascending ticket.
 * DrawMasks packs the history into one word a draw when it is built; Check turns a ticket into a
 * mask of the same layout, splits the range by era if it must, and has CheckDraws and CheckExtras
 * add to one result. PrizeRules gives the category for a draw's prize era, and its fewest winning
 * matches serve as the filter for candidate draws.
 */
#include "report/TicketCheck.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <span>

#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "report/ReportOptions.h"

namespace morvane {
namespace {

constexpr const char* kNoPrize = "no prize";

// Where a draw's word keeps its bonus number; bits 1..50 hold its regular numbers.
constexpr int kBonusShift = 56;
// A regular number of 56 or more would set a bit inside the bonus byte and spoil both the bonus
// and the match count.
static_assert(kMostNumbers < kBonusShift);

// The ticket mask has no bits in the bonus byte, so the intersection counts regular numbers alone.
// Ticket 3, 10, 12 against a draw of 3, 10, 20 with bonus 12 gives 2 matches, and shifting the
// mask right by 12 finds the bonus. The prize stays None here because it depends on the draw's
// era; the caller fills it in.
DrawMatch Match(int draw, std::uint64_t word, std::uint64_t ticket) {
    const int matches = std::popcount(word & ticket);
    const bool bonus = ((ticket >> (word >> kBonusShift)) & 1) != 0;
    return {draw, matches, bonus, Prize::None};
}

// The zeros that fill up a shorter ticket are left out, so bit 0 is never set. Skipped draws rely
// on this: their word is 0, which reads as bonus number 0.
std::uint64_t TicketMask(const Ticket& ticket) {
    std::uint64_t mask = 0;
    for (int n : ticket)
        if (n != 0) mask |= std::uint64_t{1} << n;
    return mask;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The processor's popcnt instruction where it has one, the portable count elsewhere.
#define MORVANE_WITH_POPCNT [[gnu::target_clones("popcnt", "default")]]
#else
#define MORVANE_WITH_POPCNT
#endif

// Writes the draws of first..last that match at least `fewest` numbers to
// `winners`, which has room for every draw of the range, and returns how
// many there are. No branch depends on a draw, so none is mispredicted.
MORVANE_WITH_POPCNT int WinningDraws(const std::uint64_t* words, int first, int last, std::uint64_t ticket,
                                     int fewest, int* winners) {
    int count = 0;
    for (int i = first; i <= last; ++i) {
        // The index is written before the test and kept only if the count moves on. For draws 10
        // to 12 where 11 alone matches enough, slot 0 takes 10, then 11; slot 1 takes 12, which
        // lies past the returned count of 1. Entries from the count onward mean nothing.
        winners[count] = i;
        count += std::popcount(words[i] & ticket) >= fewest;
    }
    return count;
}

// The best match among `draws`: most matches, the bonus breaking ties, the earliest.
template <class Draws>
DrawMatch BestMatch(const Draws& draws, const std::uint64_t* words, std::uint64_t ticket) {
    // Starting at -1 matches lets the first draw replace it even with no number in common. Only an
    // empty list returns draw -1.
    DrawMatch best{-1, -1, false, Prize::None};
    for (const int i : draws) {
        const DrawMatch m = Match(i, words[i], ticket);
        if (m.matches > best.matches || (m.matches == best.matches && m.bonus && !best.bonus)) best = m;
    }
    return best;
}

}  // namespace

// Fills a table for each prize era so that a lookup needs no search. The categories stand best
// first and the first that fits is taken: in Lotto Super 7, where the era has both, 3 matches with
// the bonus give ThreeAndBonus and 3 without it give Three. A category that doesn't name the bonus
// accepts a ticket either way. `fewest_` starts one above the numbers drawn, a count no ticket
// reaches, and drops to the lowest that wins in any era.
PrizeRules::PrizeRules(const Game& game) : game_(game), fewest_(game.drawn + 1) {
    for (const PrizeTableEra& era : game.prizeEras) {
        auto& byMatches = table_.emplace_back();
        for (int matches = 0; matches <= kMostDrawn; ++matches)
            for (int bonus = 0; bonus <= 1; ++bonus) {
                Prize prize = Prize::None;
                for (std::size_t c = 0; c < game.categories.size() && prize == Prize::None; ++c) {
                    const GameCategory& category = game.categories[c];
                    // Bit c of the era's mask tells whether category c was in force.
                    if ((era.categories >> c & 1) && category.matches == matches && (!category.bonus || bonus))
                        prize = static_cast<Prize>(c);
                }
                byMatches[matches][bonus] = prize;
                if (prize != Prize::None) fewest_ = std::min(fewest_, matches);
            }
    }
}

const char* PrizeRules::Name(Prize p) const {
    // None is 31 and not an index into the categories, so it has to be caught before the lookup.
    return p == Prize::None ? kNoPrize : game_.categories[static_cast<std::size_t>(p)].name;
}

// Prize's values are Lotto Super 7's categories, those of its saved tickets.
const char* PrizeName(Prize p) {
    static const PrizeRules rules(GameOf(GameId::Super7));
    return rules.Name(p);
}

Prize PrizeFor(int matches, bool bonus) {
    static const PrizeRules rules(GameOf(GameId::Super7));
    return rules.For(0, matches, bonus);
}

namespace {

// The rules of all games are built once, on first use, and then shared. The lookup depends on
// Games() listing the games in the order of their ids.
const PrizeRules& RulesOf(const Game& game) {
    static const std::vector<PrizeRules> rules = [] {
        std::vector<PrizeRules> all;
        for (const Game& g : Games()) all.emplace_back(g);
        return all;
    }();
    return rules[static_cast<std::size_t>(game.id)];
}

}  // namespace

const char* PrizeName(const Game& game, Prize p) { return RulesOf(game).Name(p); }

// The era used here is that of the prize table, which is separate from the eras of the number
// range that RangeRunsOf goes through.
Prize PrizeFor(const Game& game, int draw, int matches, bool bonus) {
    const auto era = static_cast<int>(GameCalendar::Of(game).PrizeEraIndexOf(draw));
    return RulesOf(game).For(era, matches, bonus);
}

// Refuses at the first thing wrong: the count, then for each entry in turn its range and whether
// it repeats. Entries past the game's numbers stay 0 and are kept out of the sort, which would
// otherwise bring them to the front.
Checked<Ticket> ParseTicket(const std::vector<std::string_view>& numbers, const Game& game) {
    Ticket t{};
    const std::size_t count = std::min(static_cast<std::size_t>(game.drawn), t.size());
    if (numbers.size() != count)
        return Checked<Ticket>::Refused(std::string("a ticket has ") + CountWord(game.drawn) + " numbers, not " +
                                        std::to_string(numbers.size()));
    const int most = game.MostNumbers();
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<int> n = ParseNumber(numbers[i], most);
        if (!n)
            return Checked<Ticket>::Refused(std::string("'").append(numbers[i]).append("' is not a number from 1 to ") +
                                            std::to_string(most));
        // Only the entries already filled are searched.
        if (std::find(t.begin(), t.begin() + i, *n) != t.begin() + i)
            return Checked<Ticket>::Refused(std::to_string(*n) + " stands twice; the " + CountWord(game.drawn) +
                                            " numbers must differ");
        t[i] = *n;
    }
    // A handful of numbers, put in order one by one.
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && t[j - 1] > t[j]; --j) std::swap(t[j - 1], t[j]);
    return t;
}

Checked<Ticket> ParseTicketLine(std::string_view line, const Game& game) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    // Runs of separators count as one, so "1,,2" and "1, 2" read alike. The carriage return is
    // among them so that lines ending in CR LF parse too.
    auto separator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; };
    while (i < line.size()) {
        while (i < line.size() && separator(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !separator(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return ParseTicket(words, game);
}

bool TicketLineReader::Line(std::string_view line, std::vector<Ticket>& tickets) {
    ++lines_;
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos || line[start] == '#') return true;
    const Checked<Ticket> t = ParseTicketLine(line, game_);
    if (!t) {
        error_ = "line " + std::to_string(lines_) + ": " + t.error();
        return false;
    }
    tickets.push_back(*t);
    return true;
}

// Once a line has failed, every later call returns false with the first error kept. Tickets read
// before the bad line stay in `tickets`. With nothing held over, a line is read straight from the
// piece without a copy.
bool TicketLineReader::Feed(std::string_view piece, std::vector<Ticket>& tickets) {
    if (!error_.empty()) return false;
    for (std::size_t end = piece.find('\n'); end != std::string_view::npos;
         piece.remove_prefix(end + 1), end = piece.find('\n')) {
        if (partial_.empty()) {
            if (!Line(piece.substr(0, end), tickets)) return false;
            continue;
        }
        partial_.append(piece.substr(0, end));
        const std::string line = std::move(partial_);
        // A moved-from string has no promised content, so it is cleared before it takes the next
        // part.
        partial_.clear();
        if (line.size() > kLongestTicketLine) return TooLong();
        if (!Line(line, tickets)) return false;
    }
    partial_.append(piece);
    // The unfinished line is measured at once, so input without a line break is refused as soon as
    // the held part passes the limit, not at its end.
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
    // The line has not been through Line yet, so the counter is still one behind.
    error_ = "line " + std::to_string(lines_ + 1) + " is longer than a ticket can be";
    return false;
}

Checked<std::vector<Ticket>> ParseTicketLines(std::string_view text, const Game& game) {
    TicketLineReader reader(game);
    std::vector<Ticket> tickets;
    if (reader.Feed(text, tickets) && reader.Finish(tickets)) return tickets;
    return Checked<std::vector<Ticket>>::Refused(reader.Error());
}

// Both dates are turned into draw indexes through the count of draws up to a day. If 40 draws lie
// before the first day, the range starts at index 40; if 50 lie up to the last day, it ends at 49.
// The result is also held within the stored draws.
Checked<DrawRange> DrawsBetween(const DrawHistory& h, const std::optional<std::string>& from,
                                const std::optional<std::string>& to) {
    const GameCalendar& calendar = GameCalendar::Of(h.gameId);
    DrawRange range{0, h.TotalDraws - 1};
    std::optional<int> start, end;
    if (from && !(start = ReadDayNumber(*from)))
        return Checked<DrawRange>::Refused("--from takes a date as YYYY-MM-DD, not '" + *from + "'");
    if (to && !(end = ReadDayNumber(*to)))
        return Checked<DrawRange>::Refused("--to takes a date as YYYY-MM-DD, not '" + *to + "'");
    if (start && end && *end < *start) return Checked<DrawRange>::Refused("--from " + *from + " lies after --to " + *to);
    // The draws before the first day, and those up to the last.
    if (start) range.first = std::max(range.first, calendar.DrawsUpTo(*start - 1));
    if (end) range.last = std::min(range.last, calendar.DrawsUpTo(*end) - 1);
    // Every empty range is brought to the same form, so that last - first + 1 gives 0 and not a
    // negative count.
    if (range.Empty()) range.last = range.first - 1;
    return range;
}

// Needs the extra draws sorted by their main draw, several of which may share one. With extras on
// draws 5, 5 and 8, the range 5..7 gives {0, 2}. The second search starts where the first ended,
// so an empty range gives two equal indexes.
std::pair<int, int> ExtraDrawsOf(const DrawHistory& h, const DrawRange& range) {
    const auto& extras = h.ExtraDraws;
    const auto first = std::lower_bound(extras.begin(), extras.end(), range.first,
                                        [](const ExtraDraw& e, int draw) { return e.draw < draw; });
    const auto last = std::upper_bound(first, extras.end(), range.last,
                                       [](int draw, const ExtraDraw& e) { return draw < e.draw; });
    return {static_cast<int>(first - extras.begin()), static_cast<int>(last - extras.begin())};
}

// Cuts the range at each era's first draw. With eras starting at draws 0 and 100, the range
// 90..120 becomes 90..99 and 100..120; the last era is bounded by the range alone.
std::vector<RangeRun> RangeRunsOf(const GameCalendar& calendar, const DrawRange& range) {
    const Game& game = calendar.game();
    std::vector<RangeRun> runs;
    for (std::size_t e = 0; e < game.eras.size() && !range.Empty(); ++e) {
        const int first = std::max(range.first, calendar.FirstDrawOfEra(e));
        const int last = e + 1 < game.eras.size() ? std::min(range.last, calendar.FirstDrawOfEra(e + 1) - 1) : range.last;
        if (first <= last) runs.push_back({first, last, game.eras[e].numbers});
    }
    return runs;
}

int TopNumber(const Ticket& ticket) { return *std::max_element(ticket.begin(), ticket.end()); }

// Copies what the checks need, so the history is not read again afterwards. `words_` and `eras_`
// share the draw's index, which is why a skipped draw still gets an entry in both. The extra draws
// keep the history's order, since their index is what an ExtraMatch reports.
DrawMasks::DrawMasks(const DrawHistory& h, StandIns standIns)
    : calendar_(GameCalendar::Of(h.gameId)), rules_(calendar_.game()) {
    const Game& game = rules_.game();
    const GameCalendar& calendar = calendar_;
    fewestNumbers_ = game.eras.front().numbers;
    for (const GameEra& era : game.eras) fewestNumbers_ = std::min(fewestNumbers_, era.numbers);
    words_.reserve(h.DrawArchive.size());
    eras_.reserve(h.DrawArchive.size());
    for (std::size_t i = 0; i < h.DrawArchive.size(); ++i) {
        eras_.push_back(static_cast<std::uint8_t>(calendar.PrizeEraIndexOf(static_cast<int>(i))));
        // Bit 0 of a word stands for no number: a skipped draw shares none with a ticket.
        if (standIns == StandIns::Skipped && i < h.Sources.size() && h.Sources[i] == Provenance::StandIn) {
            words_.push_back(0);
            continue;
        }
        const Draw& d = h.DrawArchive[i];
        // Entries 1 to `drawn` of a draw are its regular numbers, and the one after them is the
        // bonus.
        std::uint64_t word = std::uint64_t{d[game.drawn + 1]} << kBonusShift;
        for (int p = 1; p <= game.drawn; ++p) word |= std::uint64_t{1} << d[p];
        words_.push_back(word);
    }
    for (const ExtraDraw& e : h.ExtraDraws) {
        std::uint64_t word = 0;
        for (int p = 1; p <= game.drawn; ++p) word |= std::uint64_t{1} << e.numbers[p];
        extraWords_.push_back(word);
        extraDraws_.push_back(e.draw);
    }
}

// Clears the whole result first, because CheckDraws and CheckExtras only add to it and may run
// once for each era. An empty range leaves it cleared, with no best match. The range must lie
// within the stored draws.
void DrawMasks::Check(const Ticket& ticket, const DrawRange& range, TicketResult& result) const {
    result.ticket = ticket;
    result.leftOut = 0;
    result.extrasLeftOut = 0;
    result.wins.clear();
    result.perCategory.fill(0);
    result.best.reset();
    result.extraWins.clear();
    result.extraBest.reset();
    if (range.Empty()) return;
    const std::uint64_t mask = TicketMask(ticket);
    const int top = TopNumber(ticket);
    // A ticket within the narrowest era could be played on every draw, so one pass covers the
    // range without splitting it.
    if (top <= fewestNumbers_) {
        CheckDraws(mask, range, result);
        if (!extraWords_.empty()) CheckExtras(mask, range, result);
        return;
    }
    // A ticket holding a number that an era did not draw is checked on the other eras alone.
    for (const RangeRun& run : RangeRunsOf(calendar_, range)) {
        const DrawRange draws{run.first, run.last};
        if (top <= run.numbers) {
            CheckDraws(mask, draws, result);
            if (!extraWords_.empty()) CheckExtras(mask, draws, result);
            continue;
        }
        // Say an era drew from 47 numbers and the ticket holds 49: that era's draws and extra
        // draws are only counted as left out, and add no win or best match.
        result.leftOut += run.Draws();
        const auto first = std::lower_bound(extraDraws_.begin(), extraDraws_.end(), run.first);
        const auto last = std::upper_bound(first, extraDraws_.end(), run.last);
        result.extrasLeftOut += static_cast<int>(last - first);
    }
}

void DrawMasks::CheckDraws(std::uint64_t mask, const DrawRange& range, TicketResult& result) const {
    // The buffer is kept between calls to save allocations, and each thread has its own, so that
    // checks running side by side do not share it.
    thread_local std::vector<int> winners;
    winners.resize(static_cast<std::size_t>(range.last - range.first + 1));
    const int count = WinningDraws(words_.data(), range.first, range.last, mask, rules_.FewestWinning(), winners.data());
    for (int w = 0; w < count; ++w) {
        DrawMatch m = Match(winners[w], words_[winners[w]], mask);
        m.prize = rules_.For(eras_[static_cast<std::size_t>(m.draw)], m.matches, m.bonus);
        // Enough matches for some category may still win nothing: the era may lack that category,
        // or it may need the bonus.
        if (m.prize == Prize::None) continue;
        result.wins.push_back(m);
        ++result.perCategory[static_cast<int>(m.prize)];
    }
    // A draw of the fewest winning matches or more matches more than any
    // other; without one, every draw is looked at.
    DrawMatch best;
    if (count > 0) {
        best = BestMatch(std::span(winners.data(), static_cast<std::size_t>(count)), words_.data(), mask);
    } else {
        // Refilling the buffer with the whole range is possible because it was sized for every
        // draw.
        std::iota(winners.begin(), winners.end(), range.first);
        best = BestMatch(winners, words_.data(), mask);
    }
    best.prize = rules_.For(eras_[static_cast<std::size_t>(best.draw)], best.matches, best.bonus);
    // An earlier range's best stays on a tie.
    if (!result.best || best.matches > result.best->matches ||
        (best.matches == result.best->matches && best.bonus && !result.best->bonus))
        result.best = best;
}

// Extra draws have no bonus and a single way to win, all the numbers. The strict comparison keeps
// the earliest of equal matches, also across several calls for one ticket.
void DrawMasks::CheckExtras(std::uint64_t ticket, const DrawRange& range, TicketResult& result) const {
    const auto first = std::lower_bound(extraDraws_.begin(), extraDraws_.end(), range.first) - extraDraws_.begin();
    const auto last = std::upper_bound(extraDraws_.begin(), extraDraws_.end(), range.last) - extraDraws_.begin();
    const int all = rules_.game().drawn;
    for (auto i = first; i < last; ++i) {
        const ExtraMatch m{static_cast<int>(i), std::popcount(extraWords_[static_cast<std::size_t>(i)] & ticket)};
        if (m.matches == all) result.extraWins.push_back(m);
        if (!result.extraBest || m.matches > result.extraBest->matches) result.extraBest = m;
    }
}

TicketResult CheckTicket(const DrawHistory& h, const Ticket& ticket, int first, int last) {
    TicketResult r;
    DrawMasks(h).Check(ticket, {first, last}, r);
    return r;
}

}  // namespace morvane
