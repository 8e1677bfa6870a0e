#pragma once

#include "session/api/daily_challenge/DcGameData.h"
#include "session/modes/GameModeStrategy.h"

namespace Corvane::Tallyrun::Gameplay {

// A daily-challenge day: reports to the daily challenge, takes the day's
// stage seeds and adds when "seed_gen_dc" is on, and its score target.
class GameModeStrategyDailyChallenges final : public GameModeStrategy {
public:
    // Game data that is not a DcGameData throws InvalidCastException.
    GameModeStrategyDailyChallenges(std::shared_ptr<const GameModeServices> services,
                                    std::shared_ptr<const IGameTargetStrategy> targetStrategy,
                                    const std::shared_ptr<IGameData>& gameData);

    // May be null.
    const std::shared_ptr<DailyChallenge::DcGameData>& GameData() const { return _gameData; }

    Generators::SeedInfo GetSeed(GameType type, int stageIdx, bool isSeedGenUsed) override;
    void OnWinDev() override;
    void OnWin() override;
    void OnLose() override;
    void OnProgressUpdated(float progress) override;
    void OnLevelStarted() override;
    void OnNewStage(int idx) override;
    void OnStartGameInterstitialStateChanged(const std::shared_ptr<IGameData>& gameData,
                                             bool hasProgress) override;
    std::string GetGameTitleLocalization() override;

    // The day counts as done, or the player came from the lose screen.
    static bool ShouldResetProgress(const DailyChallenge::DcGameData& dcGameData);

private:
    std::shared_ptr<DailyChallenge::DcGameData> _gameData;
};

} // namespace Corvane::Tallyrun::Gameplay
