#pragma once
// A small JSON value that the reports are written as. Only writing is
// needed, and every text we write is our own ASCII, so a few lines serve
// where a library would add a dependency to every build.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace morvane {

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;  // keeps the order of its fields

    Json() = default;  // null
    Json(bool b) : value_(b) {}
    Json(int n) : value_(static_cast<long long>(n)) {}
    Json(long long n) : value_(n) {}
    Json(double d) : value_(d) {}
    Json(const char* s) : value_(std::string(s)) {}
    Json(std::string s) : value_(std::move(s)) {}
    Json(Array a) : value_(std::move(a)) {}
    Json(Object o) : value_(std::move(o)) {}

    // Compact text with no blanks; a double in its shortest exact form.
    std::string Dump() const;

private:
    std::variant<std::nullptr_t, bool, long long, double, std::string, Array, Object> value_ = nullptr;
};

// `text` in double quotes with the characters JSON requires escaped.
std::string JsonQuoted(const std::string& text);

// The shortest decimal text that reads back as exactly `v`.
std::string ShortestDecimal(double v);

}  // namespace morvane
