/*
 * Passes a message on to CDebug only while CLog reports the tag as logged.
 */
#include "storage/legacy/LiveOpsLog.h"

#include "core/log/CDebug.h"
#include "core/log/CLog.h"

namespace Corvane::LiveOps {

void LiveOpsLog::Log(const std::string& message) {
    if (Log::CLog::IsLog(Tag)) {
        Log::CDebug::LogD(Tag, message);
    }
}

} // namespace Corvane::LiveOps
