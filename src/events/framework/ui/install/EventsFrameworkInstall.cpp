/*
 * Builds the events framework from the game's services and binds what the rest of the game looks
 * up. The settings and named templates come first, then the wrapper is made from the managers, and
 * its controller serves the steps after it: the common popups, the log, the public API and the
 * banners. Several locals and parts of `deps` are moved along the way, so the order of the steps
 * matters. The returned struct shares the wrapper with the context and owns the banners
 * controller.
 */
#include "events/framework/ui/install/EventsFrameworkInstall.h"

#include "core/di/ServiceBinding.h"
#include "core/log/Logging.h"
#include "events/framework/api/IEventsPublicApi.h"
#include "events/framework/binding/EventsCoreWrapper.h"
#include "events/framework/binding/PreparationWrapper.h"
#include "events/framework/settings/EventCoreSettingsScriptable.h"
#include "events/framework/ui/banners/BannerMetaUtils.h"
#include "events/framework/ui/banners/ClientEventsBannersController.h"
#include "events/framework/ui/install/EventsSceneTemplates.h"
#include "events/framework/ui/settings_scene/EventCoreSettingsSceneScriptable.h"
#include "events/framework/ui/windows/EventsUiWindows.h"
#include "l10n/LocalizationControllerBase.h"
#include "menus/banners/BannerSources.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "ui/windows/UiSceneSettings.h"

#include <string>

namespace Corvane::Tallyrun::Events {

using ::Corvane::Core::DI::BindService;

EventsFramework Install(::Corvane::Core::ContextBase& context, EventsFrameworkInstallDeps deps) {
    auto settings = Core::Settings::EventCoreSettingsScriptable::Load(deps.Assets);
    // The scene takes its names from the settings and is then attached to them. Both steps come
    // before `settings` is moved into the managers, which leaves the local pointer null.
    auto scene = std::make_shared<Core::Settings::EventCoreSettingsSceneScriptable>(settings->SceneNames());
    settings->SetScene(scene);
    // Registered before the framework starts: its lists and widgets find
    // these templates by name.
    auto commonPopups = EventsSceneTemplates::RegisterAll(deps.Assets);
    Core::EventsControllerInitializationManagers managers;
    managers.UiWindows = std::make_shared<Core::EventsUiWindows>();
    managers.EventTypeControllers = std::move(deps.Types);
    managers.WidgetSetup =
        std::make_shared<const std::map<std::uint32_t, std::shared_ptr<const Core::WidgetSetupList>>>(
            std::move(deps.WidgetSetup));
    managers.Settings = std::move(settings);
    managers.Localization = deps.Localization;
    managers.AppController = deps.App;
    managers.ConfigController = deps.Config;
    managers.AbController = deps.Ab;
    managers.VaneUtils = deps.Utils;
    managers.CNetwork = deps.Network;
    managers.Zendesk = deps.SupportDesk;
    managers.Awards = deps.Awards;
    EventsFramework made;
    made.Wrapper = std::make_shared<Binding::EventsCoreWrapper>(std::move(deps.Binding), std::move(managers));
    auto& controller = made.Wrapper->Controller();
    // These popups need the controller, so they join the settings only now, and before
    // `commonPopups` is moved into the bound list.
    EventsSceneTemplates::AddCommonPopups(*commonPopups, controller);
    if (controller.IsEnabled()) {
        Log::Write(Log::LogType::Log,
                   "events: " + std::to_string(controller.EventsProcessor().Subs().size()) + " event types");
    } else {
        Log::Write(Log::LogType::Log, "events: switched off");
    }
    context.Bind<EventsSceneSettings>(
        std::make_shared<EventsSceneSettings>(std::vector<std::shared_ptr<VaneUI::UiSceneSettingsBase>>{
            std::move(commonPopups), std::move(scene)}));
    BindService<Binding::EventsCoreWrapper>(context, made.Wrapper);
    BindService<IEventsCoreWrapper>(context, made.Wrapper);
    // The public objects live as long as the wrapper that owns them.
    BindService<IEventsPublicApi>(
        context, std::shared_ptr<IEventsPublicApi>(made.Wrapper, &controller.PublicApi().Events()));
    Binding::PreparationWrapper::Services preparation;
    preparation.GameEvents = deps.GameEvents;
    preparation.GameModel = deps.GameModel;
    preparation.GameProfile = deps.GameProfile;
    preparation.QueueManager = deps.QueueManager;
    preparation.Params = deps.Params;
    // Weak, so the preparation does not keep the wrapper alive. The call gives null once the
    // wrapper is gone, and otherwise a plain pointer that does not extend its life.
    preparation.Events = [events = std::weak_ptr(made.Wrapper)] { return events.lock().get(); };
    preparation.HasGameWindow = deps.HasGameWindow;
    preparation.TryStartWidgetAnimation = deps.TryStartWidgetAnimation;
    BindService<Binding::PreparationWrapper>(
        context, std::make_shared<Binding::PreparationWrapper>(std::move(preparation)));
    controller.BannersAdapter().SetConversions(std::make_shared<Core::BannerMetaConversions>());
    made.Banners = std::make_shared<Core::ClientEventsBannersController>(controller);
    auto sources = std::make_shared<UI::Banners::BannerSources>();
    // A plain pointer: the caller must keep the returned `Banners` for as long as the bound
    // sources are used.
    sources->EventsArea = made.Banners.get();
    sources->Ads = deps.Ads;
    // Without texts the sources keep the localization they were constructed with.
    if (deps.Localization) {
        sources->Localization = deps.Localization;
    }
    context.Bind<UI::Banners::BannerSources>(std::move(sources));
    return made;
}

} // namespace Corvane::Tallyrun::Events
