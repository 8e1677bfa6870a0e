#pragma once

#include <string>

namespace Corvane::Platform {

// The running app's version text, as the build gives it ("0.1.0").
std::string AppVersion();

} // namespace Corvane::Platform
