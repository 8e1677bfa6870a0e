#pragma once

#include "session/api/IGameModeInfo.h"
#include "session/modes/GameModeStrategy.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// Prepares the mode strategy of each game before its scene opens, and
// serves as a seed source of the start-board generator (priority 20).
class GameStrategyManager final : public Generators::ISeedSource, public IGameModeInfo {
public:
    // Null services throw ArgumentNullException("services").
    explicit GameStrategyManager(std::shared_ptr<const GameModeServices> services);

    // Null until the first preparation.
    const std::shared_ptr<GameModeStrategy>& GetGameModeStrategy() const { return _gameModeStrategy; }
    void SetGameModeStrategy(std::shared_ptr<GameModeStrategy> strategy) {
        _gameModeStrategy = std::move(strategy);
    }

    void PrepareStrategy(GameType gameType, const std::shared_ptr<IGameData>& gameData);

    // Default and Tutorial: the default strategy; Daily: the daily one; the
    // events framework's games: the event one. Any other type throws
    // ArgumentOutOfRangeException("gameMode").
    static std::shared_ptr<GameModeStrategy>
    GetStrategy(const std::shared_ptr<const GameModeServices>& services, GameType gameMode,
                const std::shared_ptr<IGameData>& gameData);
    static std::shared_ptr<const IGameTargetStrategy>
    GetTargetStrategy(const GameModeServices& services, GameType gameMode,
                      const std::shared_ptr<IGameData>& gameData);

    // The prepared strategy's seed when the seeded generator is used; else none.
    Generators::SeedInfo GetSeed(GameType type, int stageIdx, bool isSeedGenUsed) override;

    // The prepared strategy's answers; before the first preparation those
    // of the default game with no title.
    ScoreMode GetScoreMode() const override;
    std::string GetGameTitleLocalization() const override;
    GameTitleColor GetGameTitleColor() const override;
    bool IsBoardPreviewEnabled(bool isWin) const override;

private:
    std::shared_ptr<const GameModeServices> _services;
    std::shared_ptr<GameModeStrategy> _gameModeStrategy;
};

} // namespace Corvane::Tallyrun::Gameplay
