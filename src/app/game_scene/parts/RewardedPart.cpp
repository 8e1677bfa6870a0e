#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "platform/ui/rewarded/RewardedPopupTemplate.h"
#include "platform/ui/rewarded/RewardedUiAdapter.h"
#include "platform/ui/rewarded/RewardedWrapper.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

void AddRewardedWindows(GameSceneServices&, VaneUI::UiSceneSettings& windows) {
    Platform::RewardedPopupTemplate::Register();
    Platform::RewardedPopupTemplate::AddTo(windows);
}

// The game's one rewarded flow shows its popups over this scene's windows
// (the context takes them back at unload).
void BindRewarded(GameSceneServices& s) {
    if (s.RewardedFlow) {
        s.RewardedFlow->UiAdapter().SetWindows(
            [windows = Engine::Handle<VaneUI::WindowsManager>(s.Windows)]() -> VaneUI::IWindowsManager* {
                return windows.Get();
            });
    }
}

} // namespace

const GameScenePart RewardedPart{AddRewardedWindows, BindRewarded};

} // namespace Corvane::Tallyrun::GameUi
