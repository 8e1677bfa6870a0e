#pragma once

#include "base/Exceptions.h"

#include <exception>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

// The one result type for expected failures (files, content, networking):
// either a value or a Failure naming why. Programmer errors still throw.
//
//   Result<Bytes, ReadFailureReason> r = Read(path);
//   if (!r) Report(r.Error().reason, r.Error().message);
//   use(*r);
//
// Reading the value of a failure (or the error of a success) throws
// InvalidOperationException: it is a bug in the caller, not a bad file.
//
// The error model, for every library:
// - A public function of storage, records, net, l10n, platform or a module
//   that touches files, content or the network returns a Result (a "Try..."
//   lookup may return std::optional when absence is its only failure). Its
//   reason is an enumeration of the subsystem; the message says what failed
//   for the log and the report. An error text in a std::optional<string> is
//   not a result: use Result<void, Reason>.
// - Code inside may throw (parsers, the standard library); the exception is
//   turned into a Failure where it leaves the subsystem, by Capture below and
//   nowhere else. `catch (...)` appears only in Capture and the named
//   boundary handlers (the frame guard, the detached-task handler, the
//   writer threads), so no failure is swallowed unseen.
// - A failure is reported once, where it is handled: through the game's
//   handled-exception path (IGameErrorsAndExceptionsAnalyticsSender) and the
//   logger (core/log); a caller that passes a Result on does not report it
//   again. Library code never prints to stderr.
// - Programmer errors and broken invariants (a null argument, a call out of
//   order) keep throwing the base exception types.
namespace Corvane::Base {

template <typename Reason> struct Failure {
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

template <typename T, typename Reason> class [[nodiscard]] Result {
public:
    using ValueType = T;
    using ReasonType = Reason;

    Result(T value) : _state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure<Reason> failure) : _state(std::in_place_index<1>, std::move(failure)) {}

    bool HasValue() const { return _state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    const T& Value() const& {
        return HasValue() ? std::get<0>(_state) : (Detail::ThrowBadResultAccess(true), std::get<0>(_state));
    }
    T& Value() & {
        return HasValue() ? std::get<0>(_state) : (Detail::ThrowBadResultAccess(true), std::get<0>(_state));
    }
    T&& Value() && { return std::move(Value()); }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }

    template <typename U> T ValueOr(U&& fallback) const& {
        return HasValue() ? std::get<0>(_state) : static_cast<T>(std::forward<U>(fallback));
    }

    const Failure<Reason>& Error() const {
        if (HasValue())
            Detail::ThrowBadResultAccess(false);
        return std::get<1>(_state);
    }
    Reason ReasonOr(Reason whenValue) const { return HasValue() ? whenValue : std::get<1>(_state).reason; }

    bool operator==(const Result& other) const = default;

private:
    std::variant<T, Failure<Reason>> _state;
};

// A result that carries no value: success, or a Failure.
template <typename Reason> class [[nodiscard]] Result<void, Reason> {
public:
    using ValueType = void;
    using ReasonType = Reason;

    Result() = default;
    Result(Failure<Reason> failure) : _failure(std::move(failure)), _failed(true) {}

    static Result Ok() { return Result(); }

    bool HasValue() const { return !_failed; }
    explicit operator bool() const { return HasValue(); }

    const Failure<Reason>& Error() const {
        if (!_failed)
            Detail::ThrowBadResultAccess(false);
        return _failure;
    }
    Reason ReasonOr(Reason whenValue) const { return _failed ? _failure.reason : whenValue; }

    bool operator==(const Result& other) const = default;

private:
    Failure<Reason> _failure{};
    bool _failed = false;
};

template <typename T> struct IsResult : std::false_type {};
template <typename T, typename Reason> struct IsResult<Result<T, Reason>> : std::true_type {};

// The one translation of exceptions into failures at a boundary: runs `body`
// and gives its outcome as a Result of `reason`'s type. A body returning a
// Result is passed through; one returning a value (or nothing) succeeds with
// it. Anything thrown becomes a Failure of `reason` with the exception's text
// and the exception itself (so a report can name its type).
template <typename Reason, typename Body> auto Capture(Reason reason, Body&& body) {
    using Returned = std::invoke_result_t<Body&>;
    using Out = std::conditional_t<IsResult<Returned>::value, Returned, Result<Returned, Reason>>;
    static_assert(std::is_same_v<typename Out::ReasonType, Reason>,
                  "the body's Result has another reason type");
    try {
        if constexpr (std::is_void_v<Returned>) {
            body();
            return Out();
        } else {
            return Out(body());
        }
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        std::string message = ExceptionMessage(error);
        return Out(Fail(reason, std::move(message), std::move(error)));
    }
}

} // namespace Corvane::Base
