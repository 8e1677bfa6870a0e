#pragma once

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// Marker for what board rules report from the operations that change a board.
class IBoardActionEvent {
public:
    virtual ~IBoardActionEvent() = default;
};

using BoardActionEvents = std::vector<std::shared_ptr<IBoardActionEvent>>;

} // namespace Corvane::Tallyrun::Gameplay
