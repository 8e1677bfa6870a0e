#include "storage/packages/PackageLog.h"

#include <cstdio>

namespace Corvane::CVR {

void LogPackageException(const std::exception& error) {
    std::fprintf(stderr, "[CVR] %s\n", error.what());
}

} // namespace Corvane::CVR
