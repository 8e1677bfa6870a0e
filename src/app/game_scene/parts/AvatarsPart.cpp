/*
 * Adds the avatar reward screen to the scene's windows when the avatars module is present and
 * enabled; otherwise it loads no pictures and registers nothing.
 */
#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "avatars/core/AvatarsController.h"
#include "avatars/ui/AvatarsRewardScreenVc.h"
#include "avatars/ui/AvatarsTemplates.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// The screen of an avatar won, while the module is on.
void AddAvatarsWindows(GameSceneServices& s, VaneUI::UiSceneSettings& windows) {
    const auto& avatars = s.Avatars;
    if (!avatars || !avatars->IsEnabled()) {
        return;
    }
    // Registration supplies the controller and the pictures before the screen is added to the
    // window settings.
    Corvane::Avatars::AvatarsTemplates::RegisterRewardScreen(
        avatars.get(),
        Corvane::Avatars::AvatarsTemplates::LoadDefaultAvatar(s.Assets,
                                                              avatars->Settings().DefaultAvatarPath),
        Corvane::Avatars::AvatarsTemplates::LoadPictureSprites(s.Assets));
    Corvane::Avatars::AvatarsTemplates::AddRewardScreenTo(windows);
}

} // namespace

// This part has a windows step only; the empty second slot means no board step.
const GameScenePart AvatarsPart{AddAvatarsWindows, nullptr};

} // namespace Corvane::Tallyrun::GameUi
