#pragma once

#include "base/Exceptions.h"

#include <memory>
#include <utility>

namespace Corvane::DataManagement {

// `value` when it is set; otherwise ArgumentNullException(paramName).
template <typename T> std::shared_ptr<T> RequiredArgument(std::shared_ptr<T> value, const char* paramName) {
    if (!value) {
        throw Base::ArgumentNullException(paramName);
    }
    return value;
}

} // namespace Corvane::DataManagement
