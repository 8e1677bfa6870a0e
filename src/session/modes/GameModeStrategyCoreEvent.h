#pragma once

#include "session/api/events/EventsCoreGameData.h"
#include "session/modes/GameModeStrategy.h"

namespace Corvane::Tallyrun::Gameplay {

// An event level: reports to the events framework, takes the level's stage
// seeds and adds when "seed_gen_lo" is on, and its difficulty as the target.
class GameModeStrategyCoreEvent final : public GameModeStrategy {
public:
    // Game data that is not an EventsCoreGameData throws InvalidCastException.
    GameModeStrategyCoreEvent(std::shared_ptr<const GameModeServices> services,
                              std::shared_ptr<const IGameTargetStrategy> targetStrategy,
                              const std::shared_ptr<IGameData>& gameData);

    // May be null.
    const std::shared_ptr<Events::EventsCoreGameData>& GameData() const { return _gameData; }

    Generators::SeedInfo GetSeed(GameType type, int stageIdx, bool isSeedGenUsed) override;
    void OnWin() override;
    void OnLose() override;
    void OnProgressUpdated(float progress) override;
    void OnLevelStarted() override;
    void OnNewStage(int idx) override;
    void OnStartGameInterstitialStateChanged(const std::shared_ptr<IGameData>& gameData,
                                             bool hasProgress) override;
    std::string GetGameTitleLocalization() override;

private:
    std::shared_ptr<Events::EventsCoreGameData> _gameData;
};

} // namespace Corvane::Tallyrun::Gameplay
