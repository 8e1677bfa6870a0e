#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"
#include "events/holiday/screen/EventPreparationStepData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Engine {
class Button;
class Graphic;
class RectTransform;
class TextGraphic;
class Transform;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonEventsLocalizedTextText;
class CommonEventsThemedColorList;
class SubControllerLocalization;
class SubControllerThemes;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationCheckmarkAnimation;
class EventPreparationRadialProgressBar;
class EventPreparationStepItemTransition;

using StepDataPtr = std::shared_ptr<const EventPreparationStepData>;

// A graphic of the step item and its alpha in a state.
struct EventPreparationStepItemGraphicData {
    Engine::Handle<Engine::Graphic> Graphic;
    float Alpha = 1;
};

// The graphics visible in one state; a graphic may serve several states.
struct EventPreparationStepItemStateData {
    EventPreparationStepState State = EventPreparationStepState::Locked;
    std::vector<EventPreparationStepItemGraphicData> GraphicsData;
};

// One step of the steps panel: its number, ring, gift box and check mark,
// and the look of its state. Data is told apart by identity (a new object
// is a change). An item with a running state animation is not redrawn
// until it ends. Main thread.
class EventPreparationStepItem final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationStepItem>& d);

    Engine::Handle<Engine::TextGraphic> _number; // either kind of text
    Engine::Handle<EventPreparationRadialProgressBar> _radialProgressBar;
    Engine::Handle<Engine::Transform> _giftBoxAnimation;
    Engine::Handle<EventPreparationCheckmarkAnimation> _checkmarkAnimation;
    std::vector<EventPreparationStepItemStateData> _statesData;
    Engine::Handle<EventPreparationStepItemTransition> _additionalTransition;
    Engine::Handle<Core::CommonEventsThemedColorList> _commonEventsThemedColorList;
    std::vector<Engine::Handle<Core::CommonEventsLocalizedTextText>> _commonEventsLocalizedTextTextList;

    // Once: makes the whole item a button.
    void Initialize();
    void Configure(std::uint32_t eventId, StepDataPtr data, Core::SubControllerLocalization* texts,
                   const std::weak_ptr<Core::SubControllerThemes>& themes);
    void Subscribe(std::function<void(EventPreparationStepItem&)> onClick);
    void UpdateView();
    void UpdateViewForce();
    void UpdateViewWithAnimation();
    void UpdateProgress();
    void UpdateGiftScale(float scale);
    std::optional<Engine::Tween> GetChangeProgressSequence();
    Engine::Tween GetShowGiftSequence();
    void StopAnimation();

    Engine::RectTransform* Rect() const;
    int Position = -1;
    Engine::Button* Button() const { return _button; }
    Engine::Transform* GiftBoxAnimation() const { return _giftBoxAnimation.Get(); }
    EventPreparationCheckmarkAnimation* CheckmarkAnimation() const { return _checkmarkAnimation.Get(); }
    const StepDataPtr& Data() const { return _data; }
    bool IsAnimating() const;

protected:
    void Awake() override { Initialize(); }
    void Start() override;

private:
    void SetText();

    bool _isInitialized = false;
    bool _isStarted = false;
    StepDataPtr _data;
    StepDataPtr _lastData;
    std::optional<Engine::Sequence> _sequence;
    Engine::Button* _button = nullptr;
    Base::Subscription _click;
};

} // namespace Corvane::Tallyrun::Events::Preparation
