/*
 * Keeps a horizontally scrolling row of step items matched to a data vector, creating or reusing
 * items for the indexes in view. ReadGeometry derives the sizes that ResizeContent, Place and
 * GetNormalizedPosForIndex share, so it has to run before them. Configure stores the data and the
 * click handler; after that a scroll change, whether from the ScrollRect or from a tween through
 * SetScroll, leads to UpdateItemsInTheList, which brings the live range up to date. _items maps an
 * index to its live item, and _pooledItems holds the inactive ones. The scroll, start and hide
 * animations share the single handle _tween.
 */
#include "events/holiday/ui/steps/EventPreparationStepsPanel.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

#include <cmath>

namespace Corvane::Tallyrun::Events::Preparation {

namespace Tweens = Engine::Tweens;

void EventPreparationStepsPanel::DescribeCopy(Engine::CopyDescription<EventPreparationStepsPanel>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EventPreparationStepsPanel::CanvasGroup)
        .Reference(&EventPreparationStepsPanel::ScrollRect)
        .Reference(&EventPreparationStepsPanel::_template)
        .Reference(&EventPreparationStepsPanel::_viewportTransform)
        .Reference(&EventPreparationStepsPanel::_contentTransform)
        .Reference(&EventPreparationStepsPanel::_strip)
        .Field(&EventPreparationStepsPanel::_texts)
        .Field(&EventPreparationStepsPanel::_themes);
}

void EventPreparationStepsPanel::Awake() {
    ReadGeometry();
    if (ScrollRect) {
        _scrolled =
            ScrollRect->onValueChanged().Subscribe([this](Engine::Vector2) { UpdateItemsInTheList(); });
    }
}

void EventPreparationStepsPanel::ReadGeometry() {
    _itemWidth = _template ? _template->rectTransform()->rect().width : 0;
    _viewportWidth = _viewportTransform ? _viewportTransform->rect().width : 0;
    // The padding on each side that lets the first and last step reach the middle: a viewport of
    // 1000 and items of 200 give 400. The examples below use these sizes.
    _contentOffset = (_viewportWidth - _itemWidth) / 2;
}

void EventPreparationStepsPanel::ResizeContent() {
    const float count = static_cast<float>(_stepsData.size());
    if (_contentTransform) {
        // Padding on both sides plus the items: five steps give 2 * 400 + 200 * 5 = 1800.
        _contentTransform->SetSizeDelta({2 * _contentOffset + _itemWidth * count, 0});
    }
    if (_strip) {
        // From the middle of the first step to the middle of the last.
        _strip->SetSizeDelta({-2 * _contentOffset - _itemWidth, 5});
    }
}

void EventPreparationStepsPanel::Place(EventPreparationStepItem& item, int index) const {
    item.Rect()->SetAnchoredPosition({_contentOffset + _itemWidth * static_cast<float>(index), 0});
}

void EventPreparationStepsPanel::CreateItem(int index) {
    // An index that is already live keeps its item, so callers may ask for a whole range without
    // making duplicates.
    if (_items.count(index) || !_template) {
        return;
    }
    EventPreparationStepItem* item = nullptr;
    if (!_pooledItems.empty()) {
        item = _pooledItems.back();
        _pooledItems.pop_back();
        item->gameObject()->SetActive(true);
    } else {
        Engine::GameObject* copy =
            Engine::Object::Instantiate(_template->gameObject(), _contentTransform.Get());
        copy->SetActive(true);
        item = copy->GetComponent<EventPreparationStepItem>();
        item->Initialize();
        if (item->Button()) {
            // New copies take the current setting here; pooled items need no such step because
            // SetItemsInteractable reaches them too.
            item->Button()->SetInteractable(_itemsInteractable);
        }
        // Subscribed once per copy, not on each reuse. The handler is looked up at the time of the
        // tap, so a later Configure also takes effect for items made earlier.
        item->Subscribe([this](EventPreparationStepItem& tapped) {
            if (_onItemClick) {
                _onItemClick(tapped);
            }
        });
    }
    Place(*item, index);
    _items[index] = item;
}

void EventPreparationStepsPanel::ReleaseItem(int index) {
    const auto at = _items.find(index);
    if (at == _items.end()) {
        return;
    }
    at->second->gameObject()->SetActive(false);
    _pooledItems.push_back(at->second);
    _items.erase(at);
}

