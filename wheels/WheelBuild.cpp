/*
 * Takes a request through search and proof in turn, under one clock, and lets the wheel out only
 * if the proof holds.
 */
#include "wheels/WheelBuild.h"

#include <chrono>

namespace morvane {

Checked<BuiltWheel> BuildWheel(const WheelRequest& request, const SearchSettings& settings,
                               const std::function<void(const SearchProgress&)>& progress) {
    const auto begin = std::chrono::steady_clock::now();
    // The proof starts empty since it needs the lines this search returns; it is filled in next.
    BuiltWheel built{request, SearchWheel(request.shape, settings, progress), {}};
    built.proof = ProveWheel(request.shape, built.search.lines);
    built.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (!built.proof.Holds())
        return Checked<BuiltWheel>::Refused("the wheel found fails its guarantee, a fault in the search: " +
                                            ProofProblem(request.shape, built.proof, built.search.lines, request.numbers));
    return built;
}

}  // namespace morvane
