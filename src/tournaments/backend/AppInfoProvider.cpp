/*
 * Supplies app-level values to the tournament requests. Ids and settings are copied at
 * construction, while the version, the A/B groups and the poll interval are fetched again on each
 * call.
 */
#include "tournaments/backend/AppInfoProvider.h"

#include "core/api/IVaneAppController.h"
#include "engine/Application.h"
#include "platform/api/IVaneAbController.h"
#include "session/api/platform/IConfigController.h"

#include <utility>

namespace Corvane::Tallyrun::Tournaments {

// The settings parameter is moved from first, so later initializers read the _settings member
// instead. This relies on _settings being declared before the fields filled from it.
AppInfoProvider::AppInfoProvider(TournamentsSettings settings, const TournamentsInitializationData& initData,
                                 VersionSource version)
    : _settings(std::move(settings)), _initData(initData), _caid(initData.AppController().Caid()),
      _cuid(initData.AppController().Cuid()), _defaultBundleDataName(_settings.DefaultBundleDataName),
      _useSwipeForLeaderboards(_settings.UseSwipeForLeaderboards), _version(std::move(version)) {}

std::string AppInfoProvider::AppVersion() const {
    // A default-constructed VersionSource tests false, which selects the application's own
    // version.
    return _version ? _version() : Engine::Application::version();
}

std::vector<std::string> AppInfoProvider::ActualGroups() const {
    std::vector<std::string> groups;
    for (auto& group : _initData.AbController().ActualGroups()) {
        if (!group.empty()) {
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

std::int32_t AppInfoProvider::NextUpdateDefaultValueInHours() const {
    return _initData.ConfigController().GetConfigValue(NextUpdateConfigKey, NextUpdateDefaultHours);
}

const std::string& AppInfoProvider::GetNameFont(bool isBold) const {
    return isBold ? _settings.MediumGamehostFont : _settings.DefaultGamehostFont;
}

} // namespace Corvane::Tallyrun::Tournaments
