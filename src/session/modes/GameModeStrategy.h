#pragma once

#include "session/api/GameTitleColor.h"
#include "session/api/IGameData.h"
#include "session/api/ScoreMode.h"
#include "session/modes/GameModeServices.h"
#include "session/modes/IGameTargetStrategy.h"
#include "session/seeds/api/ISeedSource.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// What differs between the default game, a daily-challenge day and an event
// level: whom to tell when the level starts, progresses, is won or lost, the
// stages' seeds and adds, the score target and how the score is shown. Made
// per game by the strategy manager; main thread only.
class GameModeStrategy : public Generators::ISeedSource {
public:
    static constexpr std::int32_t DefaultLevelScoreTarget = 550;

    // A null target strategy stands for GameTargetStrategyDefault.
    GameModeStrategy(std::shared_ptr<const GameModeServices> services,
                     std::shared_ptr<const IGameTargetStrategy> targetStrategy);

    const std::shared_ptr<const IGameTargetStrategy>& TargetStrategy() const { return _targetStrategy; }

    // No seed.
    Generators::SeedInfo GetSeed(GameType type, int stageIdx, bool isSeedGenUsed) override;
    // A developer hook without callers in the game.
    virtual void OnWinDev() {}
    virtual void OnWin() {}
    virtual void OnLose() {}
    virtual void OnProgressUpdated(float progress) = 0;
    virtual void OnLevelStarted() {}
    // Before a stage's board is built (a mode may set the stage's adds).
    virtual void OnNewStage(int idx);
    // Sends "g_stage_start" once the stage's board is built, so that its
    // field size is the new board's.
    void ReportStageStart();
    virtual void OnStartGameInterstitialStateChanged(const std::shared_ptr<IGameData>& gameData,
                                                     bool hasProgress);
    // The game's name ("notification_settings_name"); empty without a text.
    virtual std::string GetGameTitleLocalization();
    // The design's default title colour.
    virtual GameTitleColor GetGameTitleColor() const { return GameTitleDefault; }
    // Disabled for a single-stage target, else Default.
    virtual ScoreMode GetScoreMode() const;
    // True for a lost game, or when the score is shown.
    virtual bool IsBoardPreviewEnabled(bool isWin) const;

    bool IsTargetReached(const LevelProgressInfo& info) const {
        return _targetStrategy->IsTargetReached(info);
    }
    float GetTargetProgress(const LevelProgressInfo& info) const {
        return _targetStrategy->GetTargetProgress(info);
    }
    void UpdateProgress(const LevelProgressInfo& info) { OnProgressUpdated(GetTargetProgress(info)); }

protected:
    const GameModeServices& Services() const { return *_services; }

private:
    std::shared_ptr<const GameModeServices> _services;
    std::shared_ptr<const IGameTargetStrategy> _targetStrategy;
};

// The default game and the tutorial.
class GameModeStrategyDefault final : public GameModeStrategy {
public:
    using GameModeStrategy::GameModeStrategy;

    void OnProgressUpdated(float) override {}
    // Sets the score to the target.
    void OnWinDev() override;
};

} // namespace Corvane::Tallyrun::Gameplay
