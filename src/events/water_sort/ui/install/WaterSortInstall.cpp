#include "events/water_sort/ui/install/WaterSortInstall.h"

#include "base/EnumNames.h"
#include "core/di/ServiceBinding.h"
#include "core/log/Logging.h"
#include "engine/image/TextureLoader.h"
#include "events/framework/settings/EventModuleSettingsFile.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/records/WaterSortEventLevelData.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "events/water_sort/ui/WaterSortBannerView.h"
#include "events/water_sort/ui/WaterSortEventTexts.h"
#include "events/water_sort/ui/WaterSortFeatureWinScreenWidgets.h"
#include "events/water_sort/ui/WaterSortGetMoreMovesPopupController.h"
#include "events/water_sort/ui/WaterSortRewardedAdButton.h"
#include "events/water_sort/ui/WaterSortWinScreenWidgetContent.h"
#include "events/water_sort/ui/install/WaterSortAdvertiseController.h"
#include "events/water_sort/ui/screen/WaterSortEventScreenController.h"
#include "platform/ui/game_ads/AdsManagerTallyrun.h"
#include "session/api/events/EventPlayRequest.h"
#include "session/api/platform/IConfigController.h"
#include "session/api/platform/IRewardedWrapper.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <any>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

EventModuleIdentity WaterSortIdentity() {
    return {
        .Game = Gameplay::GameType::WaterSort,
        .Placement = GameStartPlacement::liveopsScreen,
        .LevelStart = EventLevelStart::DefaultGame,
        .Segment = EventSegment::GamesPerDay,
        // Every game pays moves at the plain rate, won or lost.
        .LevelEndDetails = [](const EventLevelEndFacts&) -> std::any {
            return Binding::WaterSortEventLevelData{1.0f, Binding::RoundLogic::RoundToInt, false};
        },
    };
}

// The file's bytes; none when it cannot be read.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The rewarded adverts as the game binds them (in a service holder); null
// without them: no moves for adverts.
std::shared_ptr<Platform::IRewardedWrapper> RewardedOf(::Corvane::Core::ContextBase& context) {
    const auto holder = context.GetInstance<::Corvane::Core::DI::ServiceHolder<Platform::IRewardedWrapper>>();
    return holder ? holder->Value : nullptr;
}

} // namespace

EventModuleInstalled InstallWaterSort(::Corvane::Core::ContextBase& context,
                                      const EventModuleInstallDeps& deps) {
    const auto config = context.GetInstance<Platform::IConfigController>();
    if (!config) {
        Log::Write(Log::LogType::Error, "events: water sort has no remote configuration and is left out");
        return {};
    }
    // The controller holds the configuration by reference: the context
    // keeps both until the process ends.
    // The event's adverts over the game's, kept by the context like the
    // controller; without the game's adverts none ever shows.
    std::shared_ptr<Platform::WaterSortAdvertiseController> adverts;
    if (const auto ads = context.GetInstance<Platform::AdsManagerTallyrun>()) {
        adverts = Platform::WaterSortAdvertiseController::Create(*ads);
        Corvane::Core::DI::BindService<Platform::WaterSortAdvertiseController>(context, adverts);
    }
    // The events' texts go with the controller, which is let go first.
    struct Module {
        WaterSortEventTexts Texts;
        std::unique_ptr<WaterSortController> Controller;
    };
    auto module = std::make_shared<Module>();
    WaterSortControllerInitializationData data{*config, std::nullopt, true, nullptr};
    data.Adverts = adverts.get();
    // The context keeps the rewarded flow until the process ends.
    data.Rewarded = RewardedOf(context).get();
    data.Registrations = &module->Texts;
    const std::filesystem::path settings = deps.Assets / "settings" / "WaterSortSettings.json";
    const Core::EventModuleSettingsFile file = Core::ReadEventModuleSettingsFile(settings);
    data.ClickSoundId = file.ClickSoundId;
    const WaterSortModuleSettings own = WaterSortEventAssets::ReadModuleSettings(FileBytes(settings));
    data.AdvertSettings = own.Adverts;
    module->Controller = std::make_unique<WaterSortController>(std::move(data));
    module->Texts.Bind(*module->Controller, deps.Assets);
    std::shared_ptr<WaterSortController> controller(module, module->Controller.get());
    controller->SetWinScreenWidgets(MakeWinScreenWidgets(*controller));
    const auto ui = std::make_shared<SubControllerUi>(*controller);
    if (!file.AppIconForPopups.empty()) {
        // No picture there: the popups go without the module's icon.
        if (const auto icon =
                Engine::TextureLoader::FromPngFile((deps.Assets / file.AppIconForPopups).string())) {
            ui->SetAppIconForPopups(Engine::TextureLoader::SpriteOrPlaceholder(icon, "app_icon"));
        }
    }
    const Core::AwardLookSprites looks = Core::LoadAwardLookSprites(deps.Assets);
    ui->SetMovesIcon(looks.Prizes.Moves);
    ui->SetAwardLooks(looks);
    ui->SetFlaskPicture(Core::LoadEventPicture(deps.Assets, "flask"));
    const auto picture = [&deps](const char* name) { return Core::LoadEventPicture(deps.Assets, name); };
    ui->SetGardenPictures({picture("watering_can"),
                           picture("flower_pot"),
                           {picture("flower_stem"), picture("flower_leaves"), picture("flower_bloom")}});
    // An ease the engine does not know keeps the screen's.
    ui->SetOpenFade(own.UseOpenFade,
                    Base::ParseEnum<Engine::Ease>(own.OpenFadeEase).value_or(Engine::Ease::InOutQuad),
                    own.OpenFadeDuration);
    controller->SetUi(ui);
    controller->SetPopups(ui);
    RegisterGetMoreMovesPopup();
    RegisterWinScreenWidget();
    RegisterEventScreen(ui->GardenPictures().Flower);
    RegisterBanner(controller);
    RegisterWaterSortRewardedAdButton();
    Corvane::Core::DI::BindService<WaterSortController>(context, controller);

    VaneUI::Widgets::VaneWidgetSetup cards;
    cards.SetupMode = static_cast<std::int32_t>(EventLevelMode::Any);
    cards.GameModeForPromoWidget = std::vector<std::int32_t>{};
    cards.ProviderMode = VaneUI::Widgets::WidgetProviderMode::ForceProgress;
    cards.EnableRewardedForWalletWidget = true;
    return {controller, {cards}, WaterSortIdentity()};
}

} // namespace Corvane::Tallyrun::Events::WaterSort
