/*
 * Declares the implementation of IMenuGame that the menus use to query and change the game's state
 * and records. It is built once from a bundle of shared services and forwards its calls to them.
 * Adding a service means a field in Parts, plus a constructor check if it is required or a null
 * test at its use if it is not.
 */
#pragma once

#include "menus/main_menu/IMenuGame.h"

#include <memory>

namespace Corvane::Tallyrun {
// Forward declarations are enough here because the services are held only by shared_ptr; the
// source file includes the full types before it calls them.
class IGlobalParametersController;
}
namespace Corvane::Tallyrun::Data {
class GameProfileManager;
class HighScoresFacade;
class UserProfileManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Economy {
class IExtraChallengeController;
}
namespace Corvane::Tallyrun::Events {
class IEventsCoreWrapper;
}
namespace Corvane::Tallyrun::Gameplay {
class IGamePreparation;
}
namespace Corvane::Tallyrun::Gameplay::ChooseBonus {
class IChooseBonusState;
}
namespace Corvane::Platform {
class IGameAnalyticsSender;
}

namespace Corvane::Tallyrun::Menus {

// The menus' game side over the game's records and session.
class MenuGame final : public IMenuGame {
public:
    // Named fields keep nine pointers from being mixed up in a long argument list. Games,
    // UserProfile, GameProfile and HighScores must be set.
    struct Parts {
        std::shared_ptr<Gameplay::IGamePreparation> Games;
        std::shared_ptr<Data::UserProfileManager> UserProfile;
        std::shared_ptr<Data::GameProfileManager> GameProfile;
        std::shared_ptr<Data::HighScoresFacade> HighScores;
        // The rest may be null: that step is then skipped.
        std::shared_ptr<IGlobalParametersController> GlobalParameters;
        std::shared_ptr<Gameplay::ChooseBonus::IChooseBonusState> ChooseBonus;
        std::shared_ptr<Economy::IExtraChallengeController> ExtraChallenge;
        std::shared_ptr<Events::IEventsCoreWrapper> EventsCore;
        std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    };

    // A missing game manager, profile or high scores is
    // ArgumentNullException naming it.
    explicit MenuGame(Parts parts);

    bool IsGameConsideredStarted() const override;
    bool IsGameExist() const override;
    std::int32_t AllTimeHighScore() const override;
    void UpdateHighScore() override;
    void DeleteBonusSaveData() override;
    void PrepareDefaultGame() override;
    void ResetDefaultGameId() override;
    void DeleteGameData(bool keepStagesData) override;
    void CountLevelAttempt() override;
    void CountStartedLevel() override;
    std::int32_t PlayTimesInCurrentSession() const override;
    void SetLastShowInterNow() override;
    void OnGameRestarted() override;
    void CountEventsLevelLose() override;
    void SendGameContinue() override;

private:
    // Shares ownership, so the services live at least as long as this object.
    Parts _parts;
};

} // namespace Corvane::Tallyrun::Menus
