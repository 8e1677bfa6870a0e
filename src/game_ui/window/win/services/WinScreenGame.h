#pragma once

#include "game_ui/window/win/IWinScreenGame.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun {
class IGlobalParametersController;
}
namespace Corvane::Tallyrun::Data {
class GameModelManager;
class GameProfileManager;
class HighScoresFacade;
class UserProfileManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Gameplay {
class IGameModeInfo;
class IGamePreparation;
} // namespace Corvane::Tallyrun::Gameplay
namespace Corvane::Tallyrun::Gameplay::ChooseBonus {
class IChooseBonusState;
}

namespace Corvane::Tallyrun::GameUi {

class IScreenImprovementsWrapper;
class TutorialManager;

// The result window's game side over the game's records and session.
class WinScreenGame final : public IWinScreenGame {
public:
    struct Parts {
        std::shared_ptr<Data::GameModelManager> GameModel;
        std::shared_ptr<Data::GameProfileManager> GameProfile;
        std::shared_ptr<Data::UserProfileManager> UserProfile;
        std::shared_ptr<Gameplay::IGamePreparation> Games;
        std::shared_ptr<Data::HighScoresFacade> HighScores;
        std::shared_ptr<const Gameplay::IGameModeInfo> GameMode;
        // The game scene's; null outside a game scene: no bonus.
        std::shared_ptr<Gameplay::ChooseBonus::IChooseBonusState> ChooseBonus;
        // May be null.
        std::shared_ptr<IGlobalParametersController> GlobalParameters;
        // The game screen's remote flags; null: all off.
        std::shared_ptr<const IScreenImprovementsWrapper> Improvements;
        // Where the tutorial was started; null: every tutorial is the
        // first after install.
        std::shared_ptr<TutorialManager> Tutorial;
        // The coin bet's popup after the game; empty: none.
        std::function<bool()> HasPendingBetPopup;
        std::function<bool()> TryToShowBetCompletePopup;
    };

    // A missing record manager, game preparation, high scores or game mode
    // is ArgumentNullException naming it.
    explicit WinScreenGame(Parts parts);
    // The running game scene's bonus controller; null when none runs.
    void SetChooseBonus(std::shared_ptr<Gameplay::ChooseBonus::IChooseBonusState> chooseBonus);

    Gameplay::GameType CurrentGameType() const override;
    std::shared_ptr<Gameplay::IGameData> CurrentGameData() const override;
    std::int32_t EventScoreTarget() const override;
    void SetEventScoreTarget(std::int32_t target) override;
    bool IsBoardPreviewEnabled(bool isWin) const override;
    bool UseNewEndGameAnimation() const override;
    std::string BeatenHighScoreKey() override;
    bool HasPendingBetPopup() const override {
        return _parts.HasPendingBetPopup && _parts.HasPendingBetPopup();
    }
    bool TryToShowBetCompletePopup() override {
        return _parts.TryToShowBetCompletePopup && _parts.TryToShowBetCompletePopup();
    }
    void DeleteBonusSaveData() override;
    void PrepareGame(Gameplay::GameType gameType, std::shared_ptr<Gameplay::IGameData> gameData) override;
    void PrepareTutorial() override;
    void CountStartedLevel() override;
    void SetLastShowInterNow() override;
    void SetMainWindowArgs(Gameplay::GameType gameType, bool isBackFromGameScreen,
                           std::shared_ptr<Gameplay::IGameData> gameData) override;
    void SetTutorialOpenedFromBootstrap() override {}
    void SetGameId(Gameplay::GameType gameType, std::optional<std::string> levelId) override;
    bool IsInstallTutorial() const override;
    void ReturnFromTutorial() override;

private:
    Parts _parts;
};

} // namespace Corvane::Tallyrun::GameUi
