#include "report/TicketCheck.h"

#include <algorithm>
#include <array>
#include <bit>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "report/ReportOptions.h"

namespace morvane {
namespace {

constexpr const char* kNoPrize = "no prize";

// Where a draw's word keeps its bonus number; bits 1..50 hold its regular numbers.
constexpr int kBonusShift = 56;
static_assert(kMostNumbers < kBonusShift);

std::uint64_t TicketMask(const Ticket& ticket) {
    std::uint64_t mask = 0;
    for (int n : ticket)
        if (n != 0) mask |= std::uint64_t{1} << n;
    return mask;
}

// Whether the ticket holds the draw's bonus number.
inline bool HoldsBonus(std::uint64_t word, std::uint64_t ticket) { return ((ticket >> (word >> kBonusShift)) & 1) != 0; }

// A candidate draw as one word: its index above the count of its matches.
constexpr int kCountBits = 4;
static_assert(kMostDrawn < (1 << kCountBits));

// The check of one ticket against a run of draws, inlined into each of the
// two builds below, so that each counts with its own popcount.
struct DrawsCheck {
    const std::uint64_t* words;
    const std::uint8_t* eras;
    const PrizeRules& rules;

    // Each draw of first..last with at least `fewest` matches goes to
    // `candidates` with its count; no branch depends on a draw, so none is
    // mispredicted. Returns how many there are.
    [[gnu::always_inline]] int Candidates(int first, int last, std::uint64_t ticket, int fewest,
                                          std::uint32_t* candidates) const {
        int count = 0;
        for (int i = first; i <= last; ++i) {
            const int matches = std::popcount(words[i] & ticket);
            candidates[count] = static_cast<std::uint32_t>(i) << kCountBits | static_cast<std::uint32_t>(matches);
            count += matches >= fewest;
        }
        return count;
    }

    // The wins and the best match of draws first..last, into `result`.
    // `scan` is Candidates or one that gives the same.
    template <class Scan>
    [[gnu::always_inline]] void Run(int first, int last, std::uint64_t ticket, std::uint32_t* candidates,
                                    TicketResult& result, Scan scan) const {
        int count = scan(first, last, ticket, rules.FewestWinning(), candidates);
        // Without a draw of the fewest winning matches, the best is among all of them.
        if (count == 0) count = scan(first, last, ticket, 0, candidates);
        // Every candidate is written as a win, the next written over it when
        // it wins nothing: no branch depends on whether a draw wins.
        const std::size_t before = result.wins.size();
        result.wins.resize(before + static_cast<std::size_t>(count));
        DrawMatch* win = result.wins.data() + before;
        // Four tallies in turn, so that a count waits not on the one before it.
        std::array<std::array<int, static_cast<int>(Prize::None) + 1>, 4> perPrize{};
        int bestDraw = -1, bestKey = -1;  // the key: twice the matches, plus 1 with the bonus
        for (int c = 0; c < count; ++c) {
            const int draw = static_cast<int>(candidates[c] >> kCountBits);
            const int matches = static_cast<int>(candidates[c] & ((1u << kCountBits) - 1));
            const bool bonus = HoldsBonus(words[draw], ticket);
            const Prize prize = rules.For(eras[draw], matches, bonus);
            *win = DrawMatch{draw, matches, bonus, prize};
            win += prize != Prize::None;
            ++perPrize[static_cast<std::size_t>(c) & 3][static_cast<std::size_t>(prize)];
            // The earliest of the most matches, the bonus breaking ties.
            const int key = 2 * matches + (bonus ? 1 : 0);
            bestDraw = key > bestKey ? draw : bestDraw;
            bestKey = std::max(key, bestKey);
        }
        result.wins.resize(static_cast<std::size_t>(win - result.wins.data()));
        for (std::size_t p = 0; p < result.perCategory.size(); ++p)
            result.perCategory[p] += perPrize[0][p] + perPrize[1][p] + perPrize[2][p] + perPrize[3][p];
        DrawMatch best{bestDraw, bestKey / 2, (bestKey & 1) != 0, Prize::None};
        best.prize = rules.For(eras[best.draw], best.matches, best.bonus);
        // An earlier range's best stays on a tie.
        if (!result.best || best.matches > result.best->matches ||
            (best.matches == result.best->matches && best.bonus && !result.best->bonus))
            result.best = best;
    }

