#include "events/snakes_and_ladders/ui/install/SnakesAndLaddersInstall.h"

#include "core/di/ServiceBinding.h"
#include "core/log/Logging.h"
#include "engine/image/TextureLoader.h"
#include "events/framework/settings/EventModuleSettingsFile.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersFactory.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventLevelData.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerTemplate.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenTemplate.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventTexts.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersFeatureWidgets.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersFinishPopupContent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRewardedPlayButton.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetTemplate.h"
#include "events/snakes_and_ladders/ui/SubControllerUi.h"
#include "session/api/GameRandom.h"
#include "session/api/GameType.h"
#include "session/api/events/EventPlayRequest.h"
#include "session/api/platform/IConfigController.h"
#include "session/api/platform/IRewardedWrapper.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

EventModuleIdentity SnakesAndLaddersIdentity() {
    return {
        .Game = Gameplay::GameType::SnakesAndLadders,
        .Placement = GameStartPlacement::liveopsScreen,
        .LevelStart = EventLevelStart::DefaultGame,
        .Segment = EventSegment::GamesPerDay,
        // A won game moves the player on; a lost one tells nothing.
        .LevelEndDetails = [](const EventLevelEndFacts& facts) -> std::any {
            if (!facts.Completed) {
                return {};
            }
            return SnakesAndLaddersEventLevelData{true, 1.0f};
        },
    };
}

// The rewarded adverts as the game binds them (in a service holder); null
// without them: no dice for adverts.
std::shared_ptr<Platform::IRewardedWrapper> RewardedOf(::Corvane::Core::ContextBase& context) {
    const auto holder = context.GetInstance<::Corvane::Core::DI::ServiceHolder<Platform::IRewardedWrapper>>();
    return holder ? holder->Value : nullptr;
}

} // namespace

EventModuleInstalled InstallSnakesAndLadders(::Corvane::Core::ContextBase& context,
                                             const EventModuleInstallDeps& deps) {
    const auto config = context.GetInstance<Platform::IConfigController>();
    if (!config) {
        Log::Write(Log::LogType::Error,
                   "events: snakes and ladders has no remote configuration and is left out");
        return {};
    }
    // The controller holds the configuration, the adverts and the random
    // source by reference: the context and the runtime keep them until the
    // process ends. The events' texts go with the controller, which is let
    // go first.
    struct Module {
        SnakesAndLaddersEventTexts Texts;
        std::unique_ptr<SnakesAndLaddersController> Controller;
    };
    const auto rewarded = RewardedOf(context);
    auto module = std::make_shared<Module>();
    const Core::EventModuleSettingsFile file =
        Core::ReadEventModuleSettingsFile(deps.Assets / "settings" / "SnakesAndLaddersSettings.json");
    module->Controller = SnakesAndLaddersFactory::CreateController(
        SnakesAndLaddersSettings{file.ClickSoundId, file.UseOpenFade}, *config, rewarded.get(),
        Gameplay::GameRandom(), {}, &module->Texts);
    module->Texts.Bind(*module->Controller, deps.Assets);
    std::shared_ptr<SnakesAndLaddersController> controller(module, module->Controller.get());
    const Core::AwardLookSprites looks = Core::LoadAwardLookSprites(deps.Assets);
    controller->UseWinScreenWidgets(std::make_shared<SnakesAndLaddersFeatureWidgets>(
        *controller, SnakesAndLaddersFeatureWidgets::TemplatesSource{}, looks.Prizes.Dice));
    // The screens keep a plain reference to the controller, which holds them.
    auto screens = std::make_shared<SubControllerUi>(*controller, &controller->Themes());
    if (!file.AppIconForPopups.empty()) {
        // No picture there: the popups go without the icon.
        if (const auto icon =
                Engine::TextureLoader::FromPngFile((deps.Assets / file.AppIconForPopups).string())) {
            screens->SetAppIconForPopups(Engine::TextureLoader::SpriteOrPlaceholder(icon, "app_icon"));
        }
    }
    RegisterEventScreen(deps.Assets);
    const auto piece = Core::LoadEventPicture(deps.Assets, "pawn");
    RegisterFinishPopupContents(FinishAwardSourceOf(controller), looks.Unavailable, piece);
    controller->UseScreens(screens);
    RegisterBanner(controller);
    RegisterRewardedPlayButton();
    RegisterWinScreenWidget(piece);
    ::Corvane::Core::DI::BindService<SnakesAndLaddersController>(context, controller);

    // The dice wallet after any game; the progress card after the game types
    // whose wins earn dice.
    using Gameplay::GameType;
    VaneUI::Widgets::VaneWidgetSetup cards;
    cards.SetupMode = static_cast<std::int32_t>(EventLevelMode::Any);
    cards.GameModeForProgressWidget = std::vector<std::int32_t>{};
    for (const GameType type : {GameType::Default, GameType::Daily, GameType::PreparationForHoliday,
                                GameType::BookStory, GameType::CrocoQuest, GameType::Postcard}) {
        cards.GameModeForProgressWidget->push_back(static_cast<std::int32_t>(type));
    }
    cards.GameModeForPromoWidget = std::vector<std::int32_t>{};
    cards.ProviderMode = VaneUI::Widgets::WidgetProviderMode::ForceProgress;
    cards.EnableRewardedForWalletWidget = true;
    return {controller, {cards}, SnakesAndLaddersIdentity()};
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
