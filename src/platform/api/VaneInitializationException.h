#pragma once

#include <string>

#include "base/Exceptions.h"

namespace Corvane::Platform {

// A remote-configuration or A/B lookup made before the module is ready.
class VaneInitializationException : public Base::Exception {
public:
    explicit VaneInitializationException(const std::string& message) : Base::Exception(message) {}
};

} // namespace Corvane::Platform
