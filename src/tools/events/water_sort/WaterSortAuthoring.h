#pragma once

#include "base/Result.h"
#include "events/water_sort/records/WaterSortLevelDataModel.h"
#include "events/water_sort/records/WaterSortSequenceDataModel.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

// The authoring JSON of levels and sequences, turned into their records.
//
//   Level:    {"Id": 1, "Difficulty": 0, "FlasksCount": 3, "FlaskCapacity": 4,
//              "Flasks": [{"Colors": "1,1,2,2"}, {"Colors": "2,2,1,1"}, {"IsEmpty": true}]}
//   Sequence: {"Sequence": [{"Id": 1, "Stage": 1}], "InitialMoves": 10,
//              "MovesPerFinish": 3, "LastStage": 5, "MovesForRewarded": 5}
//
// A flask's Colors are decimal colour ids from the bottom, separated by
// commas. FlasksCount defaults to the number of flasks, Difficulty,
// IsEmpty, InitialMoves and MovesForRewarded to 0 or false.
namespace Corvane::Tallyrun::Events::WaterSort::Tools::WaterSortAuthoring {

enum class AuthoringFailure { BadJson };

// The message names the member or flask that is wrong, for a user.
Base::Result<WaterSortLevelDataModel, AuthoringFailure> LevelFromJson(const nlohmann::json& json);
Base::Result<WaterSortSequenceDataModel, AuthoringFailure> SequenceFromJson(const nlohmann::json& json);

} // namespace Corvane::Tallyrun::Events::WaterSort::Tools::WaterSortAuthoring