void EventPreparationStepsPanel::UpdateItemsInTheList() {
    // Guards the divisions below. It also covers a missing template, for which ReadGeometry sets
    // the width to 0 and CreateItem would make nothing, leaving the lookup in the last loop
    // without an item.
    if (_viewportWidth <= 0 || _itemWidth <= 0) {
        return;
    }
    const int count = static_cast<int>(_stepsData.size());
    if (count == 0) {
        while (!_items.empty()) {
            ReleaseItem(_items.begin()->first);
        }
        _currentLeftIndex = _currentRightIndex = -1;
        return;
    }
    // Left edge of the first step relative to the viewport. With five steps and the content at 0,
    // p is 400, so left is -2 clamped to 0 and right is 600 / 200 = 3. With the content at -800, p
    // is -400, left is 2 and right is 7 clamped to 4.
    const float p = (_contentTransform ? _contentTransform->anchoredPosition().x : 0) + _contentOffset;
    const int left = std::max(static_cast<int>(std::trunc(-p / _itemWidth)), 0);
    const int right = std::min(static_cast<int>(std::trunc((_viewportWidth - p) / _itemWidth)), count - 1);
    // Whatever lies outside the new range goes back to the pool (also what
    // lies past the end of shorter data).
    for (auto it = _items.begin(); it != _items.end();) {
        // The iterator moves on before ReleaseItem erases the entry; erasing from a map
        // invalidates just the erased position.
        const int index = (it++)->first;
        if (index < left || index > right) {
            ReleaseItem(index);
        }
    }
    for (int i = left; i <= right; ++i) {
        CreateItem(i);
    }
    _currentLeftIndex = left <= right ? left : -1;
    _currentRightIndex = left <= right ? right : -1;
    // Kept items are set up again as well as new ones, since the data, the geometry or the event
    // may have changed. This runs on every scroll change, so the item's Configure and UpdateView
    // have to stay cheap.
    for (int i = left; i <= right; ++i) {
        EventPreparationStepItem* item = _items[i];
        // UpdateStepsDataWithAnimation finds the item's data by this value, so it must match the
        // key in _items.
        item->Position = i;
        Place(*item, i);
        item->Configure(_eventId, _stepsData[static_cast<std::size_t>(i)], _texts, _themes);
        item->UpdateView();
    }
}

void EventPreparationStepsPanel::Configure(std::uint32_t eventId, std::vector<StepDataPtr> stepsData,
                                           bool needUpdateProgress, OnItemClick onItemClick,
                                           bool resetScroll) {
    // Comes first so that a running tween is ended while the data and handler it was started with
    // are still in place.
    StopAnimations();
    _eventId = eventId;
    _stepsData = std::move(stepsData);
    _onItemClick = std::move(onItemClick);
    ResizeContent();
    UpdateItemsInTheList();
    if (needUpdateProgress) {
        for (auto& [index, item] : _items) {
            item->UpdateProgress();
        }
    }
    if (resetScroll) {
        SetScroll({0, 0});
    }
}

void EventPreparationStepsPanel::UpdateStepsDataWithAnimation(std::vector<StepDataPtr> stepsData) {
    _stepsData = std::move(stepsData);
    ResizeContent();
    const int count = static_cast<int>(_stepsData.size());
    bool shrunk = false;
    for (auto& [index, item] : _items) {
        // Releasing here would erase from the map being iterated, so items past the end are only
        // noted and the release waits until after the loop.
        if (item->Position >= count) {
            shrunk = true;
            continue;
        }
        item->Configure(_eventId, _stepsData[static_cast<std::size_t>(item->Position)], _texts, _themes);
        item->UpdateProgress();
        item->UpdateViewWithAnimation();
    }
    if (shrunk) {
        UpdateItemsInTheList();
    }
}

Engine::Vector2 EventPreparationStepsPanel::GetNormalizedPosForIndex(int index) const {
    const float count = static_cast<float>(_stepsData.size());
    // The part of the viewport left after the padding is one item wide, so the span is count - 1.
    // Five steps give 5 - 200 / 200 = 4, and index 2 maps to 2 / 4 = 0.5.
    const float span = _itemWidth > 0 ? count - (_viewportWidth - 2 * _contentOffset) / _itemWidth : 0;
    // One step: the content is one viewport wide and every position shows the same.
    return {span > 0 ? static_cast<float>(index) / span : 0, 0};
}

bool EventPreparationStepsPanel::CanAnimateScrollToIndex(int index) const {
    const float current = ScrollRect ? ScrollRect->normalizedPosition().x : 0;
    // The tolerance absorbs float error, so a strip already at its target is not animated again.
    // With five steps, neighbours are 0.25 apart.
    return std::abs(GetNormalizedPosForIndex(index).x - current) > 0.001f;
}

void EventPreparationStepsPanel::SetScroll(Engine::Vector2 position) {
    if (ScrollRect) {
        ScrollRect->SetNormalizedPosition(position);
    }
    // Called directly as well, so the live range is right on return without relying on the
    // scroll's change notification.
    UpdateItemsInTheList();
}

void EventPreparationStepsPanel::ForceScrollToIndex(int index) {
    SetScroll(GetNormalizedPosForIndex(index));
}

