#pragma once
// The core's one way of saying that input is refused. A function that makes
// a value from input returns a Checked: the value, or why there is none. A
// function that only checks returns the reason alone, a string that is empty
// when nothing is wrong. No function takes a string to fill with an error.
#include <optional>
#include <string>
#include <utility>

namespace morvane {

template <class T>
class Checked {
public:
    Checked(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor): a value is a success
    static Checked Refused(std::string why) { return Checked(std::move(why), 0); }

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const& { return *value_; }
    T& operator*() & { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    // Why there is no value; empty when there is one.
    const std::string& error() const { return error_; }
    // The value as an optional, for code that keeps it so.
    std::optional<T> optional() && { return std::move(value_); }

private:
    Checked(std::string why, int) : error_(std::move(why)) {}
    std::optional<T> value_;
    std::string error_;
};

}  // namespace morvane
