#pragma once

#include "base/Subscription.h"
#include "board/model/CellId.h"
#include "game_ui/board/input/IBoardViewInput.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Gameplay {
class ISignalsToGameplaySender;
}

namespace Corvane::Tallyrun::GameUi {

class CellController;
class InputProvider;

// Selects the cell under the finger when it goes down; drags only scroll
// the board.
class BoardViewInputSimpleSelect final : public IBoardViewInput {
public:
    // The board view's controller of a cell id; null when the cell has no
    // view.
    using CellViewLookup = std::function<CellController*(Gameplay::CellId)>;

    // `inputProvider` must outlive the select input; none may be null.
    BoardViewInputSimpleSelect(std::shared_ptr<Gameplay::ISignalsToGameplaySender> signalsToGameplaySender,
                               InputProvider& inputProvider, CellViewLookup getView);

    void Subscribe() override;
    void Unsubscribe() override;

private:
    std::shared_ptr<Gameplay::ISignalsToGameplaySender> _signalsToGameplaySender;
    InputProvider& _inputProvider;
    CellViewLookup _getView;
    Base::Subscription _down;
};

} // namespace Corvane::Tallyrun::GameUi
