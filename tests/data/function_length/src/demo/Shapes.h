/*
 * Holds one value in a class template, with a short getter and a longer setter that is itself a
 * template.
 */
#pragma once

namespace Demo::Shapes {

template <typename T>
struct Holder {
    T Get() const {
        return _value;
    }
    template <class U>
    void Set(U value) noexcept {
        _value = value;
        _value = value;
        _value = value;
        _value = value;
    }
    T _value;
};

} // namespace Demo::Shapes
