/*
 * Registers the second-chance popup with the scene's windows and builds the factory that makes the
 * controllers behind the offers. The part has a window step and no bind step: the services are
 * gathered in the factory function instead. They are copied out of the scene's services at that
 * call, so a service set there afterwards does not reach the factory.
 */
#include "app/game_scene/parts/SecondChancePart.h"

#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "app/game_scene/parts/SceneSprites.h"
#include "core/api/ILocalizationController.h"
#include "economy/boosters/AddBoosterController.h"
#include "economy/boosters/BoosterFacade.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "game_ui/window/second_chance/SecondChanceController.h"
#include "game_ui/window/second_chance/SecondChancePopupTemplate.h"
#include "l10n/LocalizationControllerBase.h"
#include "platform/api/NoRewardedAdverts.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/runtime/UpdateProvider.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

void AddSecondChanceWindows(GameSceneServices& s, VaneUI::UiSceneSettings& windows) {
    SecondChancePopupTemplate::Register({ScenePanelSprite(s.Assets), SceneSprite(s.Assets, "booster_add")});
    SecondChancePopupTemplate::AddTo(windows);
}

} // namespace

const GameScenePart SecondChancePart{AddSecondChanceWindows, nullptr};

SecondChanceControllerFactory MakeSecondChanceFactory(GameSceneServices& s) {
    SecondChanceServices services;
    services.GameProfile = s.GameProfile;
    services.GameModel = s.Models;
    services.Analytics = s.Analytics;
    services.Rewarded = s.Rewarded;
    // Without a bound advert source a null object takes its place, so the controller is given a
    // non-null pointer either way.
    if (!services.Rewarded) {
        services.Rewarded = std::make_shared<Platform::NoRewardedAdverts>();
    }
    services.Windows = s.Windows;
    // The count is asked of the parameters at each call and not fixed here. The pointer is used
    // without a test, so the parameters must be set before this function runs.
    services.AddsCount = [params = s.Params] { return params->GetSecondChanceAddsCount(); };
    services.AnimateAdds = [boosters = s.Boosters](std::int32_t from, std::int32_t to) {
        boosters->Add().Animate(from, to);
    };
    services.IsGameScene = [] { return SceneHelper::IsGameScene(); };
    services.Localization = s.Localization;
    services.Crashlytics = s.Crashlytics;
    return
        [services](std::function<void(bool, float)> onEndGame) -> std::shared_ptr<ISecondChanceController> {
            // The captured services are const inside this lambda, so a copy is made to move from.
            // The factory can then be called again with the same services.
            SecondChanceServices made = services;
            return std::make_shared<SecondChanceController>(std::move(onEndGame), std::move(made));
        };
}

} // namespace Corvane::Tallyrun::GameUi
