#pragma once

#include <string>

namespace Corvane::LiveOps {

// The legacy module's log under the tag "[liveops]"; written only while
// that tag is switched on.
class LiveOpsLog {
public:
    LiveOpsLog() = delete;
    static constexpr const char* Tag = "[liveops]";
    static void Log(const std::string& message);
};

} // namespace Corvane::LiveOps
