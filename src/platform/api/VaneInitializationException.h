#pragma once

#include "base/Exceptions.h"

#include <string>

namespace Corvane::Platform {

// A remote-configuration or A/B lookup made before the module is ready.
class VaneInitializationException : public Base::Exception {
public:
    explicit VaneInitializationException(const std::string& message) : Base::Exception(message) {}
};

} // namespace Corvane::Platform
