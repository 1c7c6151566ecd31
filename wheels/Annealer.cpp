#include "wheels/Annealer.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace morvane {
namespace {

// The lines that share the most places with `set`. Most of a move's time
// goes here, so it uses the processor's popcount where there is one.
__attribute__((target_clones("popcnt", "default"))) void LinesSharingMost(const Lines& lines, Line set,
                                                                         std::vector<std::uint32_t>& found) {
    int most = -1;
    found.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int shared = std::popcount(lines[i] & set);
        if (shared > most) {
            most = shared;
            found.clear();
        }
        if (shared == most) found.push_back(static_cast<std::uint32_t>(i));
    }
}

}  // namespace

AnnealSchedule ChainSchedule(int chain) {
    constexpr double kColdest = 0.1, kWarmest = 0.4, kGolden = 0.6180339887498949;
    // Chain 0 in the middle; each next one where the spread is thinnest.
    const double x = 0.5 + chain * kGolden;
    AnnealSchedule schedule;
    schedule.base = kColdest * std::pow(kWarmest / kColdest, x - std::floor(x));
    return schedule;
}

// A move counts the sets that hold one of its two places and meet the rest
// of the line in matches - 1 places, and counts them again when it is taken.
std::uint64_t Annealer::MovesBetweenAsking(const WheelShape& shape) {
    const double touched = static_cast<double>(Binomial(shape.lineSize - 1, shape.matches - 1) *
                                               Binomial(shape.numbers - shape.lineSize - 1, shape.drawn - shape.matches));
    return static_cast<std::uint64_t>(std::clamp(kWorkBetweenAsking / (3 * std::max(touched, 1.0)), 1.0, 256.0));
}

Annealer::Annealer(const Coverage& wheel, std::uint64_t seed, AnnealSchedule schedule)
    : coverage_(wheel),
      random_(seed),
      schedule_(schedule),
      temperature_(schedule.base),
      movesBetweenAsking_(MovesBetweenAsking(wheel.Shape())) {
    smallest_ = coverage_.CurrentLines();
    DropLine();
}

bool Annealer::StartBelow(const Lines& lines, const std::function<bool()>& stop) {
    if (!coverage_.Reset(lines, stop)) return false;
    smallest_ = coverage_.CurrentLines();
    DropLine();
    return true;
}

bool Annealer::KeepAndLower(std::size_t floor) {
    smallest_ = coverage_.CurrentLines();
    if (smallest_.size() <= floor) return true;
    DropLine();
    return false;
}

std::uint64_t Annealer::Below(std::uint64_t n) {
    return ((random_() >> 32) * n) >> 32;  // n is far below 2^32
}

double Annealer::Chance() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

int Annealer::RandomPlace(Line set) {
    for (std::uint64_t skip = Below(static_cast<std::uint64_t>(std::popcount(set))); skip > 0; --skip)
        set &= set - 1;
    return std::countr_zero(set);
}

// The line that uncovers the fewest sets, of all lines or, in a large wheel,
// of some taken by chance; one of the fewest by chance.
void Annealer::DropLine() {
    const std::size_t lines = coverage_.CurrentLines().size();
    const bool all = lines <= kDropCandidates;
    std::size_t fewest = SIZE_MAX;
    candidates_.clear();
    for (std::size_t n = 0; n < (all ? lines : kDropCandidates); ++n) {
        const std::size_t i = all ? n : Below(lines);
        const std::size_t lost = coverage_.MetOnlyBy(i);
        if (lost < fewest) {
            fewest = lost;
            candidates_.clear();
        }
        if (lost == fewest) candidates_.push_back(static_cast<std::uint32_t>(i));
    }
    coverage_.Remove(candidates_[Below(candidates_.size())]);
    temperature_ = schedule_.heat * schedule_.base;
    stageMoves_ = 0;
}

void Annealer::Move() {
    const Line set = coverage_.Uncovered(Below(coverage_.UncoveredCount()));
    const Lines& lines = coverage_.CurrentLines();
    LinesSharingMost(lines, set, candidates_);
    const std::size_t line = candidates_[Below(candidates_.size())];
    const int out = RandomPlace(lines[line] & ~set);
    const int in = RandomPlace(set & ~lines[line]);
    const int change = coverage_.SwapChange(line, out, in);
    if (change <= 0 || Chance() < std::exp(-change / temperature_)) coverage_.Swap(line, out, in);
    Cool();
}

void Annealer::Cool() {
    if (temperature_ <= schedule_.base) return;
    const double stage = schedule_.movesPerLine * static_cast<double>(coverage_.CurrentLines().size());
    if (static_cast<double>(++stageMoves_) < stage) return;
    stageMoves_ = 0;
    temperature_ = std::max(schedule_.base, temperature_ * schedule_.cooling);
}

}  // namespace morvane
