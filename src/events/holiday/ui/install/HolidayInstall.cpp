/*
 * Installs the holiday event module into the application's context. It takes the platform services
 * from the context, builds the controller over them, registers the templates with their pictures,
 * then binds the controller and the game window's widget factory. The controller has to exist
 * first, since the registration and the widget factory take weak pointers to it. The widget's
 * callbacks look the module up again whenever they run, so they don't prolong its life between
 * calls. If a required service is missing, the install ends with an empty result before anything
 * is registered or bound.
 */
#include "events/holiday/ui/install/HolidayInstall.h"

#include "core/api/IVaneAppController.h"
#include "core/di/ServiceBinding.h"
#include "core/log/Logging.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/TextureLoader.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/module/HolidayIdentity.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "events/holiday/ui/HolidayScreens.h"
#include "events/holiday/ui/HolidayTemplates.h"
#include "events/holiday/ui/gamescreen/EventPreparationGameScreenWidgetController.h"
#include "events/holiday/ui/widget/PreparationEventFeatureWinScreenWidgets.h"
#include "game_ui/window/api/IGameScreenWidget.h"
#include "session/api/GameType.h"
#include "session/api/platform/IConfigController.h"
#include "storage/store/LocalStorage.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <any>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

// A missing or unreadable asset leaves every setting at its default.
EventPreparationSettings ReadSettings(const std::filesystem::path& assets) {
    std::ifstream file(assets / "settings" / "EventPreparationSettings.json");
    if (!file) {
        Log::Write(Log::LogType::Warning, "events: holiday has no settings asset, using the defaults");
        return {};
    }
    // With exceptions turned off, malformed JSON comes back as a discarded value instead of
    // throwing, so FromJson has to accept such a value as well as a proper object.
    return EventPreparationSettings::FromJson(nlohmann::json::parse(file, nullptr, false));
}

// The game window's holiday widget over the module's events; the controller
// is held weakly, so a window outliving the module shows nothing.
std::shared_ptr<GameUi::GameScreenWidgets>
GameScreenWidgets(std::weak_ptr<EventPreparationController> module) {
    // The lock ends when this lambda returns, so the raw pointer doesn't keep the module alive.
    // The callbacks below fetch it anew on each call and test it for null; don't store it.
    auto processor = [module]() -> SubControllerProcessor* {
        const auto controller = module.lock();
        return controller ? controller->Processor() : nullptr;
    };
    // Each run of this factory fills a new set of callbacks and makes a new widget controller for
    // the container it is given.
    return std::make_shared<GameUi::GameScreenWidgets>([module, processor](Engine::RectTransform& container) {
        EventPreparationGameScreenWidgetController::Services services;
        services.Events = [processor] {
            std::vector<IHolidayEventParts*> events;
            if (SubControllerProcessor* found = processor()) {
                // The pointers are borrowed and keep the processor's order; ownership stays with
                // the processor. With the module gone the list is empty.
                for (const auto& event : found->Events()) {
                    events.push_back(event.get());
                }
            }
            return events;
        };
        services.PrepareSettings = [processor](IHolidayEventParts& event) {
            SubControllerProcessor* found = processor();
            PreparationEvent* live = found ? found->GetEvent(event.EventId()) : nullptr;
            // The event is looked up again by its id, because the packages are reached through
            // PreparationEvent. The checks stop at the first failure: if the texts can't be added,
            // the themes aren't tried, and texts without themes still answer false.
            return live &&
                   live->Packages().TryAddLocalizationSettings(Core::Records::EventPackageType::Resources) &&
                   live->Packages().TryAddThemesSettings(Core::Records::EventPackageType::Resources);
        };
        services.Text = [module](IHolidayEventParts& event, const std::string& key) {
            const auto controller = module.lock();
            Core::SubControllerLocalization* texts =
                controller ? controller->Framework().Localization : nullptr;
            // A missing localization and a key without a translation both end as an empty string,
            // which the widget reads as having no text.
            return (texts ? texts->GetTranslation(key, PreparationEvent::EventTypeId, event.EventId(), false,
                                                  true)
                          : std::nullopt)
                .value_or(std::string());
        };
        // Null once the module is gone; both language checks below then answer false.
        const auto texts = [module]() -> Core::SubControllerLocalization* {
            const auto controller = module.lock();
            return controller ? controller->Framework().Localization : nullptr;
        };
        services.IsArabic = [texts] { return texts() && texts()->IsArabic(); };
        services.UseHindu = [texts] { return texts() && texts()->UseHindu(); };
        services.ReportShow = [](IHolidayEventParts& event) {
            EventPreparationAnalytics::WidgetShow(event,
                                                  EventPreparationAnalytics::WidgetType::dynamic_progress, 0);
        };
        services.Themes = HolidayTemplates::ThemesOf(module);
        services.Icon = [module, processor](IHolidayEventParts& event) -> std::shared_ptr<Engine::Sprite> {
            const auto controller = module.lock();
            SubControllerProcessor* found = processor();
            PreparationEvent* live = found ? found->GetEvent(event.EventId()) : nullptr;
            // Screens() may give another implementation or null; the cast then yields null and the
            // result is no icon. The locked controller above stays held until the icon has been
            // fetched.
            auto* screens = controller ? dynamic_cast<HolidayScreens*>(controller->Screens()) : nullptr;
            return live && screens ? screens->Ui().GetWidgetIcon(*live) : nullptr;
        };
        return std::make_unique<EventPreparationGameScreenWidgetController>(std::move(services), container);
    });
}

} // namespace

