#pragma once

#include "records/api/StageProfileData.h"
#include "session/api/GameType.h"

#include <string>

namespace Corvane::Tallyrun::Data {

// The stage records of the selected game (id + "_stages.bin").
class IStagesDataManager {
public:
    virtual ~IStagesDataManager() = default;

    virtual void PrepareGame(Gameplay::GameType gameType, const std::string& id) = 0;
    // The stored record of a stage, or an empty one beyond the list; a
    // negative index throws ArgumentException "stageIdx can not be negative".
    virtual StageProfileData Get(int index) const = 0;
    // Pads with empty records up to the index, stores and saves.
    virtual void Set(int index, const StageProfileData& record) = 0;
    virtual void DeleteData(bool keepCache) = 0;
};

} // namespace Corvane::Tallyrun::Data
