#pragma once

#include "base/Event.h"
#include "engine/Object.h"
#include "engine/ScrollRect.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::DailyChallenge {

// A horizontal list of equally wide cells over its content: only the cells
// on screen exist, bound by data index, and a cell scrolled off screen is
// deactivated and reused for the next index that comes into view. A drag
// only moves the content; the owner snaps it with JumpToDataIndex. There is
// no looping. Main thread.
class DailyChallengeScrollList final : public Engine::ScrollRect {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeScrollList>& d) {
        d.Base<Engine::ScrollRect>();
    }

    // Makes a new cell under `parent`.
    using CellFactory = std::function<Engine::GameObject*(Engine::Transform* parent)>;
    // Binds a cell to the entry at `dataIndex`.
    using CellBinder = std::function<void(Engine::GameObject* cell, int dataIndex)>;
    // Tells a cell it leaves the screen (it is kept for reuse).
    using CellRecycler = std::function<void(Engine::GameObject* cell)>;

    void SetSource(CellFactory factory, CellBinder binder, CellRecycler recycler);
    // Lays out `count` cells `cellWidth` wide and shows the list at a
    // normalised position (0 the first cell, 1 the last). `clearAll` drops
    // every cell first, so all of them are made again.
    void ReloadData(int count, float cellWidth, float normalisedPosition, bool clearAll = false);
    // Null when the entry is not on screen.
    Engine::GameObject* GetCellViewAtDataIndex(int dataIndex) const;
    int Count() const { return _count; }
    float CellWidth() const { return _cellWidth; }
    // In scroll units from the first cell's left edge.
    float ScrollPosition() const;
    // The distance from the first position to the last one.
    float ScrollSize() const;
    // Moves linearly to `dataIndex` in `seconds`; a jump under way is
    // replaced (its completion is not called). 0 seconds moves at once.
    void JumpToDataIndex(int dataIndex, float seconds, std::function<void()> onComplete);
    bool IsJumping() const;

    Base::Event<>& DragStarted() { return _dragStarted; }
    Base::Event<>& DragEnded() { return _dragEnded; }

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

protected:
    void SetContentAnchoredPosition(Engine::Vector2 position) override;

private:
    struct ActiveCell {
        int DataIndex = 0;
        Engine::Handle<Engine::GameObject> Cell;
    };

    void SetScrollPosition(float position);
    void RefreshVisibleCells();
    float ViewWidth() const;

    CellFactory _factory;
    CellBinder _binder;
    CellRecycler _recycler;
    int _count = 0;
    float _cellWidth = 0;
    std::vector<ActiveCell> _active;
    std::vector<Engine::Handle<Engine::GameObject>> _pool;
    Engine::Tween _jump;
    Base::Event<> _dragStarted;
    Base::Event<> _dragEnded;
};

} // namespace Corvane::Tallyrun::DailyChallenge
