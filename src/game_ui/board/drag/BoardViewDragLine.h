#pragma once

#include "base/Subscription.h"
#include "board/model/CellId.h"
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "game_ui/board/drag/DragLineGeometry.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Engine {
class RectTransform;
class Transform;
struct PointerEventData;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Data {
class IGameModelManager;
}

namespace Corvane::Tallyrun::Economy {
class ExtendedParamsProvider;
}

namespace Corvane::Tallyrun::Gameplay {
class IBoardAllowance;
class BoardModel;
class IGameEvents;
class ISignalsToGameplayReceiver;
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::GameUi {

class BoardViewController;
class BoardViewDragLineView;
class CellView;
class InputListener;

// The line a drag that starts on an open cell draws from that cell towards
// the finger. Resting on another open cell it snaps there (after
// "drag_line_snap_delay" milliseconds of real time) in colours that say
// whether the pair's path is clear; copies of both cells stay above it. It
// fades and shrinks away when the drag ends on a cell and vanishes at once
// on a match or a drag ending elsewhere. It relies on the input provider
// being subscribed to the listener first, so the drag's start cell arrives
// before its own begin-drag handler runs. Main thread only.
class BoardViewDragLine {
public:
    static constexpr Engine::Color LineColorActiveSource{0.141f, 0.545f, 0.949f, 1.0f};
    static constexpr Engine::Color LineColorActiveEnd{0.698f, 0.8745f, 0.996f, 1.0f};
    static constexpr Engine::Color LineColorInactiveSource{0.698f, 0.875f, 0.996f, 1.0f};
    static constexpr Engine::Color LineColorInactiveEnd{0.918f, 0.933f, 0.953f, 1.0f};
    static constexpr float Width = 8.0f;
    // Drag events without a cell under the finger before the line leaves
    // the last cell.
    static constexpr int MaxNoCellFrames = 4;
    static constexpr float SnapDuration = 0.3f;
    static constexpr float HideFadeDelay = 0.05f;
    static constexpr float HideFadeDuration = 0.2f;
    static constexpr float HideShrinkDuration = 0.25f;

    // Builds the line's view under `lineParent` (the cells rectangle).
    using LineTemplate = std::function<BoardViewDragLineView*(Engine::Transform* parent)>;

    // The references must outlive the line; no pointer may be null.
    BoardViewDragLine(InputListener& inputListener,
                      std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> signalsToGameplay,
                      Engine::RectTransform* lineParent,
                      std::shared_ptr<BoardViewController> boardViewController,
                      const LineTemplate& lineTemplate,
                      std::shared_ptr<const Gameplay::IBoardAllowance> boardAllowance,
                      std::shared_ptr<Gameplay::IGameEvents> gameEvents,
                      std::shared_ptr<const Economy::ExtendedParamsProvider> extendedParamsProvider,
                      std::shared_ptr<const Data::IGameModelManager> gameModelManager);
    virtual ~BoardViewDragLine();
    BoardViewDragLine(const BoardViewDragLine&) = delete;
    BoardViewDragLine& operator=(const BoardViewDragLine&) = delete;

    // Removes the listener, start-drag and match subscriptions.
    virtual void Dispose();

    BoardViewDragLineView& View() const { return *_dragLineView; }
    Engine::RectTransform* Line() const { return _line; }
    Gameplay::CellId FromId() const { return _fromId; }
    bool IsSnapped() const { return _snapped; }
    bool HasEndCell() const { return _toTransform != nullptr; }

private:
    void OnBeginDrag(Engine::PointerEventData& e);
    void OnDrag(Engine::PointerEventData& e);
    void OnEndDrag(Engine::PointerEventData& e);
    // The pointer as an anchored position among the cells (from the cells
    // rectangle's top-left corner).
    Engine::Vector2 PointerPosition(const Engine::PointerEventData& e) const;
    void SetLinePosition(Engine::Vector2 a, Engine::Vector2 b);
    void Apply(const DragLineGeometry::LineState& state);
    void SetLinePositionWithSnap(Engine::Vector2 from, Engine::Vector2 to, bool newSnap, bool animate);
    void ChangeColorsTween(Engine::Color color1, Engine::Color color2);
    // Forgets the end cell and releases its copy; a snap still pending for
    // it is dropped, so the line never snaps to a cell the finger has left.
    void ForgetEndCell();
    void Hide(bool animated);

    Base::Subscription _beginDrag;
    Base::Subscription _drag;
    Base::Subscription _endDrag;
    Base::Subscription _cellStartDrag;
    Base::Subscription _match;
    Base::Subscription _gameStarted;

    std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> _signalsToGameplay;
    Engine::RectTransform* _lineParent;
    std::shared_ptr<BoardViewController> _boardViewController;
    std::shared_ptr<const Gameplay::IBoardAllowance> _boardAllowance;
    Engine::RectTransform* _line = nullptr;
    BoardViewDragLineView* _dragLineView = nullptr;
    std::shared_ptr<Gameplay::IGameEvents> _gameEvents;
    std::shared_ptr<const Economy::ExtendedParamsProvider> _extendedParamsProvider;
    std::shared_ptr<const Data::IGameModelManager> _gameModelManager;
    std::shared_ptr<Gameplay::BoardModel> _model;
    Gameplay::CellId _fromId = Gameplay::CellId::Invalid();
    int _noCellFrames = 0;
    Engine::Tween _sequenceColoring;
    Engine::Tween _sequenceSnap;
    Engine::Tween _sequenceHide;
    CellView* _fromTransform = nullptr;
    CellView* _toTransform = nullptr;
    Engine::Tween _delaySnapTween;
    bool _snapped = false;
};

} // namespace Corvane::Tallyrun::GameUi
