#pragma once

#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DailyChallengeDataProvider.h"
#include "daily_challenge/core/DailyChallengeSettings.h"
#include "fakes/RecordingAnalytics.h"
#include "support/TempFiles.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {

inline Core::DateTime Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return Core::DateTime(year, month, day, hour, minute, second);
}

// Local time is UTC here, so the module's local dates are the clock's.
inline void SetNow(const Core::DateTime& now) {
    Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan());
    Core::CTime::SetUtcNow(now);
}

// The module's own handled-exception reports, as "source/reason".
inline std::vector<std::string> Reports(const Fakes::RecordingAnalytics& analytics) {
    std::vector<std::string> reports;
    for (const Fakes::RecordedEvent& e : analytics.EventsNamed("game_handled_exception")) {
        if (e.Param("module") == "dailychallenge") {
            reports.push_back(e.Param("source").value_or("") + "/" + e.Param("reason").value_or(""));
        }
    }
    return reports;
}

// A temporary data folder that the game's folders point into.
struct DataFolder {
    DataFolder() { Utils::ApplicationUtils::SetPersistentDirectory((Dir / "persistent").string()); }
    Tests::TempDirectory Dir;
};

// A data folder of its own, a clock fixed at `now`, and the module's files.
class DailyChallengeFixture {
public:
    explicit DailyChallengeFixture(const Core::DateTime& now = Date(2024, 3, 10, 12)) { SetNow(now); }

    std::filesystem::path ModuleFolder() const { return _provider.CachePath(); }
    std::filesystem::path File(std::string_view name) const { return ModuleFolder() / name; }
    // Counts the crash-safe writer's writes from now on.
    void CountWrites() {
        Writes = 0;
        _provider.SetWriteFault([this](int) {
            ++Writes;
            return 0;
        });
    }

    DataFolder _folder;
    Fakes::ScopedRecordingAnalytics _analytics;
    DailyChallengeSettings _settings;
    DailyChallengeDataProvider _provider;
    int Writes = 0;
};

} // namespace Corvane::Tallyrun::DailyChallenge::Testing
