#pragma once

#include "session/api/GameType.h"

#include <string>

namespace Corvane::Tallyrun::Data {

// The play times of the selected game (id + "_time.bin").
class IGameTimeManager {
public:
    virtual ~IGameTimeManager() = default;

    virtual void PrepareGame(Gameplay::GameType gameType, const std::string& id) = 0;
    // Seconds played in the level.
    virtual float LevelTime() const = 0;
    virtual void DeleteData(bool keepCache) = 0;
};

} // namespace Corvane::Tallyrun::Data
