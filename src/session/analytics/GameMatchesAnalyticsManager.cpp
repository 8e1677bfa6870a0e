/*
 * Counts each match in two optional records, one for the stage and one for the whole game, and
 * writes them back through the data provider. PrepareData must come first: until it fills the
 * records, counting and saving do nothing. The game type and id form the storage key, so without
 * an id the counters live in memory only.
 */
#include "session/analytics/GameMatchesAnalyticsManager.h"

#include "base/Exceptions.h"
#include "core/json/JsonForm.h"
#include "session/analytics/GameMatchesAnalyticsData.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Gameplay {
namespace {

// Direction and pair kind are counted independently: a vertical match of equal digits raises both
// VerticalMatchCount and EqualPairsCount.
void Count(std::optional<GameMatchesAnalyticsData>& record, const MatchInfo& info) {
    if (!record) {
        return;
    }
    switch (info.GetMatchType()) {
    case MatchType::Horizontal:
        ++record->HorizontalMatchCount;
        break;
    case MatchType::Vertical:
        ++record->VerticalMatchCount;
        break;
    case MatchType::Diagonal:
        ++record->DiagonalMatchCount;
        break;
    case MatchType::RowToRow:
        ++record->NextRowMatchCount;
        break;
    // Adds to no direction counter, but the pair kind below is still counted.
    case MatchType::None:
        break;
    }
    if (info.GetMatchKind() == MatchKind::Equal) {
        ++record->EqualPairsCount;
    } else if (info.GetMatchKind() == MatchKind::Sum) {
        ++record->DifferentPairsCount;
    }
}

} // namespace

GameMatchesAnalyticsManager::GameMatchesAnalyticsManager(
    std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : _dataProvider(std::move(dataProvider)) {
    if (!_dataProvider) {
        throw Base::ArgumentNullException("dataProvider");
    }
}

std::optional<std::string> GameMatchesAnalyticsManager::GetDataKey(GameType gameType,
                                                                   const std::optional<std::string>& id,
                                                                   bool isStageData) {
    // Must precede the use of *id below. Load, Save and DeleteData take the missing key as the
    // sign to leave storage alone.
    if (!id || id->empty()) {
        return std::nullopt;
    }
    // Id "42" gives a file name of "42_tdg_stage.bin" or "42_tdg_game.bin", so the two records
    // never share a key.
    return "save/game/" + GameTypeExtensions::ToDataString(gameType) + "/" + *id + "_tdg_" +
           (isStageData ? "stage" : "game") + ".bin";
}

void GameMatchesAnalyticsManager::PrepareData(GameType gameType, std::optional<std::string> id) {
    // Type and id are set before loading, because Load builds its key from these members.
    _gameType = gameType;
    _gameId = std::move(id);
    _gameMatchesData = Load(false);
    _stageData = Load(true);
}

void GameMatchesAnalyticsManager::OnMatched(const MatchInfo& matchInfo) {
    Count(_stageData, matchInfo);
    Count(_gameMatchesData, matchInfo);
    Save(true);
    Save(false);
}

void GameMatchesAnalyticsManager::OnRowRemoved() {
    // Goes over pointers so that the members themselves are changed, not copies.
    for (auto* record : {&_stageData, &_gameMatchesData}) {
        if (*record) {
            ++(*record)->ClearRowsCount;
        }
    }
    Save(true);
    Save(false);
}

void GameMatchesAnalyticsManager::OnFieldCleaned() {
    if (_stageData) {
        _stageData->Clear();
    }
    // Saves the zeros at once; otherwise the next PrepareData would bring the old stage counters
    // back. The game record keeps counting across stages.
    Save(true);
}

void GameMatchesAnalyticsManager::DeleteData(bool keepCache) {
    for (const bool isStage : {true, false}) {
        if (const auto key = GetDataKey(_gameType, _gameId, isStage)) {
            _dataProvider->Delete<GameMatchesAnalyticsData>(*key);
        }
    }
    // Reset only after the loop, which needs the id for its keys. With keepCache the records can
    // still be read and counted, but Save finds no key and so cannot recreate the deleted files.
    _gameId.reset();
    if (!keepCache) {
        _stageData.reset();
        _gameMatchesData.reset();
    }
}

// Returns zeros rather than nothing when there is no key or no saved value, so both records are
// filled after PrepareData.
GameMatchesAnalyticsData GameMatchesAnalyticsManager::Load(bool isStageData) const {
    const auto key = GetDataKey(_gameType, _gameId, isStageData);
    if (!key || !_dataProvider->HasKey(*key)) {
        return {};
    }
    return _dataProvider->GetValue(*key, GameMatchesAnalyticsData{});
}

void GameMatchesAnalyticsManager::Save(bool isStageData) const {
    const auto& record = isStageData ? _stageData : _gameMatchesData;
    const auto key = GetDataKey(_gameType, _gameId, isStageData);
    // Both can be absent on their own: the record before PrepareData, the key for a game without
    // an id.
    if (record && key) {
        _dataProvider->SetValue(*key, *record);
    }
}

} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::Gameplay {

namespace JsonFields {
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameMatchesAnalyticsData, ClearRowsCount,
                                                HorizontalMatchCount, VerticalMatchCount, DiagonalMatchCount,
                                                NextRowMatchCount, EqualPairsCount, DifferentPairsCount)
} // namespace JsonFields

void to_json(nlohmann::json& json, const GameMatchesAnalyticsData& value) {
    JsonFields::to_json(json, value);
}
void from_json(const nlohmann::json& json, GameMatchesAnalyticsData& value) {
    JsonFields::from_json(json, value);
}

} // namespace Corvane::Tallyrun::Gameplay
