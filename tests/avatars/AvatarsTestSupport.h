#pragma once

#include <vector>

#include "fakes/RecordingAnalytics.h"

namespace Corvane::Avatars::Testing {

// The module's own handled-exception reports; the record format sends its
// own beside them.
inline std::vector<Fakes::RecordedEvent> ModuleReports(const Fakes::RecordingAnalytics& analytics) {
    std::vector<Fakes::RecordedEvent> reports = analytics.EventsNamed("game_handled_exception");
    std::erase_if(reports, [](const Fakes::RecordedEvent& e) { return e.Param("module") != "avatars"; });
    return reports;
}

} // namespace Corvane::Avatars::Testing