    // The extra draws first..last-1 that match the ticket whole, and the best of them.
    [[gnu::always_inline]] static void Extras(const std::uint64_t* extraWords, std::ptrdiff_t first,
                                              std::ptrdiff_t last, std::uint64_t ticket, int all,
                                              TicketResult& result) {
        for (auto i = first; i < last; ++i) {
            const ExtraMatch m{static_cast<int>(i), std::popcount(extraWords[i] & ticket)};
            if (m.matches == all) result.extraWins.push_back(m);
            if (!result.extraBest || m.matches > result.extraBest->matches) result.extraBest = m;
        }
    }
};

// Room after the candidates for a whole vector's store past the last.
constexpr std::size_t kCandidatesSlack = 8;

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MORVANE_POPCNT_BUILD 1
// The same code with the processor's popcnt instruction.
[[gnu::target("popcnt")]] void RunWithPopcnt(const DrawsCheck& check, int first, int last, std::uint64_t ticket,
                                              std::uint32_t* candidates, TicketResult& result) {
    check.Run(first, last, ticket, candidates, result,
              [&check](int f, int l, std::uint64_t t, int fewest, std::uint32_t* c) {
                  return check.Candidates(f, l, t, fewest, c);
              });
}

// Eight draws at a time with AVX-512's popcount of each 64-bit lane: the
// counts of the draws that match enough are packed to the front and
// stored whole, the next store starting after them.
[[gnu::target("avx512f,avx512vl,avx512vpopcntdq,popcnt")]] int CandidatesAvx512(const std::uint64_t* words,
                                                                              int first, int last,
                                                                              std::uint64_t ticket, int fewest,
                                                                              std::uint32_t* candidates) {
    const __m512i mask = _mm512_set1_epi64(static_cast<long long>(ticket));
    const __m256i least = _mm256_set1_epi32(fewest);
    const __m256i step = _mm256_set1_epi32(8 << kCountBits);
    __m256i index = _mm256_slli_epi32(_mm256_add_epi32(_mm256_set1_epi32(first), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)),
                                      kCountBits);
    int count = 0;
    int i = first;
    for (; i + 8 <= last + 1; i += 8) {
        const __m512i counts = _mm512_popcnt_epi64(_mm512_and_si512(_mm512_loadu_si512(words + i), mask));
        const __m256i narrow = _mm512_maskz_cvtepi64_epi32(0xFF, counts);  // masked: GCC 12 warns of the plain one
        const __mmask8 enough = _mm256_cmpge_epi32_mask(narrow, least);
        const __m256i packed = _mm256_maskz_compress_epi32(enough, _mm256_or_si256(index, narrow));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(candidates + count), packed);
        count += std::popcount(static_cast<unsigned>(enough));
        index = _mm256_add_epi32(index, step);
    }
    for (; i <= last; ++i) {
        const int matches = std::popcount(words[i] & ticket);
        candidates[count] = static_cast<std::uint32_t>(i) << kCountBits | static_cast<std::uint32_t>(matches);
        count += matches >= fewest;
    }
    return count;
}

