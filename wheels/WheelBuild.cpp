#include "wheels/WheelBuild.h"

namespace morvane {

std::optional<BuiltWheel> BuildWheel(const WheelRequest& request, const SearchSettings& settings,
                                     const std::function<void(const SearchProgress&)>& progress,
                                     std::string& error) {
    BuiltWheel built{request, SearchWheel(request.shape, settings, progress), {}};
    built.proof = ProveWheel(request.shape, built.search.lines);
    if (!built.proof.Holds()) {
        error = "the wheel found fails its guarantee, a fault in the search: " +
                ProofProblem(request.shape, built.proof, built.search.lines, request.numbers);
        return std::nullopt;
    }
    return built;
}

}  // namespace morvane