void EventPreparationStepsPanel::StopAnimations() {
    // The member is cleared before the kill, so a completion callback that gets back here finds an
    // empty handle instead of the tween being ended.
    Engine::Tween running = _tween;
    _tween = {};
    running.Kill(true);
    for (auto& [index, item] : _items) {
        item->StopAnimation();
    }
    for (EventPreparationStepItem* item : _pooledItems) {
        item->StopAnimation();
    }
    if (ScrollRect) {
        ScrollRect->StopMovement();
    }
}

void EventPreparationStepsPanel::RunScrollToAnimation(int index, float duration) {
    StopAnimations();
    // The step must be live already: an index outside the current range is not scrolled to, though
    // the running animations have been stopped by then.
    if (!GetItem(index) || !CanAnimateScrollToIndex(index) || !ScrollRect) {
        return;
    }
    const Engine::Vector2 target = GetNormalizedPosForIndex(index);
    Engine::ScrollRect* scroll = ScrollRect.Get();
    _tween = Tweens::Value([scroll] { return scroll->normalizedPosition().x; },
                           [this](float x) {
                               SetScroll({x, 0});
                           },
                           target.x, duration);
    // Ends on the exact target rather than on the last interpolated value. The link ties the tween
    // to the game object, as the callbacks use this panel.
    _tween.OnComplete([this, target] { SetScroll(target); }).SetLink(gameObject());
}

void EventPreparationStepsPanel::RunStartAnimation(int index, std::function<void()> onComplete) {
    StopAnimations();
    EventPreparationStepItem* item = GetItem(index);
    // A step without a live item has nothing to play, but the caller still gets its completion, so
    // a flow waiting for it goes on.
    if (!item) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    const std::optional<Engine::Vector2> target =
        CanAnimateScrollToIndex(index) ? std::optional(GetNormalizedPosForIndex(index)) : std::nullopt;
    Engine::ScrollRect* scroll = ScrollRect.Get();
    Engine::Sequence s = Tweens::NewSequence();
    // Scrolling by hand is off while the sequence moves the content, as both would set the same
    // position. The completion callback turns it back on.
    s.AppendCallback([scroll] {
        if (scroll) {
            scroll->SetEnabled(false);
        }
    });
    if (target && scroll) {
        s.Append(Tweens::Value([scroll] { return scroll->normalizedPosition().x; },
                               [this](float x) {
                                   SetScroll({x, 0});
                               },
                               target->x, 0.6f));
    }
    // The fill is optional; without one the gift follows the scroll directly.
    if (auto fill = item->GetChangeProgressSequence()) {
        s.Append(*fill);
    }
    s.Append(item->GetShowGiftSequence());
    s.OnComplete([this, scroll, target, onComplete = std::move(onComplete)] {
        SetGiftScale(1);
        if (scroll) {
            scroll->SetEnabled(true);
        }
        if (target) {
            SetScroll(*target);
        }
        // Called last, when the gift scale, the scroll and the position are settled, so the caller
        // may start another animation from it.
        if (onComplete) {
            onComplete();
        }
    });
    s.SetLink(gameObject());
    _tween = s;
}

void EventPreparationStepsPanel::RunHideAnimation() {
    if (!CanvasGroup) {
        return;
    }
    StopAnimations();
    Engine::CanvasGroup* group = CanvasGroup.Get();
    _tween = Tweens::Alpha(group, 0, 0.2f);
    _tween.OnComplete([group] { group->SetAlpha(0); });
}

void EventPreparationStepsPanel::SetItemsInteractable(bool value) {
    _itemsInteractable = value;
    for (auto& [index, item] : _items) {
        if (item->Button()) {
            item->Button()->SetInteractable(value);
        }
    }
    // Pooled items are included because CreateItem reuses them without setting the button again.
    for (EventPreparationStepItem* item : _pooledItems) {
        if (item->Button()) {
            item->Button()->SetInteractable(value);
        }
    }
}

void EventPreparationStepsPanel::SetGiftScale(float scale) {
    for (auto& [index, item] : _items) {
        item->UpdateGiftScale(scale);
    }
}

// Null for a step outside the live range. A released item may be reused for another index, so do
// not keep the pointer across a scroll or Configure.
EventPreparationStepItem* EventPreparationStepsPanel::GetItem(int index) const {
    const auto at = _items.find(index);
    return at == _items.end() ? nullptr : at->second;
}

void EventPreparationStepsPanel::OnOrientationChanged() {
    ReadGeometry();
    // The data and handler are passed as copies, so Configure can move them back into the same
    // members. The scroll position is kept.
    Configure(_eventId, _stepsData, false, _onItemClick, false);
}

} // namespace Corvane::Tallyrun::Events::Preparation
