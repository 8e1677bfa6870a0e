#pragma once

#include "ui/runtime/BaseSceneController.h"

#include <cstdint>
#include <vector>

namespace Corvane::Tallyrun::Placeholders {

// The game scene until the board and the game window exist: the prepared
// board as solid cells nine wide, a colour per digit and closed cells dark;
// Escape goes back to the menu as the back action does.
class GamePlaceholderView final : public BaseSceneController {
public:
    struct Cell {
        std::uint8_t Number = 0;
        bool IsClosed = false;
    };

    static constexpr int Columns = 9;

    // The cells drawn: the prepared board's, or, for a tutorial whose board
    // the game controller has not laid out yet, the tutorial's numbers.
    static std::vector<Cell> PreparedCells();

protected:
    Engine::Routine StartRoutine() override;
    void Update() override;
};

} // namespace Corvane::Tallyrun::Placeholders
