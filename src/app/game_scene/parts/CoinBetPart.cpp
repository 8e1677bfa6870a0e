/*
 * Connects the coin bet to the game scene. AddCoinBetWindows registers the bet's templates and
 * adds them to the scene's windows. BindCoinBet then gathers the scene's views and callbacks into
 * one object and gives it to the bet's controller.
 */
#include "app/game_scene/ExtraChallengeSceneViews.h"
#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/extra_challenge/ExtraChallengeController.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeTemplates.h"
#include "engine/CanvasGroup.h"
#include "l10n/LocalizationControllerBase.h"
#include "session/preparation/GameManager.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// Over the coin box's pictures (CoinsBoxPart).
void AddCoinBetWindows(GameSceneServices& s, VaneUI::UiSceneSettings& windows) {
    // CoinsBoxPart sets these two pictures earlier in the same round, so it must stay ahead of
    // CoinBetPart in GameSceneParts. The other way round, the templates would be given pictures
    // not yet set.
    ExtraChallenge::ExtraChallengeTemplates::Register({s.CoinsBoxCoin, s.CoinsBoxPanel}, s.Coins,
                                                      s.Localization, s.Sounds);
    ExtraChallenge::ExtraChallengeTemplates::AddTo(windows);
}

// The bet's screens of this scene, handed to its controller, which outlives
// the scene (the context takes them back at unload).
void BindCoinBet(GameSceneServices& s) {
    // A scene without a bet controller has nobody to take the views, so s.BetViews is left as it
    // was.
    if (!s.Bet) {
        return;
    }
    ExtraChallengeSceneViews::Parts views;
    views.Windows = Engine::Handle<VaneUI::WindowsManager>(s.Windows);
    views.Board = s.BoardViewProvider;
    views.IsGameScene = [] { return SceneHelper::IsGameScene(); };
    views.Rewarded = s.Rewarded;
    views.WhiteCover = Engine::Handle<Engine::CanvasGroup>(s.Tree.WinWhite);
    views.Routines = s.Routines;
    // Held weakly because the controller may still have this callback when the game manager is
    // gone; the restart is then skipped.
    views.RestartStage = [games = std::weak_ptr(s.Games)] {
        if (const auto manager = games.lock()) {
            manager->RestartCurrentStage();
        }
    };
    // The scene's services and the controller are given the same views object.
    s.BetViews = std::make_shared<ExtraChallengeSceneViews>(std::move(views));
    s.Bet->SetViews(s.BetViews);
}

} // namespace

const GameScenePart CoinBetPart{AddCoinBetWindows, BindCoinBet};

} // namespace Corvane::Tallyrun::GameUi
