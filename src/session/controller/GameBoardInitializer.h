#pragma once

#include "board/format/IBoardData.h"
#include "board/model/BitArray.h"
#include "board/model/BoardData.h"
#include "session/controller/GameControllerServices.h"
#include "session/controller/StagePattern.h"
#include "session/state/RuntimeGameData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// Restores the saved board of a continued game or makes the first board of
// a new one, and generates the digits of each new stage.
class GameBoardInitializer {
public:
    // A null data throws ArgumentNullException("data"). `services` must
    // outlive this object and have passed FillOptionalDefaults.
    GameBoardInitializer(std::shared_ptr<RuntimeGameData> data, const GameControllerServices& services);

    // Once, at the start of the game; the views get the board.
    void PrepareBoardModel();
    void PrepareGameContinue();
    void PrepareNewGame();
    // The first-session board of the game, when it has one; else null.
    std::shared_ptr<const IBoardData> GetFirstStageBoardData() const;
    // The selected game is a level of the croco-quest event, whose second
    // chance the event decides.
    bool IsCrocoGame() const;
    // A custom board when one is given and readable, else a generated one;
    // `pattern` becomes the pattern the board uses.
    std::pair<std::shared_ptr<BoardData>, std::int32_t>
    CreateBoardData(int width, const std::shared_ptr<IGameData>& gameData,
                    const std::shared_ptr<const IBoardData>& boardData, StagePattern& pattern);
    // The start digits of the stage of index Clears (0 for a closed
    // placeholder); stores the stage's seed and record.
    std::vector<std::int32_t> GeneratePreset(const StagePattern& pattern,
                                             const Generators::SeedInfo& forcedSeed);

private:
    // Draws the fields of the stages played so far again, discarding them,
    // so that a generator whose source started afresh is where the saved
    // game left it.
    void ReplayStageDraws();

    std::shared_ptr<RuntimeGameData> _data;
    const GameControllerServices& _services;
};

} // namespace Corvane::Tallyrun::Gameplay
