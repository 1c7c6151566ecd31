#include "report/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace morvane {
namespace {

struct Writer {
    std::string& out;
    void operator()(std::nullptr_t) const { out += "null"; }
    void operator()(bool b) const { out += b ? "true" : "false"; }
    void operator()(long long n) const { out += std::to_string(n); }
    void operator()(double d) const { out += std::isfinite(d) ? ShortestDecimal(d) : "null"; }
    void operator()(const std::string& s) const { out += JsonQuoted(s); }
    void operator()(const Json::Array& a) const {
        out += '[';
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (i > 0) out += ',';
            out += a[i].Dump();
        }
        out += ']';
    }
    void operator()(const Json::Object& o) const {
        out += '{';
        for (std::size_t i = 0; i < o.size(); ++i) {
            if (i > 0) out += ',';
            out += JsonQuoted(o[i].first);
            out += ':';
            out += o[i].second.Dump();
        }
        out += '}';
    }
};

}  // namespace

std::string Json::Dump() const {
    std::string out;
    std::visit(Writer{out}, value_);
    return out;
}

std::string JsonQuoted(const std::string& text) {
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
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace morvane
