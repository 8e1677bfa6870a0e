#pragma once

#include <exception>

namespace Corvane::CVR {

// Writes an exception that a reader swallowed to the platform log.
void LogPackageException(const std::exception& error);

} // namespace Corvane::CVR