EventModuleInstalled InstallHoliday(::Corvane::Core::ContextBase& context,
                                    const EventModuleInstallDeps& deps) {
    const auto app = context.GetInstance<Platform::IVaneAppController>();
    const auto config = context.GetInstance<Platform::IConfigController>();
    // The saved-file store is no context object: it is bound in a holder.
    const auto holder =
        context.GetInstance<Corvane::Core::DI::ServiceHolder<LocalDataStorage::LocalStorage>>();
    const auto storage = holder ? holder->Value : nullptr;
    // All three are dereferenced into references for the controller below, so none may be null. A
    // missing holder and a holder with an empty value are treated alike.
    if (!app || !config || !storage) {
        Log::Write(Log::LogType::Error,
                   "events: holiday has no app module, remote configuration or saved-file store "
                   "and is left out");
        return {};
    }
    using Gameplay::GameType;
    // One list serves three uses: two of the controller's arguments and the win-screen setups
    // returned at the end. Adding or removing a game type here changes them together.
    const std::vector<std::int32_t> counted = {static_cast<std::int32_t>(GameType::Default),
                                               static_cast<std::int32_t>(GameType::PreparationForHoliday),
                                               static_cast<std::int32_t>(GameType::BookStory),
                                               static_cast<std::int32_t>(GameType::Daily),
                                               static_cast<std::int32_t>(GameType::Postcard)};
    // The context keeps the services as long as the controller.
    auto controller =
        std::make_shared<EventPreparationController>(EventPreparationControllerInitializationData{
            *app, *config, *storage, ReadSettings(deps.Assets), counted, counted, true, nullptr, nullptr,
            nullptr,
            [assets = deps.Assets](EventPreparationController& made) -> std::unique_ptr<IHolidayScreens> {
                // The asset path is captured by value, so this factory doesn't depend on the
                // install arguments still existing when it runs. The tablet check is passed as a
                // function, not as a result fixed here.
                auto screens = std::make_unique<HolidayScreens>(
                    made,
                    HolidayScreens::Options{{}, [] { return Corvane::Utils::ScreenUtils::IsTablet(); }});
                // The popups' app icon is the game's own (none in an asset tree without it).
                const auto icon =
                    Engine::TextureLoader::FromPngFile((assets / "sprites" / "app_icon.png").string());
                // Without the picture the setter is skipped, leaving the popups' icon as it was.
                if (icon) {
                    screens->Ui().SetAppIconForPopups(
                        Engine::TextureLoader::SpriteOrPlaceholder(icon, "app_icon"));
                }
                return screens;
            }});
    // The templates get a weak pointer, so registering them doesn't keep the controller alive.
    HolidayTemplates::Register(std::weak_ptr(controller), Core::LoadAwardLookSprites(deps.Assets),
                               Core::LoadEventPicture(deps.Assets, "winter_town"),
                               HolidayWidgetTemplates::ShippedPictures(deps.Assets),
                               Core::LoadEventPicture(deps.Assets, "gift_box"));
    Corvane::Core::DI::BindService<EventPreparationController>(context, controller);
    Corvane::Core::DI::BindService<GameUi::GameScreenWidgets>(context, GameScreenWidgets(controller));
    return {controller, PreparationEventFeatureWinScreenWidgets::GameSetups(counted), HolidayIdentity()};
}

} // namespace Corvane::Tallyrun::Events::Preparation
