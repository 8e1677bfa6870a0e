#pragma once

#include "core/runtime/DateTime.h"
#include "session/api/IGameData.h"
#include "session/api/daily_challenge/PlayClickSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

struct DcStageData {
    std::optional<std::string> seed;
    std::int32_t adds = 0;
};

// One day's level.
struct DcLevelData {
    std::string id;
    std::int32_t score = 0;
    std::vector<DcStageData> stages;
};

// The game data of a daily-challenge day.
class DcGameData : public Gameplay::IGameData {
public:
    DcGameData(std::shared_ptr<DcLevelData> levelData, Core::DateTime dateTime, PlayClickSource source,
               std::shared_ptr<const Gameplay::IBoardData> boardData, std::optional<std::string> levelId)
        : _levelData(std::move(levelData)), _dateTime(dateTime), _source(source),
          _boardData(std::move(boardData)), _levelId(std::move(levelId)) {}

    // May be null.
    const std::shared_ptr<DcLevelData>& LevelData() const { return _levelData; }
    Core::DateTime DateTime() const { return _dateTime; }
    PlayClickSource GetPlayClickSource() const { return _source; }
    // The sheet's continue and restart report the sheet as the source.
    void SetPlayClickSource(PlayClickSource source) { _source = source; }
    std::int32_t LevelScoreTarget() const { return _levelData ? _levelData->score : 0; }

    // The level's save key.
    std::optional<std::string> LevelId() const override { return _levelId; }
    std::optional<std::string> SaveDataKey() const override { return _levelId; }
    float LevelProgress() const override { return _levelProgress; }
    void SetLevelProgress(float value) override { _levelProgress = value; }
    std::shared_ptr<const Gameplay::IBoardData> BoardData() const override { return _boardData; }
    // The level's play time in whole seconds: 0 when built; nothing reads it yet.
    float LevelTime1S() const { return _levelTime1S; }
    void SetLevelTime1S(float value) { _levelTime1S = value; }

private:
    std::shared_ptr<DcLevelData> _levelData;
    Core::DateTime _dateTime;
    PlayClickSource _source;
    std::shared_ptr<const Gameplay::IBoardData> _boardData;
    std::optional<std::string> _levelId;
    float _levelProgress = 0;
    float _levelTime1S = 0;
};

} // namespace Corvane::Tallyrun::DailyChallenge
