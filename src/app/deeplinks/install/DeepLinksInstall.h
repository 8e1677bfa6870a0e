#pragma once

#include "base/Event.h"
#include "core/di/ContextBase.h"
#include "session/api/platform/AdState.h"

#include <memory>

namespace Corvane::Platform {
class IVaneAppController;
class IVaneStaticUtils;
} // namespace Corvane::Platform
namespace Corvane::Utils {
class RoutineManager;
}

namespace Corvane::Tallyrun {

struct DeepLinksInstallDeps {
    // Where the links come from. Required.
    std::shared_ptr<Platform::IVaneAppController> App;
    // A link waits while an interstitial plays; may be null (none plays).
    Base::Event<Platform::AdState>* InterstitialStateChanged = nullptr;
    // Runs the wait for the main menu. Required.
    ::Corvane::Utils::RoutineManager* Routines = nullptr;
    // The launch link and the current one after focus returns. Required.
    Platform::IVaneStaticUtils* Links = nullptr;
};

// Binds the DeepLinkController, which routes the links the menu can take.
void Install(Core::ContextBase& context, const DeepLinksInstallDeps& deps);

} // namespace Corvane::Tallyrun
