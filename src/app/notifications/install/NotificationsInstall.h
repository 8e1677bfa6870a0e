#pragma once

#include "core/di/ContextBase.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Platform {
class IVaneAppController;
class IVaneUtils;
} // namespace Corvane::Platform
namespace Corvane::Tallyrun::Events {
class IEventsPublicApi;
}

namespace Corvane::Tallyrun::Notifications {

struct NotificationsInstallDeps {
    std::filesystem::path Assets;
    std::shared_ptr<Localization::ILocalizationController> Localization;
    std::shared_ptr<DataManagement::IDataProvider> Text;
    std::shared_ptr<Platform::IVaneUtils> Utils;
    std::shared_ptr<Platform::IVaneAppController> App;
    // The events' public side, looked up when the reminders are planned
    // (the framework comes later in start-up).
    std::function<std::shared_ptr<Events::IEventsPublicApi>()> Events;
};

// The reminders planned when the app goes to the background: the game's own
// (assets/settings/local_notifications.json), the daily challenge's and the
// events'. Binds the planner and the daily challenge's side of its adapter.
void Install(Core::ContextBase& context, const NotificationsInstallDeps& deps);

} // namespace Corvane::Tallyrun::Notifications
