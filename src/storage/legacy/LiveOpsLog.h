#pragma once

#include <string>

namespace Corvane::LiveOps {

// The legacy module's log under the tag "[liveops]"; written only while
// that tag is switched on.
namespace LiveOpsLog {

inline constexpr const char* Tag = "[liveops]";
void Log(const std::string& message);
} // namespace LiveOpsLog

} // namespace Corvane::LiveOps
