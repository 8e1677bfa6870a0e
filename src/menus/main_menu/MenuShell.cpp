/*
 * Passes the menus' shell requests on to the scene loader, the application helpers and the
 * playback controller, keeping the interstitial adverts and the sounds it was built with.
 */
#include "menus/main_menu/MenuShell.h"

#include "core/utils/ApplicationUtils.h"
#include "l10n/sound/SoundId.h"
#include "session/api/l10n/IPlaybackController.h"
#include "ui/runtime/SceneHelper.h"

namespace Corvane::Tallyrun::Menus {

MenuShell::MenuShell(std::shared_ptr<Platform::IAdsManagerTallyrun> ads,
                     std::shared_ptr<Sound::IPlaybackController> sounds)
    : _interstitials(std::move(ads)), _sounds(std::move(sounds)) {}

void MenuShell::LoadGameScene(GameStartPlacement placement) {
    // The placement travels with the scene load as its argument.
    SceneHelper::LoadScene(ProjectScenes::Game, placement);
}

void MenuShell::GoToBackground() {
    Utils::ApplicationUtils::GoToBackground();
}

void MenuShell::PlayClickSound() {
    // The sound controller is optional, so a null one ends the call here.
    if (_sounds) {
        _sounds->PlaySound(Sound::SoundId::UIMainButtonsPressed, 0);
    }
}

} // namespace Corvane::Tallyrun::Menus
