#pragma once

#include <string>

#include "base/Exceptions.h"

namespace Corvane::Json {

// A text that is no JSON, or JSON that does not fit the requested type.
class JsonException : public Base::Exception {
public:
    explicit JsonException(const std::string& message) : Base::Exception(message) {}
};

} // namespace Corvane::Json
