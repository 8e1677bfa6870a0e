#pragma once

#include "base/Subscription.h"
#include "board/model/CellId.h"
#include "game_ui/board/input/IBoardViewInput.h"

#include <memory>

namespace Corvane::Engine {
struct PointerEventData;
}

namespace Corvane::Tallyrun::Data {
class IGameModelManager;
}

namespace Corvane::Tallyrun::Gameplay {
class BoardModel;
class ISignalsToGameplaySender;
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::GameUi {

class BoardScrollController;
class InputProvider;
struct TouchTypeInfo;

// Taps select on release; a drag that starts on an open cell picks a pair
// towards the cell under the finger, and one that starts on a closed cell
// or between cells scrolls the board. Keeps the touch type for the game's
// selection and analytics: a released drag's click is sent while it still
// reads Dragging. Must subscribe before the binder hands the drags to the
// scroll view, which must already have its vertical scrolling switched.
class BoardViewInputDraggingSelect final : public IBoardViewInput {
public:
    // `inputProvider` and `scrollController` must outlive the select input;
    // the pointers may not be null.
    BoardViewInputDraggingSelect(std::shared_ptr<Gameplay::ISignalsToGameplaySender> signalsToGameplaySender,
                                 BoardScrollController& scrollController, InputProvider& inputProvider,
                                 std::shared_ptr<const Data::IGameModelManager> gameModelManager,
                                 std::shared_ptr<TouchTypeInfo> touchTypeInfo);

    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnPointerDown(Engine::PointerEventData& e);
    void OnBeginDrag(Engine::PointerEventData& e);
    void OnDrag(Engine::PointerEventData& e);
    void OnPointerUp(Engine::PointerEventData& e);
    // Undrags the hover cell if it is still an open cell of the board, and
    // forgets it.
    void ReleaseHoverCell(const Gameplay::BoardModel& model);
    void SetVerticalScrolling(bool on) const;

    std::shared_ptr<Gameplay::ISignalsToGameplaySender> _signalsToGameplaySender;
    BoardScrollController& _scrollController;
    InputProvider& _inputProvider;
    std::shared_ptr<const Data::IGameModelManager> _gameModelManager;
    std::shared_ptr<TouchTypeInfo> _touchTypeInfo;
    Gameplay::CellId _dragFrom = Gameplay::CellId::Invalid();
    Gameplay::CellId _dragLatest = Gameplay::CellId::Invalid();

    Base::Subscription _down;
    Base::Subscription _drag;
    Base::Subscription _up;
    Base::Subscription _beginDrag;
};

} // namespace Corvane::Tallyrun::GameUi
