#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "app/game_scene/parts/SceneSprites.h"
#include "economy/ui/views/coins/CoinsBoxTemplates.h"
#include "l10n/LocalizationControllerBase.h"
#include "platform/api/NoRewardedAdverts.h"
#include "ui/runtime/SceneHelper.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// The win screen's coin box: its popup here, its card when the screen asks
// (WinScreenPart), both over the same pictures.
void AddCoinsBoxWindows(GameSceneServices& s, VaneUI::UiSceneSettings& windows) {
    s.CoinsBoxCoin = SceneSprite(s.Assets, "coin");
    s.CoinsBoxPanel = ScenePanelSprite(s.Assets);
    Coins::CoinsRewardPopupServices popup;
    popup.Coins = s.Coins;
    popup.Rewarded = s.Rewarded;
    if (!popup.Rewarded) {
        popup.Rewarded = std::make_shared<Platform::NoRewardedAdverts>();
    }
    popup.Sounds = s.Sounds;
    popup.IsGameScene = [] { return SceneHelper::IsGameScene(); };
    popup.Localization = s.Localization;
    Coins::CoinsBoxTemplates::RegisterPopup({s.CoinsBoxCoin, s.CoinsBoxPanel}, std::move(popup));
    Coins::CoinsBoxTemplates::AddPopupTo(windows);
}

} // namespace

const GameScenePart CoinsBoxPart{AddCoinsBoxWindows, nullptr};

} // namespace Corvane::Tallyrun::GameUi
