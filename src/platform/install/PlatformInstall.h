#pragma once

#include "base/Subscription.h"
#include "core/di/ContextBase.h"

#include <memory>

namespace Corvane::Localization {
class ILocalizationController;
}

// The platform modules every other module waits for.
namespace Corvane::Utils {
class RoutineManager;
}

namespace Corvane::Platform {

class IVaneAbController;
class IVaneAppController;
class IVaneUtils;
class IVaneZendesk;
class IConfigController;

struct PlatformModules {
    std::shared_ptr<IVaneAppController> App;
    std::shared_ptr<IVaneUtils> Utils;
};

// Binds the app controller, the A/B tests and the device utilities, in
// that order (each asks the device as it is made).
PlatformModules InstallModules(Core::ContextBase& context);

// Binds the remote configuration; its first wait runs on `routines` (null:
// no engine runs and the wait is over at once).
void InstallConfig(Core::ContextBase& context, ::Corvane::Utils::RoutineManager* routines);

// Binds the support desk; it waits for the A/B tests, the configuration and
// the utilities by itself.
std::shared_ptr<IVaneZendesk> InstallSupportDesk(Core::ContextBase& context);

// Tells the support desk the player's language now and at each change,
// while the subscription lives.
[[nodiscard]] Base::Subscription
TrackSupportDeskLanguage(std::shared_ptr<IVaneZendesk> desk,
                         std::weak_ptr<Localization::ILocalizationController> texts);

// Binds the metrics plugin and registers the level counters, once per start.
void InstallMetrics(Core::ContextBase& context);

} // namespace Corvane::Platform
