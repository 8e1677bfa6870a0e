/*
 * Turns a scroll position into the range of data indices in view and keeps a cell for each of
 * them. Reloads, jumps and base class moves that go through SetContentAnchoredPosition lead to
 * RefreshVisibleCells, which parks cells outside the range in _pool and fills the gaps from there
 * or from the factory. The content's anchored x is the only record of the position, so it is read
 * back from there. SetSource has to come before ReloadData, as new cells cannot be made without
 * the factory.
 */
#include "daily_challenge/ui/scroll/DailyChallengeScrollList.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::DailyChallenge {

void DailyChallengeScrollList::SetSource(CellFactory factory, CellBinder binder, CellRecycler recycler) {
    _factory = std::move(factory);
    _binder = std::move(binder);
    _recycler = std::move(recycler);
}

float DailyChallengeScrollList::ViewWidth() const {
    const Engine::RectTransform* view = viewport() ? viewport() : gameObject()->rectTransform();
    return view->rect().width;
}

float DailyChallengeScrollList::ScrollSize() const {
    // Ten cells of 100 in a view of 300 give 700; cells that all fit give 0.
    return std::max(0.0f, static_cast<float>(_count) * _cellWidth - ViewWidth());
}

float DailyChallengeScrollList::ScrollPosition() const {
    const Engine::RectTransform* list = content();
    // The content moves left as the position grows, so the sign flips.
    return list ? -list->anchoredPosition().x : 0.0f;
}

void DailyChallengeScrollList::ReloadData(int count, float cellWidth, float normalisedPosition,
                                          bool clearAll) {
    // A running jump aims at a target worked out from the old layout.
    if (_jump.IsActive()) {
        _jump.Kill();
    }
    for (ActiveCell& active : _active) {
        if (Engine::GameObject* cell = active.Cell.Get()) {
            if (clearAll) {
                Engine::Object::Destroy(cell);
            } else {
                cell->SetActive(false);
                _pool.push_back(active.Cell);
            }
        }
    }
    _active.clear();
    if (clearAll) {
        for (const auto& cell : _pool) {
            if (cell.Get()) {
                Engine::Object::Destroy(cell.Get());
            }
        }
        _pool.clear();
    }
    _count = std::max(count, 0);
    _cellWidth = std::max(cellWidth, 0.0f);
    if (Engine::RectTransform* list = content()) {
        list->SetAnchorMin({0, 0});
        list->SetAnchorMax({0, 1});
        list->SetPivot({0, 0.5f});
        list->SetSizeDelta({static_cast<float>(_count) * _cellWidth, 0});
    }
    // Needs the new count and width, which ScrollSize reads: 0.5 of a scroll size of 700 is
    // position 350.
    SetScrollPosition(std::clamp(normalisedPosition, 0.0f, 1.0f) * ScrollSize());
    RefreshVisibleCells();
}

void DailyChallengeScrollList::SetScrollPosition(float position) {
    if (Engine::RectTransform* list = content()) {
        SetContentAnchoredPosition({-position, list->anchoredPosition().y});
    }
}

void DailyChallengeScrollList::SetContentAnchoredPosition(Engine::Vector2 position) {
    Engine::ScrollRect::SetContentAnchoredPosition(position);
    RefreshVisibleCells();
}

void DailyChallengeScrollList::RefreshVisibleCells() {
    Engine::RectTransform* list = content();
    if (!list || _cellWidth <= 0 || _count == 0) {
        return;
    }
    const float left = ScrollPosition();
    const float right = left + std::max(ViewWidth(), 1.0f);
    const int first = std::clamp(static_cast<int>(std::floor(left / _cellWidth)), 0, _count - 1);
    // The right edge is exclusive: at position 0, a view of 300 over cells of 100 ends at index 2,
    // and at position 50 it ends at index 3.
    const int last = std::clamp(static_cast<int>(std::ceil(right / _cellWidth)) - 1, first, _count - 1);
    // Cells leave before new ones are fetched, so a single pass can reuse them. The recycler runs
    // while _active is being filtered, so it must not scroll or reload this list.
    std::erase_if(_active, [&](ActiveCell& active) {
        Engine::GameObject* cell = active.Cell.Get();
        if (!cell) {
            return true;
        }
        if (active.DataIndex >= first && active.DataIndex <= last) {
            return false;
        }
        if (_recycler) {
            _recycler(cell);
        }
        cell->SetActive(false);
        _pool.push_back(active.Cell);
        return true;
    });
    for (int index = first; index <= last; ++index) {
        if (GetCellViewAtDataIndex(index)) {
            continue;
        }
        Engine::GameObject* cell = nullptr;
        // A pooled handle whose cell is gone is dropped and the next one tried.
        while (!cell && !_pool.empty()) {
            cell = _pool.back().Get();
            _pool.pop_back();
        }
        if (!cell) {
            // Without a new cell the pass ends; the next refresh tries the missing indices again.
            if (!_factory || !(cell = _factory(list))) {
                return;
            }
        }
        Engine::RectTransform* rect = cell->rectTransform();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 0.5f});
        rect->SetSizeDelta({_cellWidth, 0});
        rect->SetAnchoredPosition({static_cast<float>(index) * _cellWidth, 0});
        cell->SetActive(true);
        // Listed before the binder runs, so a lookup of this index from the binder finds the cell.
        _active.push_back({index, cell});
        if (_binder) {
            _binder(cell, index);
        }
    }
}

Engine::GameObject* DailyChallengeScrollList::GetCellViewAtDataIndex(int dataIndex) const {
    for (const ActiveCell& active : _active) {
        if (active.DataIndex == dataIndex) {
            return active.Cell.Get();
        }
    }
    return nullptr;
}

void DailyChallengeScrollList::JumpToDataIndex(int dataIndex, float seconds,
                                               std::function<void()> onComplete) {
    if (_jump.IsActive()) {
        _jump.Kill();
    }
    StopMovement();
    // For ten cells of 100 in a view of 300, index 9 stops at 700, not 900, with the last cell at
    // the right edge.
    const float target = std::clamp(static_cast<float>(dataIndex) * _cellWidth, 0.0f, ScrollSize());
    if (seconds <= 0) {
        SetScrollPosition(target);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    _jump =
        Engine::Tweens::Value(ScrollPosition(), target, seconds, [this](float x) { SetScrollPosition(x); })
            .SetEase(Engine::Ease::Linear)
            .SetLink(gameObject())
            .OnComplete(std::move(onComplete));
}

bool DailyChallengeScrollList::IsJumping() const {
    return _jump.IsActive();
}

void DailyChallengeScrollList::OnBeginDrag(Engine::PointerEventData& e) {
    Engine::ScrollRect::OnBeginDrag(e);
    _dragStarted.Invoke();
}

void DailyChallengeScrollList::OnEndDrag(Engine::PointerEventData& e) {
    Engine::ScrollRect::OnEndDrag(e);
    _dragEnded.Invoke();
}

} // namespace Corvane::Tallyrun::DailyChallenge
