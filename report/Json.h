#pragma once
// JSON as the reports and the ticket checks write it: a small value for the
// reports, and the writer it is written with, which can also leave a document
// open for the rest to follow in pieces. Only writing is needed, and every
// text written is our own ASCII.
#include <string>
#include <string_view>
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

    // Compact text with no blanks; a double in its shortest exact form. An
    // object that names a field twice is refused with std::logic_error.
    std::string Dump() const;

private:
    friend class JsonWriter;
    std::variant<std::nullptr_t, bool, long long, double, std::string, Array, Object> value_ = nullptr;
};

// Appends one document to `out`: objects and arrays are opened and closed,
// each value of an object follows its Key. Commas are the writer's. A key
// that the open object already holds is a fault of the caller and throws
// std::logic_error, so no output can hold a key twice.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);
    void Value(const Json& value);

private:
    struct Level {
        bool object = false;
        bool empty = true;
        std::vector<std::string> keys;
    };
    void BeforeValue();
    void Close(bool object, char bracket);

    std::string& out_;
    std::vector<Level> open_;
};

// `text` in double quotes with the characters JSON requires escaped.
std::string JsonQuoted(std::string_view text);

// The shortest decimal text that reads back as exactly `v`.
std::string ShortestDecimal(double v);

}  // namespace morvane
