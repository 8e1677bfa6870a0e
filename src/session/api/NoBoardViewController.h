#pragma once

#include "session/api/IBoardViewController.h"

namespace Corvane::Tallyrun::GameUi {

// No board under the window: no cells, nothing to hide or animate.
class NoBoardViewController final : public IBoardViewController {
public:
    Gameplay::CellId GetLastCellId() const override { return Gameplay::CellId::Invalid(); }
};

} // namespace Corvane::Tallyrun::GameUi
