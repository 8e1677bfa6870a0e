#include "tournaments/core/TournamentsSubControllersBuilder.h"

#include <memory>
#include <utility>

#include "tournaments/backend/TimeStampController.h"
#include "tournaments/stats/TournamentsStatsEventsController.h"

namespace Corvane::Tallyrun::Tournaments {

TournamentsController::SubControllersBuilder BuildTournamentsSubControllers(
    TournamentsBackendController::Services services, AppInfoProvider::VersionSource version,
    std::function<void(TournamentsController&)> beforeAuthenticate) {
    return [services = std::move(services), version = std::move(version),
            beforeAuthenticate = std::move(beforeAuthenticate)](TournamentsController& root) {
        auto& parts = root.Parts();
        const auto& data = *root.Data();
        parts.AppInfo = std::make_unique<AppInfoProvider>(*root.Settings(), data, version);
        parts.Stats = std::make_unique<TournamentsStatsEventsController>();
        parts.Clock = std::make_unique<TimeStampController>();
        parts.Backend = std::make_unique<TournamentsBackendController>(root, data, *root.PersistentData(), services);
        parts.Stats->Initialize(
            [&root](const std::string& id) { root.OnBecameTournamentParticipant.Invoke(id); },
            [&root](const std::string& id, std::int32_t place) { root.OnTournamentFinished.Invoke(id, place); });
        if (beforeAuthenticate) {
            beforeAuthenticate(root);
        }
        parts.Backend->Initialize();
    };
}

} // namespace Corvane::Tallyrun::Tournaments
