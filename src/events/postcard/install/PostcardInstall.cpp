/*
 * Builds the postcard module's controller from its settings file and the services in the context,
 * binds it there and returns it. A missing service or bad settings is logged and gives an empty
 * result, so the module is left out and nothing is bound.
 */
#include "events/postcard/install/PostcardInstall.h"

#include "core/di/ServiceBinding.h"
#include "core/log/Logging.h"
#include "events/postcard/controller/PostcardController.h"
#include "events/postcard/ui/SubControllerBanner.h"
#include "platform/api/IConfigController.h"
#include "platform/api/IVaneUtils.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

namespace Corvane::Tallyrun::Events::Postcard {

EventModuleInstalled InstallPostcard(::Corvane::Core::ContextBase& context, const EventModuleInstallDeps& deps) {
    const auto config = context.GetInstance<Platform::IConfigController>();
    if (!config || deps.Storage == nullptr) {
        Log::Write(Log::LogType::Error, "events: postcard has no remote configuration or saved-file store and is left out");
        return {};
    }
    const auto file = deps.Assets / "settings" / "PostcardSettings.json";
    const auto settings = PostcardSettingsScriptable::Load(file);
    if (!settings) {
        Log::Write(Log::LogType::Error, "events: postcard is left out: " + file.string() + " is missing or not a JSON object");
        return {};
    }
    // Despite its name, IsValid returns the error text, and an empty optional means the settings
    // are good.
    if (const auto error = settings->IsValid()) {
        Log::Write(Log::LogType::Error, "events: postcard is left out: its settings are wrong: " + *error);
        return {};
    }
    // The controller holds the configuration, the store and the utilities by
    // reference: the context keeps them until the process ends.
    const auto utils = context.GetInstance<Platform::IVaneUtils>();
    // The settings are handed over by value from the loaded optional. The utilities go in as a
    // plain pointer and, unlike the configuration, are not required above.
    PostcardControllerInitializationData data{*settings, *config, *deps.Storage, utils.get()};
    // The controller gets a factory instead of finished banners, because the banners need event
    // callbacks that are passed in when they are made.
    data.MakeBanners = [](IPostcardBanners::Events events) -> std::unique_ptr<IPostcardBanners> {
        return std::make_unique<SubControllerBanner>(std::move(events));
    };
    auto controller = std::make_shared<PostcardController>(std::move(data));
    // The context and the returned result refer to the same controller.
    Corvane::Core::DI::BindService<PostcardController>(context, controller);
    return {controller, {}};
}

} // namespace Corvane::Tallyrun::Events::Postcard
