#pragma once

#include "board/model/MatchInfo.h"
#include "core/data/IDataProvider.h"
#include "session/analytics/GameMatchesAnalyticsData.h"
#include "session/api/GameType.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// The match-type counters of the selected game: one record for the whole
// game and one for the current stage, each saved at every change under
// "save/game/" + data string + "/" + id + "_tdg_" + "game" or "stage" +
// ".bin". With no id nothing is saved or deleted.
class GameMatchesAnalyticsManager {
public:
    // A null provider throws ArgumentNullException("dataProvider").
    explicit GameMatchesAnalyticsManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider);

    GameType GetGameType() const { return _gameType; }
    const std::optional<std::string>& GameId() const { return _gameId; }

    // None for an empty or absent id.
    static std::optional<std::string> GetDataKey(GameType gameType, const std::optional<std::string>& id,
                                                 bool isStageData);

    // Selects the game and loads both records (zeros when not saved).
    void PrepareData(GameType gameType, std::optional<std::string> id);
    // A scored match that is not a hammer: its type and kind in both records.
    void OnMatched(const MatchInfo& matchInfo);
    // A match that removed rows: ClearRowsCount + 1 in both records.
    void OnRowRemoved();
    // The stage record starts again from zeros.
    void OnFieldCleaned();
    // Deletes both files and forgets the id; without keepCache also drops
    // the records.
    void DeleteData(bool keepCache);

    // As they are in memory; none after DeleteData(false).
    const std::optional<GameMatchesAnalyticsData>& StageData() const { return _stageData; }
    const std::optional<GameMatchesAnalyticsData>& GameMatchesData() const { return _gameMatchesData; }

private:
    GameMatchesAnalyticsData Load(bool isStageData) const;
    void Save(bool isStageData) const;

    std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    GameType _gameType = GameType::Default;
    std::optional<std::string> _gameId;
    std::optional<GameMatchesAnalyticsData> _gameMatchesData;
    std::optional<GameMatchesAnalyticsData> _stageData;
};

} // namespace Corvane::Tallyrun::Gameplay
