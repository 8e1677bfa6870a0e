/*
 * Start-up steps that create the platform services and bind them into the context under their
 * interfaces. Where a caller needs the object as well, the step returns the same pointer it has
 * bound. TrackSupportDeskLanguage binds nothing and links two existing services instead.
 */
#include "platform/install/PlatformInstall.h"

#include "core/api/ILocalizationController.h"
#include "platform/ab/VaneAbController.h"
#include "platform/app/VaneAppController.h"
#include "platform/config/VaneConfig.h"
#include "platform/metrics/VaneMetrics.h"
#include "platform/support/VaneZendesk.h"
#include "platform/utils/VaneUtils.h"

#include <string>

namespace Corvane::Platform {

PlatformModules InstallModules(Core::ContextBase& context) {
    PlatformModules made;
    auto app = VaneAppController::Create();
    made.App = app;
    context.BindWithImplementation<IVaneAppController>(app);
    context.Bind<IVaneAbController>(VaneAbController::Create());
    auto utils = VaneUtils::Create();
    made.Utils = utils;
    context.BindWithImplementation<IVaneUtils>(utils);
    return made;
}

void InstallConfig(Core::ContextBase& context, Utils::RoutineManager* routines) {
    context.Bind<IConfigController>(VaneConfig::Create(routines));
}

std::shared_ptr<IVaneZendesk> InstallSupportDesk(Core::ContextBase& context) {
    auto desk = VaneZendesk::Create();
    context.BindWithImplementation<IVaneZendesk>(desk);
    return desk;
}

Base::Subscription TrackSupportDeskLanguage(std::shared_ptr<IVaneZendesk> desk,
                                            std::weak_ptr<Localization::ILocalizationController> texts) {
    // The callback owns the desk but holds the localization weakly, so a callback kept by the
    // localization controller does not keep that controller alive. Once the controller is gone, a
    // call does nothing.
    const auto tell = [desk = std::move(desk), texts] {
        if (const auto localization = texts.lock()) {
            desk->SetCustomParameter(std::string(VaneZendesk::GameplayLanguageKey),
                                     localization->GetActual());
        }
    };
    const auto controller = texts.lock();
    if (!controller) {
        // With no controller to follow, the caller gets an empty subscription and the desk is told
        // nothing.
        return {};
    }
    auto subscription = controller->OnLanguageChange().Subscribe(tell);
    // Subscribing reports only later changes, so the current language is sent once by hand.
    tell();
    return subscription;
}

void InstallMetrics(Core::ContextBase& context) {
    auto metrics = std::make_shared<VaneMetrics>();
    context.BindWithImplementation<IVaneMetrics>(metrics);
    const Metric counters[] = {
        Metric::Create("p_lev_start_s", 0, MetricType::Session),
        Metric::Create("p_lev_start_ns", 0, MetricType::SessionNs),
        Metric::Create("p_lev_finish_s", 0, MetricType::Session),
        Metric::Create("p_lev_finish_ns", 0, MetricType::SessionNs),
        Metric::Create("p_lev_start", 0, MetricType::Lifetime),
        Metric::Create("p_lev_finish", 0, MetricType::Lifetime),
    };
    // Registration throws until VaneMetrics has been initialized, and nothing else here does that,
    // so it must stay after the bind. The local array is enough, as it is turned into JSON text
    // during the call.
    metrics->RegisterMetrics(counters);
}

} // namespace Corvane::Platform
