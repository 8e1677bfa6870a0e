#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "events/holiday/ui/steps/EventPreparationStepItem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

// The strip of reward steps of the holiday screen: it scrolls sideways and
// only the steps its viewport covers have items; items that leave it go to
// a pool and come back from it. Position 0 centres the first step, 1 the
// last. Every animation it starts first stops the others. The data must
// not shrink in UpdateStepsDataWithAnimation (items past its end are
// released). Main thread.
class EventPreparationStepsPanel final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationStepsPanel>& d);

    Engine::Handle<Engine::CanvasGroup> CanvasGroup; // may be absent
    Engine::Handle<Engine::ScrollRect> ScrollRect;
    Engine::Handle<EventPreparationStepItem> _template;
    Engine::Handle<Engine::RectTransform> _viewportTransform;
    Engine::Handle<Engine::RectTransform> _contentTransform;
    Engine::Handle<Engine::RectTransform> _strip;
    Core::SubControllerLocalization* _texts = nullptr; // binds the items' texts when set
    std::weak_ptr<Core::SubControllerThemes> _themes;  // the items' looks

    using OnItemClick = std::function<void(EventPreparationStepItem&)>;
    void Configure(std::uint32_t eventId, std::vector<StepDataPtr> stepsData, bool needUpdateProgress,
                   OnItemClick onItemClick, bool resetScroll);
    void UpdateStepsDataWithAnimation(std::vector<StepDataPtr> stepsData);
    void ForceScrollToIndex(int index);
    void RunScrollToAnimation(int index, float duration);
    void RunStartAnimation(int index, std::function<void()> onComplete);
    void RunHideAnimation();
    void StopAnimations();

    void SetItemsInteractable(bool value);
    void SetGiftScale(float scale);
    EventPreparationStepItem* GetItem(int index) const;
    void OnOrientationChanged();
    Engine::Vector2 GetNormalizedPosForIndex(int index) const;
    bool CanAnimateScrollToIndex(int index) const;

    // The live range, both -1 when none.
    int CurrentLeftIndex() const { return _currentLeftIndex; }
    int CurrentRightIndex() const { return _currentRightIndex; }
    std::size_t PooledCount() const { return _pooledItems.size(); }

protected:
    void Awake() override;

private:
    void ReadGeometry();
    void ResizeContent();
    void UpdateItemsInTheList();
    void CreateItem(int index);
    void ReleaseItem(int index);
    void Place(EventPreparationStepItem& item, int index) const;
    void SetScroll(Engine::Vector2 position);

    std::map<int, EventPreparationStepItem*> _items;
    std::vector<EventPreparationStepItem*> _pooledItems;
    std::uint32_t _eventId = 0;
    std::vector<StepDataPtr> _stepsData;
    float _itemWidth = 0;
    float _viewportWidth = 0;
    float _contentOffset = 0;
    int _currentLeftIndex = -1;
    int _currentRightIndex = -1;
    bool _itemsInteractable = true;
    Engine::Tween _tween;
    OnItemClick _onItemClick;
    Base::Subscription _scrolled;
};

} // namespace Corvane::Tallyrun::Events::Preparation
