#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace zorvan {

/// Why something did not work, as one line for a log.
struct Failure {
    std::string reason;
};

/// A value, or the reason why there is none. `Result<>` only tells success from failure.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() : value_(std::in_place) {}
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : reason_(std::move(failure.reason)) {}

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return value_.value(); }
    const T& operator*() const { return value_.value(); }
    T* operator->() { return &value_.value(); }
    const T* operator->() const { return &value_.value(); }

    /// Empty after a success.
    const std::string& Reason() const { return reason_; }

private:
    std::optional<T> value_;
    std::string reason_;
};

/// How an asynchronous call of the platform ends: exactly once, on the main thread, on a later frame.
template <class T = std::monostate>
using Completion = std::function<void(Result<T>)>;

}  // namespace zorvan