[[gnu::target("avx512f,avx512vl,avx512vpopcntdq,popcnt")]] void RunWithAvx512(const DrawsCheck& check, int first,
                                                                            int last, std::uint64_t ticket,
                                                                            std::uint32_t* candidates,
                                                                            TicketResult& result) {
    check.Run(first, last, ticket, candidates, result,
              [&check](int f, int l, std::uint64_t t, int fewest, std::uint32_t* c) {
                  return CandidatesAvx512(check.words, f, l, t, fewest, c);
              });
}
[[gnu::target("popcnt")]] void ExtrasWithPopcnt(const std::uint64_t* extraWords, std::ptrdiff_t first,
                                                 std::ptrdiff_t last, std::uint64_t ticket, int all,
                                                 TicketResult& result) {
    DrawsCheck::Extras(extraWords, first, last, ticket, all, result);
}
#endif
// The portable count, for processors without the instruction.
void RunPortably(const DrawsCheck& check, int first, int last, std::uint64_t ticket, std::uint32_t* candidates,
                 TicketResult& result) {
    check.Run(first, last, ticket, candidates, result,
              [&check](int f, int l, std::uint64_t t, int fewest, std::uint32_t* c) {
                  return check.Candidates(f, l, t, fewest, c);
              });
}
void ExtrasPortably(const std::uint64_t* extraWords, std::ptrdiff_t first, std::ptrdiff_t last,
                    std::uint64_t ticket, int all, TicketResult& result) {
    DrawsCheck::Extras(extraWords, first, last, ticket, all, result);
}

}  // namespace

bool HardwarePopcount() {
#ifdef MORVANE_POPCNT_BUILD
    static const bool has = __builtin_cpu_supports("popcnt");
    return has;
#else
    return false;
#endif
}

bool VectorPopcount() {
#ifdef MORVANE_POPCNT_BUILD
    static const bool has = HardwarePopcount() && __builtin_cpu_supports("avx512f") &&
                            __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vpopcntdq");
    return has;
#else
    return false;
#endif
}

namespace {

// The count asked for where the processor has it, else the next below it.
Popcount Usable(Popcount asked) {
    if (asked == Popcount::Vector && !VectorPopcount()) asked = Popcount::Hardware;
    if (asked == Popcount::Hardware && !HardwarePopcount()) asked = Popcount::Portable;
    return asked;
}

}  // namespace

PrizeRules::PrizeRules(const Game& game) : game_(game), fewest_(game.drawn + 1) {
    for (const PrizeTableEra& era : game.prizeEras) {
        auto& byMatches = table_.emplace_back();
        for (int matches = 0; matches <= kMostDrawn; ++matches)
            for (int bonus = 0; bonus <= 1; ++bonus) {
                Prize prize = Prize::None;
                for (std::size_t c = 0; c < game.categories.size() && prize == Prize::None; ++c) {
                    const GameCategory& category = game.categories[c];
                    if ((era.categories >> c & 1) && category.matches == matches && (!category.bonus || bonus))
                        prize = static_cast<Prize>(c);
                }
                byMatches[matches][bonus] = prize;
                if (prize != Prize::None) fewest_ = std::min(fewest_, matches);
            }
    }
}

