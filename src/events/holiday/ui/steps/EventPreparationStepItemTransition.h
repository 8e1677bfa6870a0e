#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Vector3.h"
#include "engine/tween/Tween.h"
#include "events/holiday/screen/EventPreparationStepData.h"

#include <functional>
#include <optional>

namespace Corvane::Engine {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

// The step item's own animations between two states: Locked to
// CurrentEmpty (the background grows, the lock fades) and CurrentEmpty to
// Current (the text and gift pop in); every other pair has none, and the
// item cross-fades instead. Main thread.
class EventPreparationStepItemTransition final : public Engine::Behaviour {
public:
    static constexpr float DurationDefault = 0.4f;
    static constexpr float Duration12 = 0.2f;
    static constexpr float Duration6 = 0.1f;
    static constexpr float Duration5 = 1.0f / 12.0f;

    static void DescribeCopy(Engine::CopyDescription<EventPreparationStepItemTransition>& d);

    Engine::Vector3 _scaleUp{1.05f, 1.05f, 1.05f};
    Engine::Vector3 _scaleDown{0.88f, 0.88f, 0.88f};
    Engine::Handle<Engine::RectTransform> _bigBackgroundRectTransform;
    Engine::Handle<Engine::RectTransform> _smallBackgroundRectTransform;
    Engine::Handle<Engine::RectTransform> _giftBoxRectTransform;
    Engine::Handle<Engine::Image> _lockedGiftBox;
    Engine::Handle<Engine::CanvasGroup> _progressCanvasGroup;
    Engine::Handle<Engine::RectTransform> _textRectTransform;

    std::optional<Engine::Sequence> GetSequence(EventPreparationStepState lastState,
                                                EventPreparationStepState state,
                                                std::function<void()> updateView,
                                                std::function<void()> onComplete);

private:
    Engine::Sequence Unlock(std::function<void()> onComplete);
    Engine::Sequence PopIn(std::function<void()> updateView, std::function<void()> onComplete);
};

} // namespace Corvane::Tallyrun::Events::Preparation
