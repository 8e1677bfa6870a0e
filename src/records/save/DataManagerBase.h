#pragma once

#include "records/save/DataManagerBaseInternal.h"

#include <cmath>
#include <type_traits>

namespace Corvane::Tallyrun::DataSave {

// A record manager whose setters save the whole record at once when a field
// really changes.
template <class T> class DataManagerBase : public DataManagerBaseInternal<T> {
protected:
    using DataManagerBaseInternal<T>::DataManagerBaseInternal;

    // Stores `value` in `field` (a member of MutableData()) and saves, unless
    // the two are equal: then nothing is stored or written. Floats compare
    // by value, two NaNs as equal.
    template <class F> bool SetField(F& field, const F& value) {
        if (IsSame(field, value)) {
            return false;
        }
        field = value;
        this->SaveData();
        return true;
    }

    template <class F> static bool IsSame(const F& a, const F& b) {
        if constexpr (std::is_floating_point_v<F>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }
};

} // namespace Corvane::Tallyrun::DataSave
