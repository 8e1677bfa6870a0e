#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Menus {

// What the menus ask of the default game, its records and the modules that
// follow a game's start and end.
class IMenuGame {
public:
    virtual ~IMenuGame() = default;

    // A default game is in progress (its board was played).
    virtual bool IsGameConsideredStarted() const = 0;
    // A saved board of the default game exists.
    virtual bool IsGameExist() const = 0;
    virtual std::int32_t AllTimeHighScore() const = 0;
    // The best scores take the game being dropped.
    virtual void UpdateHighScore() = 0;
    // Drops the saved stage-bonus state (nothing while no bonus runs).
    virtual void DeleteBonusSaveData() = 0;
    virtual void PrepareDefaultGame() = 0;
    // The default game with no level id, for the analytics.
    virtual void ResetDefaultGameId() = 0;
    // Deletes the selected game's files.
    virtual void DeleteGameData(bool keepStagesData) = 0;
    // One more attempt, and one more started level.
    virtual void CountLevelAttempt() = 0;
    virtual void CountStartedLevel() = 0;
    // Games played since the launch.
    virtual std::int32_t PlayTimesInCurrentSession() const = 0;
    // The profile's last interstitial time becomes now.
    virtual void SetLastShowInterNow() = 0;
    // The coin bet drops its bet; the events framework counts a lost level.
    virtual void OnGameRestarted() = 0;
    virtual void CountEventsLevelLose() = 0;
    // "g_game_continue" for the default game.
    virtual void SendGameContinue() = 0;
};

} // namespace Corvane::Tallyrun::Menus
