#pragma once

#include <memory>
#include <utility>

#include "base/Exceptions.h"

namespace Corvane::DataManagement {

// `value` when it is set; otherwise ArgumentNullException(paramName).
template <typename T>
std::shared_ptr<T> RequiredArgument(std::shared_ptr<T> value, const char* paramName) {
    if (!value) {
        throw Base::ArgumentNullException(paramName);
    }
    return value;
}

} // namespace Corvane::DataManagement
