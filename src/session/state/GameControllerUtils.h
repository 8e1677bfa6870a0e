#pragma once

#include "core/tasks/Task.h"
#include "session/modes/LevelProgressInfo.h"
#include "session/state/RuntimeGameData.h"
#include "session/tasks/GameTasks.h"

#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Gameplay {

// The questions every step of the running game asks about its state, and
// the rule that ends every game type.
class GameControllerUtils {
public:
    // A null data throws ArgumentNullException("data").
    explicit GameControllerUtils(std::shared_ptr<RuntimeGameData> data);

    // A pair is left, or the board has no rows.
    bool PairExistsOrEmpty() const;
    // No move and no add left.
    bool IsAutoGameOver() const;
    LevelProgressInfo GetLevelProgressInfo() const;
    // None: the game goes on; true: won; false: lost. Tried in order: the
    // tutorial's field clear wins; the default game wins at its 100th field
    // clear while the stage bonus is on; a reached target wins; no move and
    // no add left wins the default game and the tutorial and loses the rest.
    std::optional<bool> IsGameWon(bool isFieldClear) const;
    // Saves the board (never the tutorial's) and drops the hammer mode and
    // hint highlights.
    void SaveGameModel();
    std::int32_t GetStageClearCount() const;
    // Completes once `tasks` runs exactly one step, the caller's own; call it
    // only from a running step.
    static Core::Tasks::Task<> WaitUntilSingleTaskRemains(std::shared_ptr<GameTasks> tasks);

private:
    std::shared_ptr<RuntimeGameData> _data;
};

} // namespace Corvane::Tallyrun::Gameplay
