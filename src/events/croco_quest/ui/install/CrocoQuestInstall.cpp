#include "events/croco_quest/ui/install/CrocoQuestInstall.h"

#include "core/di/ServiceBinding.h"
#include "core/log/Logging.h"
#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/croco_quest/race/IRaceRandom.h"
#include "events/croco_quest/ui/CrocoQuestBannerTemplate.h"
#include "events/croco_quest/ui/CrocoQuestFeatureDeeplink.h"
#include "events/croco_quest/ui/CrocoQuestFeaturePreWinScreenAnimation.h"
#include "events/croco_quest/ui/CrocoQuestFeatureWinScreenWidgets.h"
#include "events/croco_quest/ui/CrocoQuestPopupTemplates.h"
#include "events/croco_quest/ui/CrocoQuestRewardPagesTemplate.h"
#include "events/croco_quest/ui/CrocoQuestSceneSettings.h"
#include "events/croco_quest/ui/CrocoQuestScreens.h"
#include "events/croco_quest/ui/CrocoQuestWinScreenWidgetContent.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenTemplate.h"
#include "events/framework/settings/EventModuleSettingsFile.h"
#include "session/api/platform/IConfigController.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

EventModuleIdentity CrocoQuestIdentity() {
    return {
        .Game = Gameplay::GameType::CrocoQuest,
        .Placement = GameStartPlacement::crocoQuestScreen,
        // A croco level always continues where it stood: the race keeps its place.
        .OffersContinueOrRestart = false,
        .CardPlace = EventCardPlace::BeforeAvatars,
    };
}

// The game type of croco quest games.
constexpr auto CrocoQuestGameMode = static_cast<std::int32_t>(Gameplay::GameType::CrocoQuest);

// The result screen's cards: a sequence race's (mode 0) and an any-game
// race's (mode 1), both after croco quest games, a promo until a level is
// won and the progress card after.
std::vector<VaneUI::Widgets::VaneWidgetSetup> WinScreenCards() {
    std::vector<VaneUI::Widgets::VaneWidgetSetup> cards;
    for (const std::int32_t mode : {0, 1}) {
        VaneUI::Widgets::VaneWidgetSetup card;
        card.SetupMode = mode;
        card.GameModeForProgressWidget = std::vector<std::int32_t>{CrocoQuestGameMode};
        card.GameModeForPromoWidget = std::vector<std::int32_t>{CrocoQuestGameMode};
        card.ProviderMode = VaneUI::Widgets::WidgetProviderMode::CheckEventProgress;
        cards.push_back(card);
    }
    return cards;
}

} // namespace

EventModuleInstalled InstallCrocoQuest(::Corvane::Core::ContextBase& context,
                                       const EventModuleInstallDeps& deps) {
    const auto config = context.GetInstance<Platform::IConfigController>();
    if (!config) {
        Log::Write(Log::LogType::Error, "events: croco quest has no remote configuration and is left out");
        return {};
    }
    // The controller holds the configuration by reference: the context
    // keeps both until the process ends. The screens go after the
    // controller, which calls them to its end.
    struct Module {
        std::optional<ClockRaceRandom> Random;
        CrocoQuestScreens Screens;
        std::unique_ptr<CrocoQuestController> Controller;
    };
    auto module = std::make_shared<Module>();
    if (deps.Seed) {
        module->Random.emplace(*deps.Seed);
    }
    CrocoQuestControllerInitializationData data{
        Core::ReadEventModuleSettingsFile(deps.Assets / "settings" / "CrocoQuestSettings.json"), *config,
        false, true, std::vector<std::int32_t>{CrocoQuestGameMode}};
    data.BuildSceneSettings = &CrocoQuestSceneSettings::Build;
    if (module->Random) {
        data.Random = &*module->Random;
    }
    data.Assets = deps.Assets;
    data.Windows = &module->Screens;
    data.Banner = &module->Screens.Banner();
    data.Ui = &module->Screens.Ui();
    data.WinScreenWidgets = std::make_shared<CrocoQuestFeatureWinScreenWidgets>(module->Screens);
    data.Deeplink = std::make_shared<CrocoQuestFeatureDeeplink>(module->Screens.Ui());
    // The game shows no pre-win screen (ShowPreWinAnimation false above).
    data.PreWinScreenAnimation =
        std::make_shared<CrocoQuestFeaturePreWinScreenAnimation>(module->Screens.Ui());
    module->Controller = std::make_unique<CrocoQuestController>(std::move(data));
    module->Screens.Bind(*module->Controller);
    std::shared_ptr<CrocoQuestController> controller(module, module->Controller.get());
    // Before the first check of an event's Banner package, which asks for
    // the banner, and of its Resources package, whose scene settings name
    // the screen.
    const auto moduleOf = [weak = std::weak_ptr<CrocoQuestController>(controller)] {
        return weak.lock().get();
    };
    RegisterBanner(moduleOf);
    RegisterEventScreen(moduleOf, deps.Assets);
    RegisterPopups(moduleOf, deps.Assets);
    RegisterRewardPages(deps.Assets);
    CrocoQuestWinScreenWidgetContent::RegisterTemplate();
    Corvane::Core::DI::BindService<CrocoQuestController>(context, controller);
    return {controller, WinScreenCards(), CrocoQuestIdentity()};
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
