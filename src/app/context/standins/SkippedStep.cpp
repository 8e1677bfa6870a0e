/*
 * Writes the start-up step lines to the log, both kinds behind one switch. The switch is tested
 * before the text is joined, so a line that is off builds no string.
 */
#include "app/context/standins/SkippedStep.h"

#include "core/log/CLog.h"
#include "core/log/Logging.h"

#include <string>

namespace Corvane::Tallyrun::StandIns {

void Skipped(std::string_view what) {
    if (Log::CLog::GetCurrent().IsLogEnabled(SkippedTag)) {
        Log::Write(Log::LogType::Log, "startup: skipped " + std::string(what));
    }
}

void Done(std::string_view what) {
    if (Log::CLog::GetCurrent().IsLogEnabled(SkippedTag)) {
        Log::Write(Log::LogType::Log, "startup: " + std::string(what) + " done");
    }
}

} // namespace Corvane::Tallyrun::StandIns
