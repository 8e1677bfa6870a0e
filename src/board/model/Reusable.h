#pragma once

#include <atomic>
#include <utility>

namespace Corvane::Tallyrun::Utils {

// A value, such as a buffer, that its owner lends to one user at a time so
// that working memory is kept from call to call. A user that finds it lent
// (a call inside another, or a second thread) works on a value of its own,
// so nothing is ever shared between two users. A copy starts with a fresh
// value; moving takes the value along and must not happen while it is lent.
template <class T> class Reusable {
public:
    Reusable() = default;
    Reusable(const Reusable&) {}
    Reusable& operator=(const Reusable&) { return *this; }
    Reusable(Reusable&& other) noexcept : _value(std::move(other._value)) {}
    Reusable& operator=(Reusable&& other) noexcept {
        _value = std::move(other._value);
        return *this;
    }
    ~Reusable() = default;

    // The lent value, or the borrower's own, until the borrower is destroyed.
    class Borrowed {
    public:
        explicit Borrowed(Reusable& from)
            : _from(from.TryLend()), _value(_from != nullptr ? _from->_value : _own) {}
        ~Borrowed() {
            if (_from != nullptr) {
                _from->_lent.store(false, std::memory_order_release);
            }
        }
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;

        T& operator*() const { return _value; }
        T* operator->() const { return &_value; }

    private:
        Reusable* _from;
        T _own{};
        T& _value;
    };

private:
    Reusable* TryLend() { return _lent.exchange(true, std::memory_order_acquire) ? nullptr : this; }

    std::atomic<bool> _lent{false};
    T _value{};
};

} // namespace Corvane::Tallyrun::Utils
