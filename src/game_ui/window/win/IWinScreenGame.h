#pragma once

#include "session/api/GameType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Gameplay {
class IGameData;
}

namespace Corvane::Tallyrun::GameUi {

// What the result window reads and changes of the game and the player's
// records: the game just finished and the preparation of the next one.
class IWinScreenGame {
public:
    virtual ~IWinScreenGame() = default;

    // The type and data of the current game (the data may be null).
    virtual Gameplay::GameType CurrentGameType() const = 0;
    virtual std::shared_ptr<Gameplay::IGameData> CurrentGameData() const = 0;
    virtual std::int32_t EventScoreTarget() const = 0;
    virtual void SetEventScoreTarget(std::int32_t target) = 0;
    // The current game mode shows the finished board for this result.
    virtual bool IsBoardPreviewEnabled(bool isWin) const = 0;
    // The remote "new_end_game_animation": the game scene offered the
    // "game_win" advert before the result opened.
    virtual bool UseNewEndGameAnimation() const = 0;
    // The localisation key of the longest period whose best score the game
    // beat, or empty.
    virtual std::string BeatenHighScoreKey() = 0;
    // The player's coin bet has a popup waiting; its complete popup was
    // opened (answers whether it did).
    virtual bool HasPendingBetPopup() const = 0;
    virtual bool TryToShowBetCompletePopup() = 0;

    virtual void DeleteBonusSaveData() = 0;
    // Prepares a game of that type with that data (the default game's state
    // reset as usual).
    virtual void PrepareGame(Gameplay::GameType gameType, std::shared_ptr<Gameplay::IGameData> gameData) = 0;
    virtual void PrepareTutorial() = 0;
    // One more started level and one more attempt, saved.
    virtual void CountStartedLevel() = 0;
    // The last interstitial time becomes now.
    virtual void SetLastShowInterNow() = 0;
    // What the next menu scene opens.
    virtual void SetMainWindowArgs(Gameplay::GameType gameType, bool isBackFromGameScreen,
                                   std::shared_ptr<Gameplay::IGameData> gameData) = 0;
    // A tutorial opened from now on counts as opened from the start-up scene.
    virtual void SetTutorialOpenedFromBootstrap() = 0;
    virtual void SetGameId(Gameplay::GameType gameType, std::optional<std::string> levelId) = 0;
    // The tutorial just played is the first after install.
    virtual bool IsInstallTutorial() const = 0;
    // Back to where a how-to-play tutorial was started.
    virtual void ReturnFromTutorial() = 0;
};

} // namespace Corvane::Tallyrun::GameUi
