#pragma once

#include "board/format/IBoardData.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// What an event level or a daily-challenge day hands to a game. The game
// keeps the object for its whole run and writes the level progress back;
// the module that made it saves that progress.
class IGameData {
public:
    virtual ~IGameData() = default;

    virtual std::optional<std::string> LevelId() const = 0;
    // The game id of the saved files; none selects the default id.
    virtual std::optional<std::string> SaveDataKey() const = 0;
    virtual float LevelProgress() const = 0;
    virtual void SetLevelProgress(float value) = 0;
    // A fixed board to play instead of generated stages, or null.
    virtual std::shared_ptr<const IBoardData> BoardData() const = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
