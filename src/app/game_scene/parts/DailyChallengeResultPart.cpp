/*
 * Shows the result of a daily game on the daily challenge's own screens. Those screens are added
 * to the scene's windows in the AddWindows round, and OpenDailyResultScreen fills and opens one
 * when a game ends. It turns the request's selected cards into the form the daily screens take,
 * adds the popups from PopupsOf and the board's look, and passes all of it to
 * DailyResultScreens::Open.
 */
#include "app/game_scene/DailyResultScreens.h"
#include "app/game_scene/parts/GameScene.h"
#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "game_ui/board/style/BoardStyleProviderCreator.h"
#include "game_ui/board/style/IBoardStyle.h"
#include "game_ui/window/EndGameAnimation.h"
#include "game_ui/window/win/AbstractWidgetControllerAdapter.h"
#include "game_ui/window/win/WidgetsForWinScreenDto.h"
#include "session/modes/GameModeStrategy.h"
#include "session/modes/GameStrategyManager.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/widgets/AbstractWidgetController.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

void AddDailyChallengeResultWindows(GameSceneServices&, VaneUI::UiSceneSettings& windows) {
    DailyResultScreens::AddTo(windows);
}

} // namespace

// Nothing to bind: the screens are opened through GameScene::OpenDailyResultScreen.
const GameScenePart DailyChallengeResultPart{AddDailyChallengeResultWindows, nullptr};

// The daily screens show the cards the game's win screen would: the same
// templates and data, handed to the module's adapters.
bool GameScene::OpenDailyResultScreen(WinScreenRequest request) {
    // Checked before the card selectors run, so a scene without a window manager returns false
    // without selecting or building a card.
    if (!Services.Windows)
        return false;
    DailyResultScreens::Cards cards;
    if (request.SelectCardsLegacy) {
        for (const WidgetsForWinScreenLegacyDto& entry : LegacyCards(request.SelectCardsLegacy()))
            cards.WidgetsLegacy.push_back({entry.Order, entry.Template, entry.Data});
    }
    if (request.SelectCards) {
        for (const WidgetsForWinScreenDto& entry : Cards(request.SelectCards())) {
            // The daily screens need the widget itself, so it is taken out of its adapter. An
            // entry that is no adapter, or whose widget is of another type, is dropped and the
            // rest keep their order values: of entries 1, 2 and 3 with 2 unusable, 1 and 3 remain.
            const auto* adapter = dynamic_cast<const AbstractWidgetControllerAdapter*>(entry.Entry.get());
            auto* card =
                adapter ? dynamic_cast<VaneUI::Widgets::AbstractWidgetController*>(adapter->WidgetInstance())
                        : nullptr;
            if (card)
                cards.Widgets.push_back({entry.Order, card, adapter->Data()});
        }
    }
    cards.Game = DailyResultScreens::PopupsOf(Services);
    cards.Board = std::move(request.BoardSprite);
    // Without styles or a style provider, BoardGrid keeps its default.
    if (const auto style = Services.Styles ? Services.Styles->GetBoardStyleProvider() : nullptr)
        cards.BoardGrid = style->Base()->GetColor(BoardStyleColorKey::GridColor);
    if (Services.GameMode) {
        const auto& strategy = Services.GameMode->GetGameModeStrategy();
        // True only when a strategy exists and its score mode is Disabled; with no strategy the
        // result counts as having a score.
        cards.ScoreLess = strategy && strategy->GetScoreMode() == Gameplay::ScoreMode::Disabled;
    }
    // The game type is fixed to Daily, as this method serves no other kind of game.
    cards.ForegroundFadeColor =
        EndGameAnimation::GetColor(Services.Improvements.get(), Gameplay::GameType::Daily);
    return DailyResultScreens::Open(*Services.Windows, request.IsWin, Services.GameProfile, std::move(cards));
}

} // namespace Corvane::Tallyrun::GameUi
