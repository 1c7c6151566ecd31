#pragma once
// One chain of simulated annealing on a wheel: with a fixed number of lines
// it lowers the number of drawn sets no line meets well enough, and once that
// is none it keeps the wheel, drops a line and goes on. A move takes an
// uncovered set, a line that meets it in the most places, and swaps one of
// the line's other places for one of the set's, so that the line meets the
// set in one place more (Nurmela and Östergård's neighbourhood).
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "wheels/Coverage.h"

namespace morvane {

struct AnnealSchedule {
    double base = 0.2;        // the temperature a chain cools to, and stays at
    double heat = 2;          // after a line is dropped it starts from heat * base
    double cooling = 0.99;    // the temperature's factor after each stage
    double movesPerLine = 1;  // a stage's moves, for each line of the wheel
};

// Chain i's schedule: the bases of the chains spread over 0.1..0.4, as the
// temperature that suits a wheel depends on its shape and size.
AnnealSchedule ChainSchedule(int chain);

enum class RunEnd { MovesDone, AtFloor, Stopped };

class Annealer {
public:
    // Starts one line below `wheel`, which meets every set.
    Annealer(const Coverage& wheel, std::uint64_t seed, AnnealSchedule schedule = {});

    // The smallest wheel this chain has met every set with.
    const Lines& Smallest() const { return smallest_; }
    // Takes over `lines`, which meet every set, one line below them; false
    // when `stop()` cut that short, and the chain must take them over again
    // before it runs.
    bool StartBelow(const Lines& lines, const std::function<bool()>& stop = {});

    // Moves until `moves` are made, a wheel of `floor` lines meets every set,
    // or `stop()` (asked every so many moves) says so.
    template <class Stop>
    RunEnd Run(std::uint64_t moves, std::size_t floor, Stop&& stop) {
        for (std::uint64_t done = 0; done < moves; ++done) {
            bool dropped = false;
            for (; coverage_.UncoveredCount() == 0; dropped = true)
                if (KeepAndLower(floor)) return RunEnd::AtFloor;
            if ((dropped || done % movesBetweenAsking_ == 0) && stop()) return RunEnd::Stopped;
            Move();
        }
        while (coverage_.UncoveredCount() == 0)
            if (KeepAndLower(floor)) return RunEnd::AtFloor;
        return RunEnd::MovesDone;
    }

private:
    // `stop()` is asked after about this many set counts' work, at most
    // every 256 moves: on a shape where a move touches many sets, every move.
    static constexpr double kWorkBetweenAsking = 32768;
    static std::uint64_t MovesBetweenAsking(const WheelShape& shape);
    // The lines weighed for dropping: all of a small wheel, so many of a large one.
    static constexpr std::size_t kDropCandidates = 64;
    // Keeps the wheel, which meets every set: true when it is down to
    // `floor` lines, else drops a line whose loss uncovers few sets.
    bool KeepAndLower(std::size_t floor);
    void DropLine();
    void Move();
    void Cool();
    std::uint64_t Below(std::uint64_t n);
    double Chance();  // in [0, 1)
    int RandomPlace(Line set);

    Coverage coverage_;
    Lines smallest_;
    std::mt19937_64 random_;
    AnnealSchedule schedule_;
    double temperature_;
    std::uint64_t stageMoves_ = 0;
    std::uint64_t movesBetweenAsking_;
    std::vector<std::uint32_t> candidates_;
};

}  // namespace morvane
