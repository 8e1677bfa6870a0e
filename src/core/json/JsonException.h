#pragma once

#include "base/Exceptions.h"

#include <string>

namespace Corvane::Json {

// A text that is no JSON, or JSON that does not fit the requested type.
class JsonException : public Base::Exception {
public:
    explicit JsonException(const std::string& message) : Base::Exception(message) {}
};

} // namespace Corvane::Json
