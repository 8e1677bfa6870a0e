/*
 * Offers the bonus choice in the game scene: its window, its hooks and their link to a running
 * game. The window's template is registered and listed in the AddWindows round, and Bind then
 * builds the hooks and keeps them in s.Bonus. Later WireChooseBonus joins the hooks to the game
 * window and the game, and UnwireChooseBonus parts them again. Both calls do nothing to the bonus
 * when the scene has no hooks.
 */
#include "app/game_scene/ChooseBonusHooks.h"
#include "app/game_scene/parts/GameScene.h"
#include "app/game_scene/parts/GameSceneParts.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/TemplateReference.h"
#include "game_ui/window/GameWindowController.h"
#include "game_ui/window/bonus/ChooseBonusWindowView.h"
#include "l10n/LocalizationControllerBase.h"
#include "session/api/BonusModificatorCatalog.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/api/platform/IRewardedWrapper.h"
#include "session/controller/GameController.h"
#include "session/input/GameUiLocker.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

void AddChooseBonusWindows(GameSceneServices&, VaneUI::UiSceneSettings& windows) {
    Gameplay::ChooseBonus::RegisterChooseBonusWindowTemplate();
    // Phone and tablet have separate window lists, so the window goes into both. They refer to the
    // template by name, which is why it is registered first.
    for (auto* device : {&windows.Phone(), &windows.Tablet()}) {
        device->AddWindow(
            Engine::TemplateReference::ByName(Gameplay::ChooseBonus::ChooseBonusWindowView::TemplateName));
    }
}

// The board's controller, made before, took the offer when these hooks
// have the bonus (ChooseBonusHooks::IsEnabled).
void BindChooseBonus(GameSceneServices& s) {
    ChooseBonusHooks::Services bonus;
    bonus.Controller = s.ChooseBonus;
    bonus.Catalog = s.BonusCatalog;
    bonus.Params = s.Params;
    bonus.Analytics = s.Analytics;
    bonus.ViewReceiver = s.ViewReceiver;
    bonus.GameEvents = s.Events;
    bonus.Locker = s.Locker;
    bonus.Windows = s.Windows;
    bonus.Rewarded = s.Rewarded;
    bonus.Assets = s.Assets;
    bonus.Localization = s.Localization;
    s.Bonus = std::make_shared<ChooseBonusHooks>(std::move(bonus));
}

} // namespace

const GameScenePart ChooseBonusPart{AddChooseBonusWindows, BindChooseBonus};

void GameScene::WireChooseBonus(const std::shared_ptr<Gameplay::GameController>& game) {
    // Null when the game window isn't on top; Wire is given the pointer as it is.
    GameWindowView* view = OpenGameWindowView();
    if (!Services.Bonus || !Services.Bonus->HasBonus()) {
        return;
    }
    // The callback holds the game weakly, so wiring the hooks doesn't prolong the game's life. The
    // count is read at each call, and is 0 once the game is gone.
    Services.Bonus->Wire(view, [game = std::weak_ptr(game)] {
        const auto running = game.lock();
        return running ? running->Utils().GetStageClearCount() : 0;
    });
}

void GameScene::UnwireChooseBonus() {
    if (Services.Bonus) {
        Services.Bonus->Unwire();
    }
}

} // namespace Corvane::Tallyrun::GameUi
