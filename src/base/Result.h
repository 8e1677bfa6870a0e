#pragma once

#include <exception>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "base/Exceptions.h"

// The one result type for expected failures (files, content, networking):
// either a value or a Failure naming why. Programmer errors still throw.
//
//   Result<Bytes, ReadFailureReason> r = Read(path);
//   if (!r) Report(r.Error().reason, r.Error().message);
//   use(*r);
//
// Reading the value of a failure (or the error of a success) throws
// InvalidOperationException: it is a bug in the caller, not a bad file.
namespace Corvane::Base {

template <typename Reason>
struct Failure {
    Reason reason{};
    // A text for the log or the report; may be empty.
    std::string message;
    // The exception that caused the failure, when there was one.
    std::exception_ptr exception;

    bool operator==(const Failure& other) const { return reason == other.reason && message == other.message; }
};

template <typename Reason>
Failure<Reason> Fail(Reason reason, std::string message = {}, std::exception_ptr exception = nullptr) {
    return Failure<Reason>{reason, std::move(message), std::move(exception)};
}

namespace Detail {
[[noreturn]] inline void ThrowBadResultAccess(bool wantedValue) {
    throw InvalidOperationException(wantedValue ? "Result holds a failure, not a value."
                                                : "Result holds a value, not a failure.");
}
} // namespace Detail

template <typename T, typename Reason>
class [[nodiscard]] Result {
public:
    using ValueType = T;
    using ReasonType = Reason;

    Result(T value) : _state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure<Reason> failure) : _state(std::in_place_index<1>, std::move(failure)) {}

    bool HasValue() const { return _state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    const T& Value() const& { return HasValue() ? std::get<0>(_state) : (Detail::ThrowBadResultAccess(true), std::get<0>(_state)); }
    T& Value() & { return HasValue() ? std::get<0>(_state) : (Detail::ThrowBadResultAccess(true), std::get<0>(_state)); }
    T&& Value() && { return std::move(Value()); }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }

    template <typename U>
    T ValueOr(U&& fallback) const& {
        return HasValue() ? std::get<0>(_state) : static_cast<T>(std::forward<U>(fallback));
    }

    const Failure<Reason>& Error() const {
        if (HasValue()) Detail::ThrowBadResultAccess(false);
        return std::get<1>(_state);
    }
    Reason ReasonOr(Reason whenValue) const { return HasValue() ? whenValue : std::get<1>(_state).reason; }

    bool operator==(const Result& other) const = default;

private:
    std::variant<T, Failure<Reason>> _state;
};

// A result that carries no value: success, or a Failure.
template <typename Reason>
class [[nodiscard]] Result<void, Reason> {
public:
    using ValueType = void;
    using ReasonType = Reason;

    Result() = default;
    Result(Failure<Reason> failure) : _failure(std::move(failure)), _failed(true) {}

    static Result Ok() { return Result(); }

    bool HasValue() const { return !_failed; }
    explicit operator bool() const { return HasValue(); }

    const Failure<Reason>& Error() const {
        if (!_failed) Detail::ThrowBadResultAccess(false);
        return _failure;
    }
    Reason ReasonOr(Reason whenValue) const { return _failed ? _failure.reason : whenValue; }

    bool operator==(const Result& other) const = default;

private:
    Failure<Reason> _failure{};
    bool _failed = false;
};

} // namespace Corvane::Base
