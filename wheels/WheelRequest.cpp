/*
 * Turns typed options into a checked wheel request and search settings, or into a refusal that
 * says what is wrong. The games' table is narrowed once to the games that keep tickets, and the
 * chosen one sets the limits for what follows. The numbers are read first, as their count is part
 * of the shape; the guarantee completes it, and the lower bound then turns away shapes that need
 * too many lines.
 */
#include "wheels/WheelRequest.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "history/Game.h"
#include "wheels/LowerBound.h"

namespace morvane {
namespace {

// In seconds: one day.
constexpr double kLongestSearch = 86400;
// Past this many lines a wheel is no longer something to play, and its
// search would take more memory than a desktop has to spare.
constexpr std::uint64_t kMostLines = 100000;
constexpr long long kHighestSeed = 0xFFFFFFFFLL;

// Takes the text only when the number fills it: in "12x" the parse ends before the x, and a
// leading space or "+" fails at once, so callers trim where spaces are allowed.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

Checked<std::vector<int>> ParseNumbers(const WheelGame& game, std::string_view text) {
    std::vector<int> numbers;
    const std::string range = " from 1 to " + std::to_string(game.highest);
    // Runs while start is at most the size, so that a trailing comma still gives a last, empty
    // word, which is refused: "3,5," has size 4 and reaches start 4. Without one, start ends one
    // past the size.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view word = Trimmed(text.substr(start, comma - start));
        const std::optional<int> n = Parse<int>(word);
        if (!n || *n < 1 || *n > game.highest)
            return Checked<std::vector<int>>::Refused(std::string("'").append(word).append("' is not a number") +
                                                      range);
        if (std::find(numbers.begin(), numbers.end(), *n) != numbers.end())
            return Checked<std::vector<int>>::Refused(std::to_string(*n) + " is given twice; the numbers must differ");
        numbers.push_back(*n);
        start = comma + 1;
    }
    // Places follow this order, so NumbersOf lists a line's numbers ascending however they were
    // typed.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

Checked<std::vector<int>> CountedNumbers(std::string_view text) {
    const std::optional<int> count = Parse<int>(text);
    if (!count || *count < 1)
        return Checked<std::vector<int>>::Refused(std::string("--count takes how many numbers, not '").append(text) +
                                                  "'");
    std::vector<int> numbers(static_cast<std::size_t>(*count));
    for (int i = 0; i < *count; ++i) numbers[i] = i + 1;
    return numbers;
}

Checked<WheelShape> ReadGuarantee(const WheelGame& game, std::string_view text, WheelShape shape) {
    const std::size_t slash = text.find('/');
    // Without a slash, substr takes the whole text and the one number serves twice: "3" is 3 if 3,
    // "3/4" is 3 if 4. "3/" leaves an empty second part, which Parse refuses.
    const std::optional<int> matches = Parse<int>(text.substr(0, slash));
    const std::optional<int> drawn = slash == std::string_view::npos ? matches : Parse<int>(text.substr(slash + 1));
    const std::string quoted = std::string("the guarantee '").append(text).append("'");
    if (!matches || !drawn)
        return Checked<WheelShape>::Refused(
            quoted + " is not T or T/M: T matches in some line whenever M drawn numbers are among yours");
    // Together with the two checks after it, this leaves 2 <= matches <= drawn <= lineSize.
    if (*matches < 2) return Checked<WheelShape>::Refused(quoted + " promises fewer than 2 matches");
    if (*drawn > game.lineSize)
        return Checked<WheelShape>::Refused(quoted + " counts " + std::to_string(*drawn) +
                                            " drawn numbers; a draw has " + std::to_string(game.lineSize));
    if (*matches > *drawn)
        return Checked<WheelShape>::Refused(quoted + " promises more matches than drawn numbers");
    shape.matches = *matches;
    shape.drawn = *drawn;
    return shape;
}

}  // namespace

// A wheel is saved as a ticket: the games of the games' table that keep
// tickets, in its order, lines of as many numbers as a draw holds from the
// widest range of the game.
std::span<const WheelGame> WheelGames() {
    // Built on the first call and unchanged from then on, so spans of it and the pointers
    // FindWheelGame returns stay good for the rest of the run.
    static const std::vector<WheelGame> games = [] {
        std::vector<WheelGame> wheeled;
        for (const Game& g : Games())
            if (g.keepsTickets) wheeled.push_back({g.name, g.drawn, g.MostNumbers(), g.id});
        return wheeled;
    }();
    return games;
}

// A wheel over just lineSize numbers would be a single line, so at least one more is asked for:
// lines of 10 need 11 numbers.
int FewestWheelNumbers(const WheelGame& game) { return std::max(kFewestWheelNumbers, game.lineSize + 1); }

int MostWheelNumbers(const WheelGame& game) { return std::min(kMostWheelNumbers, game.highest); }

const WheelGame* FindWheelGame(std::string_view name) {
    for (const WheelGame& g : WheelGames())
        if (name == g.name) return &g;
    return nullptr;
}

std::string WheelGameNames() {
    std::string names;
    for (const WheelGame& g : WheelGames()) {
        if (!names.empty()) names += ", ";
        names += g.name;
    }
    return names;
}

Checked<WheelRequest> ReadWheelRequest(const WheelGame& game, const WheelOptions& options) {
    WheelRequest request;
    // A typed list wins over a count when both are given.
    Checked<std::vector<int>> numbers =
        options.numbers ? ParseNumbers(game, *options.numbers) : CountedNumbers(options.count.value_or(""));
    if (!numbers) return Checked<WheelRequest>::Refused(numbers.error());
    const int size = static_cast<int>(numbers->size());
    const int most = MostWheelNumbers(game);
    if (size < FewestWheelNumbers(game) || size > most)
        return Checked<WheelRequest>::Refused("a wheel takes " + std::to_string(FewestWheelNumbers(game)) + " to " +
                                              std::to_string(most) + " numbers, not " + std::to_string(size));
    request.numbers = std::move(*numbers);
    request.shape.numbers = size;
    request.shape.lineSize = game.lineSize;
    // The shape goes in with numbers and lineSize set and comes back with matches and drawn added,
    // which LowerBound needs.
    const Checked<WheelShape> shape = ReadGuarantee(game, options.guarantee, request.shape);
    if (!shape) return Checked<WheelRequest>::Refused(shape.error());
    request.shape = *shape;
    // Even the smallest wheel possible has this many lines, so a shape over the limit is turned
    // away before any search starts.
    const std::uint64_t fewest = LowerBound(request.shape).lines;
    if (fewest > kMostLines)
        return Checked<WheelRequest>::Refused("the guarantee " + options.guarantee + " on " + std::to_string(size) +
                                              " numbers takes at least " + std::to_string(fewest) +
                                              " lines; a wheel here has at most " + std::to_string(kMostLines));
    return request;
}

Checked<SearchSettings> ReadSearchSettings(const std::optional<std::string>& seconds,
                                           const std::optional<std::string>& seed) {
    SearchSettings settings;
    if (seconds) {
        const std::optional<double> s = Parse<double>(*seconds);
        // Written as !(s > 0) so that "nan", which from_chars accepts, is refused too; "inf" falls
        // to the upper limit.
        if (!s || !(*s > 0) || *s > kLongestSearch)
            return Checked<SearchSettings>::Refused("--seconds takes the time allowed, above 0 and up to " +
                                                    std::to_string(static_cast<int>(kLongestSearch)) + ", not '" +
                                                    *seconds + "'");
        settings.seconds = *s;
    }
    if (seed) {
        const std::optional<long long> n = Parse<long long>(*seed);
        if (!n || *n < 0 || *n > kHighestSeed)
            return Checked<SearchSettings>::Refused("--seed takes a whole number 0.." + std::to_string(kHighestSeed) +
                                                    ", not '" + *seed + "'");
        settings.seed = static_cast<std::uint64_t>(*n);
    } else {
        // The seed drawn is kept in the settings, and the search copies it to its result, so a run
        // by chance can be asked for again by number.
        settings.seed = std::random_device{}();
    }
    return settings;
}

}  // namespace morvane