const char* PrizeRules::Name(Prize p) const {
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

Prize PrizeFor(const Game& game, int draw, int matches, bool bonus) {
    const auto era = static_cast<int>(GameCalendar::Of(game).PrizeEraIndexOf(draw));
    return RulesOf(game).For(era, matches, bonus);
}

namespace {

// The ticket of the first `held` of `words` words, of which `numbers` holds
// the first ones (at most kMostDrawn).
Checked<Ticket> TicketOfWords(const std::string_view* numbers, std::size_t words, const Game& game) {
    Ticket t{};
    const std::size_t count = std::min(static_cast<std::size_t>(game.drawn), t.size());
    if (words != count)
        return Checked<Ticket>::Refused(std::string("a ticket has ") + CountWord(game.drawn) + " numbers, not " +
                                        std::to_string(words));
    const int most = game.MostNumbers();
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<int> n = ParseNumber(numbers[i], most);
        if (!n)
            return Checked<Ticket>::Refused(std::string("'").append(numbers[i]).append("' is not a number from 1 to ") +
                                            std::to_string(most));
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

}  // namespace

Checked<Ticket> ParseTicket(const std::vector<std::string_view>& numbers, const Game& game) {
    return TicketOfWords(numbers.data(), numbers.size(), game);
}

Checked<Ticket> ParseTicketLine(std::string_view line, const Game& game) {
    // The first words are kept, the others only counted: a ticket has no more.
    std::array<std::string_view, kMostDrawn> words;
    std::size_t count = 0;
    std::size_t i = 0;
    auto separator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; };
    while (i < line.size()) {
        while (i < line.size() && separator(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !separator(line[i])) ++i;
        if (i == start) continue;
        if (count < words.size()) words[count] = line.substr(start, i - start);
        ++count;
    }
    return TicketOfWords(words.data(), count, game);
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

Checked<std::vector<Ticket>> ParseTicketLines(std::string_view text, const Game& game) {
    TicketLineReader reader(game);
    std::vector<Ticket> tickets;
    if (reader.Feed(text, tickets) && reader.Finish(tickets)) return tickets;
    return Checked<std::vector<Ticket>>::Refused(reader.Error());
}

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
    if (range.Empty()) range.last = range.first - 1;
    return range;
}

std::pair<int, int> ExtraDrawsOf(const DrawHistory& h, const DrawRange& range) {
    const auto& extras = h.ExtraDraws;
    const auto first = std::lower_bound(extras.begin(), extras.end(), range.first,
                                        [](const ExtraDraw& e, int draw) { return e.draw < draw; });
    const auto last = std::upper_bound(first, extras.end(), range.last,
                                       [](int draw, const ExtraDraw& e) { return draw < e.draw; });
    return {static_cast<int>(first - extras.begin()), static_cast<int>(last - extras.begin())};
}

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

DrawMasks::DrawMasks(const DrawHistory& h, StandIns standIns, Popcount popcount)
    : calendar_(GameCalendar::Of(h.gameId)),
      rules_(calendar_.game()),
      popcount_(Usable(popcount)) {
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
        result.leftOut += run.Draws();
        const auto first = std::lower_bound(extraDraws_.begin(), extraDraws_.end(), run.first);
        const auto last = std::upper_bound(first, extraDraws_.end(), run.last);
        result.extrasLeftOut += static_cast<int>(last - first);
    }
}

void DrawMasks::CheckDraws(std::uint64_t mask, const DrawRange& range, TicketResult& result) const {
    thread_local std::vector<std::uint32_t> candidates;
    candidates.resize(static_cast<std::size_t>(range.last - range.first + 1) + kCandidatesSlack);
    const DrawsCheck check{words_.data(), eras_.data(), rules_};
#ifdef MORVANE_POPCNT_BUILD
    if (popcount_ == Popcount::Vector) {
        RunWithAvx512(check, range.first, range.last, mask, candidates.data(), result);
        return;
    }
    if (popcount_ == Popcount::Hardware) {
        RunWithPopcnt(check, range.first, range.last, mask, candidates.data(), result);
        return;
    }
#endif
    RunPortably(check, range.first, range.last, mask, candidates.data(), result);
}

void DrawMasks::CheckExtras(std::uint64_t ticket, const DrawRange& range, TicketResult& result) const {
    const auto first = std::lower_bound(extraDraws_.begin(), extraDraws_.end(), range.first) - extraDraws_.begin();
    const auto last = std::upper_bound(extraDraws_.begin(), extraDraws_.end(), range.last) - extraDraws_.begin();
    const int all = rules_.game().drawn;
#ifdef MORVANE_POPCNT_BUILD
    if (popcount_ != Popcount::Portable) {
        ExtrasWithPopcnt(extraWords_.data(), first, last, ticket, all, result);
        return;
    }
#endif
    ExtrasPortably(extraWords_.data(), first, last, ticket, all, result);
}


TicketResult CheckTicket(const DrawHistory& h, const Ticket& ticket, int first, int last) {
    TicketResult r;
    DrawMasks(h).Check(ticket, {first, last}, r);
    return r;
}

}  // namespace morvane
