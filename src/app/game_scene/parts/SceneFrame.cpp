#include "app/game_scene/parts/SceneFrame.h"

#include "app/context/ProjectServices.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "app/game_scene/parts/SceneSprites.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLoader.h"
#include "game_ui/window/GameWindowView.h"
#include "session/input/GameUiLocker.h"
#include "session/signals/SignalsToGameplay.h"
#include "ui/runtime/UpdateProvider.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <string>

namespace Corvane::Tallyrun::GameUi {

namespace {

// The phone layout the scene is drawn for, and the game window's bars above
// the board (the one below is the device's bottom bar).
constexpr Engine::Vector2 ReferenceSize{375, 667};
constexpr float BoardTop = 128;
const Engine::Color SceneBackground = Engine::Color::FromBytes(0xF4, 0xF6, 0xFA);

} // namespace

std::shared_ptr<Engine::Sprite> SceneSprite(const std::filesystem::path& assets, const char* name) {
    return Engine::TextureLoader::SpriteOrPlaceholder(
        Engine::TextureLoader::FromPngFile((assets / "sprites" / (std::string(name) + ".png")).string()),
        name);
}

std::shared_ptr<Engine::Sprite> ScenePanelSprite(const std::filesystem::path& assets) {
    constexpr const char* name = "panel_rounded";
    return Engine::TextureLoader::SpriteOrPlaceholder(
        Engine::TextureLoader::FromPngFile((assets / "sprites" / (std::string(name) + ".png")).string()),
        name, 100, {16, 16, 16, 16});
}

namespace SceneFrame {

void Make(GameSceneServices& services) {
    Core::ContextBase& context = *services.Context;
    services.Gameplay = std::make_shared<Gameplay::SignalsToGameplay>();
    BindService<Gameplay::ISignalsToGameplayReceiver>(context, services.Gameplay);
    BindService<Gameplay::ISignalsToGameplaySender>(context, services.Gameplay);
    services.Locker = std::make_shared<Gameplay::GameUiLocker>(services.ViewSender);
    BindService<Gameplay::GameUiLocker>(context, services.Locker);
    services.Update = services.Root->AddComponent<Utils::UpdateProvider>();

    // The board first, under the window canvas that draws the game window.
    services.Tree = BuildBoardSceneTree(ReferenceSize, BoardTop, GameWindowView::BottomBarHeight());
    // On a phone made wide the board stands centred between wide margins.
    services.BoardScaler = VaneUI::FollowDeviceReference(services.Tree.Canvas);
    auto* background = Engine::GameObject::Create("SceneBackground", services.Tree.Canvas->transform());
    background->transform()->SetAsFirstSibling();
    background->rectTransform()->Stretch();
    auto* backgroundImage = background->AddComponent<Engine::Image>();
    backgroundImage->SetColor(SceneBackground);
    backgroundImage->SetRaycastTarget(false);

    services.Windows = VaneUI::CreateWindowsCanvas("WindowsCanvas", ReferenceSize, 1);
    services.Trophy = SceneSprite(services.Assets, "best_score_trophy");
}

void StartWindows(GameSceneServices& services, std::shared_ptr<VaneUI::UiSceneSettings> windows) {
    services.Windows->SetSettings({std::move(windows)});
    // As in the menu scene: each window mirrors itself in Arabic, which its
    // keyed labels expect when they mirror themselves back.
    services.Windows->Initialize(services.LocalizationListener);
}

} // namespace SceneFrame

} // namespace Corvane::Tallyrun::GameUi
