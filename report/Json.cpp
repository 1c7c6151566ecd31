/*
 * Builds JSON text by appending to one string while a stack of open objects and arrays records
 * what may come next. Dump hands a whole value to JsonWriter, which walks it through the same
 * Begin, Key, Value and End calls that a caller can make by hand. Commas depend on the flag of the
 * innermost open level, and a key or closing bracket that does not fit that level throws.
 */
#include "report/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace morvane {

std::string Json::Dump() const {
    std::string out;
    JsonWriter(out).Value(*this);
    return out;
}

// For [1,2] the first value finds the level empty and only clears the flag; the second finds it
// cleared and writes the comma. Inside an object Key has already done this.
void JsonWriter::BeforeValue() {
    if (open_.empty() || open_.back().object) return;  // a document, or the value after a key
    if (!open_.back().empty) out_ += ',';
    open_.back().empty = false;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    // The new level goes on after BeforeValue, so the comma is decided by the enclosing level.
    open_.push_back({true, true, {}});
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    open_.push_back({false, true, {}});
}

void JsonWriter::Close(bool object, char bracket) {
    if (open_.empty() || open_.back().object != object)
        throw std::logic_error(std::string("JSON: closing ") + bracket + " that is not open");
    open_.pop_back();
    out_ += bracket;
}

void JsonWriter::EndObject() { Close(true, '}'); }
void JsonWriter::EndArray() { Close(false, ']'); }

void JsonWriter::Key(std::string_view name) {
    if (open_.empty() || !open_.back().object) throw std::logic_error("JSON: a key outside an object");
    Level& level = open_.back();
    // The search comes before any output, so a refused key leaves the text as it was.
    if (std::find(level.keys.begin(), level.keys.end(), name) != level.keys.end())
        throw std::logic_error("JSON: the key \"" + std::string(name) + "\" stands twice in one object");
    level.keys.emplace_back(name);
    if (!level.empty) out_ += ',';
    level.empty = false;
    out_ += JsonQuoted(name);
    out_ += ':';
}

void JsonWriter::Value(const Json& value) {
    struct Visitor {
        JsonWriter& w;
        void operator()(std::nullptr_t) const { w.out_ += "null"; }
        void operator()(bool b) const { w.out_ += b ? "true" : "false"; }
        void operator()(long long n) const { w.out_ += std::to_string(n); }
        // JSON has no infinity or NaN, so these become null.
        void operator()(double d) const { w.out_ += std::isfinite(d) ? ShortestDecimal(d) : "null"; }
        void operator()(const std::string& s) const { w.out_ += JsonQuoted(s); }
        void operator()(const Json::Array& a) const {
            w.BeginArray();
            for (const Json& item : a) w.Value(item);
            w.EndArray();
        }
        void operator()(const Json::Object& o) const {
            w.BeginObject();
            for (const auto& [name, item] : o) {
                w.Key(name);
                w.Value(item);
            }
            w.EndObject();
        }
    };
    const bool container = std::holds_alternative<Json::Array>(value.value_) ||
                           std::holds_alternative<Json::Object>(value.value_);
    if (!container) BeforeValue();  // containers see to their own place
    std::visit(Visitor{*this}, value.value_);
}

std::string JsonQuoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char code[8];
                std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
                out += code;
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

std::string ShortestDecimal(double v) {
    char buf[32];
    // Without a precision argument to_chars gives the shortest text that round-trips. It adds no
    // terminator, so the length comes from res.ptr.
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace morvane
