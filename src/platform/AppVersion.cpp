/*
 * Returns the version text that the build defines as TALLYRUN_APP_VERSION.
 */
#include "platform/AppVersion.h"

namespace Corvane::Platform {

std::string AppVersion() {
    return TALLYRUN_APP_VERSION;
}

} // namespace Corvane::Platform
