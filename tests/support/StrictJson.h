#pragma once
// A strict reader of JSON for the tests: the text must be one valid document
// with nothing after it, and no object may name a key twice (a lenient
// parser keeps one of the two values and loses the other without a word).
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace morvane::testing {

// Empty when `text` is one such document; otherwise what is wrong with it.
inline std::string StrictJsonProblem(const std::string& text) {
    std::vector<std::set<std::string>> keys;  // per object open at the point read
    std::string duplicate;
    const auto check = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) keys.emplace_back();
        if (event == Event::object_end) keys.pop_back();
        if (event == Event::key && !keys.back().insert(parsed.get<std::string>()).second && duplicate.empty())
            duplicate = "the key \"" + parsed.get<std::string>() + "\" stands twice in one object";
        return true;
    };
    try {
        if (nlohmann::json::parse(text, check).is_discarded()) return "nothing read";
    } catch (const nlohmann::json::parse_error& e) {
        return e.what();
    }
    return duplicate;
}

// The document of a text that StrictJsonProblem accepts.
inline nlohmann::ordered_json ParseJson(const std::string& text) { return nlohmann::ordered_json::parse(text); }

}  // namespace morvane::testing
