#pragma once

#include "tournaments/core/TournamentsInitializationData.h"
#include "tournaments/core/TournamentsSettings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Tournaments {

// The module's one source of app-level values. The ids are read once, so a
// user id changed while the game runs is seen only at the next start.
class AppInfoProvider {
public:
    static constexpr std::string_view NextUpdateConfigKey = "tournaments_next_update_h";
    static constexpr std::int32_t NextUpdateDefaultHours = 6;
    static constexpr std::int32_t NextTimePopUpSkipInSeconds = 172800;

    using VersionSource = std::function<std::string()>;

    // The version is the application's unless `version` is given.
    AppInfoProvider(TournamentsSettings settings, const TournamentsInitializationData& initData,
                    VersionSource version = {});

    const TournamentsSettings& Settings() const { return _settings; }
    const std::string& Caid() const { return _caid; }
    const std::string& Cuid() const { return _cuid; }
    const std::string& DefaultBundleDataName() const { return _defaultBundleDataName; }
    bool UseSwipeForLeaderboards() const { return _useSwipeForLeaderboards; }

    // Read each time.
    std::string AppVersion() const;
    // The non-empty group names of all A/B tests, read each time.
    std::vector<std::string> ActualGroups() const;
    // The remote "tournaments_next_update_h", 6 when it is not set.
    std::int32_t NextUpdateDefaultValueInHours() const;
    const std::string& GetNameFont(bool isBold) const;

private:
    TournamentsSettings _settings;
    TournamentsInitializationData _initData;
    std::string _caid;
    std::string _cuid;
    std::string _defaultBundleDataName;
    bool _useSwipeForLeaderboards;
    VersionSource _version;
};

} // namespace Corvane::Tallyrun::Tournaments
