#include "app/menu_scene/parts/MenuSceneParts.h"
#include "app/menu_scene/parts/MenuSceneServices.h"
#include "core/di/ServiceBinding.h"
#include "platform/ui/rewarded/RewardedPopupTemplate.h"
#include "platform/ui/rewarded/RewardedUiAdapter.h"
#include "platform/ui/rewarded/RewardedWrapper.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::MenuScene {

namespace {

void AddRewardedWindows(MenuSceneServices&, VaneUI::UiSceneSettings& windows) {
    Platform::RewardedPopupTemplate::Register();
    Platform::RewardedPopupTemplate::AddTo(windows);
}

// An event screen of the menu asks for rewarded adverts too: the game's one
// rewarded flow shows its popups over this scene's windows while it runs
// (the game scene takes them over at its start).
void BindRewarded(MenuSceneServices& s) {
    if (const auto flow = Core::DI::FindService<Platform::RewardedWrapper>()) {
        flow->UiAdapter().SetWindows(
            [windows = Engine::Handle<VaneUI::WindowsManager>(s.Windows)]() -> VaneUI::IWindowsManager* {
                return windows.Get();
            });
    }
}

} // namespace

const MenuScenePart RewardedPart{AddRewardedWindows, BindRewarded};

} // namespace Corvane::Tallyrun::MenuScene
