/*
 * Searches, proves the lines found and times both together; the result is returned only when the
 * proof holds, otherwise it is empty and `error` is set.
 */
#include "wheels/WheelBuild.h"

#include <chrono>

namespace morvane {

std::optional<BuiltWheel> BuildWheel(const WheelRequest& request, const SearchSettings& settings,
                                     const std::function<void(const SearchProgress&)>& progress,
                                     std::string& error) {
    const auto begin = std::chrono::steady_clock::now();
    // The proof starts empty and is filled next, as it needs the lines stored here.
    BuiltWheel built{request, SearchWheel(request.shape, settings, progress), {}};
    built.proof = ProveWheel(request.shape, built.search.lines);
    built.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (!built.proof.Holds()) {
        error = "the wheel found fails its guarantee, a fault in the search: " +
                ProofProblem(request.shape, built.proof, built.search.lines, request.numbers);
        return std::nullopt;
    }
    return built;
}

}  // namespace morvane
