#include "app/context/ProjectServices.h"
#include "app/context/SaveFailureToast.h"
#include "app/menu_scene/MenuSceneSetup.h"
#include "core/api/IHapticProvider.h"
#include "core/api/IVaneAppController.h"
#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/log/EngineConsole.h"
#include "engine/Application.h"
#include "engine/image/TextureLoader.h"
#include "game_ui/board/tutorial/TutorialManager.h"
#include "l10n/LocalizationControllerBase.h"
#include "menus/me/MiniGameController.h"
#include "menus/me/MiniGameWrapperNative.h"
#include "menus/me/VaneZendeskParametersSetter.h"
#include "menus/windows/SettingsServices.h"
#include "platform/api/IVaneZendesk.h"
#include "platform/native/INativeRuntime.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/user/UserProfileManager.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/preparation/GameManager.h"
#include "ui/runtime/SceneHelper.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace Corvane::Tallyrun {

namespace {

void ReportUnreadable(const std::filesystem::path& file, const std::string& why) {
    Log::EngineConsole::LogError("cannot read " + file.string() + ": " + why);
}

// The text of assets/settings/NAME; none for a file that cannot be read
// (reported).
std::optional<std::string> SettingsText(const std::filesystem::path& assets, const char* name) {
    namespace RegularFile = DataManagement::RegularFile;
    const std::filesystem::path file = assets / "settings" / name;
    auto text = RegularFile::TryReadText(file, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
    if (!text) {
        ReportUnreadable(file, text.Error().message);
        return std::nullopt;
    }
    return std::move(text).Value();
}

// The mini game page's address; none for an empty one, and a file that
// cannot be read or has no text "url" is reported.
std::string MiniGameUrl(const std::filesystem::path& assets) {
    const auto text = SettingsText(assets, "mini_game.json");
    if (!text)
        return {};
    const nlohmann::json json = Json::ParseLimited(*text);
    if (json.is_discarded() || !json.is_object() || !json.contains("url") || !json["url"].is_string()) {
        ReportUnreadable(assets / "settings" / "mini_game.json", "it needs a text \"url\"");
        return {};
    }
    return json["url"].get<std::string>();
}

// The how-to-play tutorial: where it returns to, the game prepared for it,
// what the caller tells the running game, then the game scene.
void StartHowToPlay(GameUi::PlacementInfo placement, const std::function<void()>& beforeLoad) {
    const auto tutorial = FindService<GameUi::TutorialManager>();
    const auto games = FindService<Gameplay::GameManager>();
    if (!tutorial || !games)
        return;
    tutorial->SetPlacement(std::move(placement));
    games->PrepareTutorial();
    if (beforeLoad)
        beforeLoad();
    SceneHelper::LoadScene(ProjectScenes::Game);
}

// A game-screen placement keeps the running game to go back to.
GameUi::PlacementInfo SettingsHowToPlayPlacement() {
    if (!SceneHelper::IsGameScene())
        return GameUi::MenuHowToPlayPlacement{};
    const auto models = FindService<Data::GameModelManager>();
    const auto profile = FindService<Data::GameProfileManager>();
    return GameUi::GameHowToPlayPlacement{models ? models->GameType() : Gameplay::GameType::Default,
                                          profile ? profile->CurrentGameData() : nullptr};
}

// The about page's links; none for a file that cannot be read (reported).
Menus::AboutLinks AboutLinks(const std::filesystem::path& assets) {
    const auto text = SettingsText(assets, "about_links.json");
    if (!text)
        return {};
    auto links = Menus::ReadAboutLinks(*text);
    if (!links) {
        ReportUnreadable(assets / "settings" / "about_links.json", links.Error().message);
        return {};
    }
    return std::move(links).Value();
}

// Where the device opens no screens of its own, an entry that asks for one
// says so in the toast over every window: the help centre and the privacy
// pages come from the game's servers, which are not there, whatever the
// network.
std::function<void()>
ScreenUnavailableToast(const std::filesystem::path& assets,
                       std::shared_ptr<const Localization::ILocalizationController> texts) {
    const auto device = Platform::NativeRuntime::Get();
    if (!device || device->OpensScreens() || !texts) {
        return {};
    }
    // An information sign, not the no-network one: nothing is wrong with the network.
    const std::string info = "menu/me_about.png";
    auto icon = Engine::TextureLoader::SpriteOrPlaceholder(
        Engine::TextureLoader::FromPngFile((assets / "sprites" / info).string()), info);
    return [show = SaveFailureToast::Shower(assets, std::move(icon)), texts = std::move(texts)] {
        show(texts->GetValueByKey("server_content_unavailable_title"),
             texts->GetValueByKey("server_content_unavailable_text"));
    };
}

} // namespace

void SetSupportDeskParameters() {
    const auto desk = FindService<Platform::IVaneZendesk>();
    const auto app = FindService<Platform::IVaneAppController>();
    if (!desk || !app)
        return;
    ModulesImplementation::VaneZendeskParametersSetter(desk, app).Initialize();
}

void BindMeScreen(Core::ContextBase& context, const std::filesystem::path& assets) {
    Menus::SettingsParts parts;
    parts.Profile = FindService<Data::UserProfileManager>();
    parts.Sounds = FindService<Sound::IPlaybackController>();
    parts.Haptics = FindService<Haptic::IHapticProvider>();
    parts.Analytics = FindService<Platform::IGameAnalyticsSender>();
    parts.App = FindService<Platform::IVaneAppController>();
    parts.SupportDesk = FindService<Platform::IVaneZendesk>();
    parts.Localization = FindService<Localization::LocalizationController>();
    parts.Version = Engine::Application::version();
    parts.Links = AboutLinks(assets);
    parts.ShowScreenUnavailable = ScreenUnavailableToast(assets, parts.Localization);
    auto settings = Menus::MakeSettingsServices(parts);
    // Both how-to-play entries hide while the game has no tutorial manager.
    if (FindService<GameUi::TutorialManager>()) {
        settings->OpenHowToPlay = [](const std::function<void()>& beforeLoad) {
            StartHowToPlay(SettingsHowToPlayPlacement(), beforeLoad);
        };
        settings->OpenMeHowToPlay = [] { StartHowToPlay(GameUi::MeHowToPlayPlacement{}, nullptr); };
    }
    std::string url = MiniGameUrl(assets);
    if (!url.empty() && parts.Analytics) {
        auto miniGame = std::make_shared<MiniGame::MiniGameController>(
            std::make_shared<MiniGame::MiniGameWrapperNative>(),
            FindService<Localization::LocalizationController>(), parts.Analytics, std::move(url));
        settings->StartMiniGame = [miniGame] { miniGame->StartMiniGame(); };
        BindService<MiniGame::MiniGameController>(context, miniGame);
    }
    context.Bind<Menus::SettingsServices>(settings);
}

} // namespace Corvane::Tallyrun
