#pragma once

#include "base/Exceptions.h"

#include <string>

namespace Corvane::Platform {

// Bad launch parameters of a screenshot run; ParamName() names the
// parameter (empty when none was given).
class ScreencasterException final : public Base::ArgumentException {
public:
    explicit ScreencasterException(const std::string& message, std::string invalidParameter = {})
        : Base::ArgumentException(message, std::move(invalidParameter)) {}
};

} // namespace Corvane::Platform
