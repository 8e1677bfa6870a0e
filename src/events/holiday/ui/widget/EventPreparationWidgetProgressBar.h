#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"

#include <cstdint>

namespace Corvane::Engine {
class CanvasGroup;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

// A horizontal bar whose fill is points / target of its width. Main thread.
class EventPreparationWidgetProgressBar final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationWidgetProgressBar>& d);

    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::Handle<Engine::RectTransform> _progressBar; // the full bar
    Engine::Handle<Engine::RectTransform> _progress;    // the fill

    Engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    void Configure(std::int32_t points, std::int32_t target);
    Engine::Sequence GetProgressSequence(std::int32_t points, float duration);
    // The fill's share of the bar, 0 to 1.
    float Fill() const;

private:
    float WidthFor(std::int32_t points) const;
    std::int32_t _target = 1;
};

} // namespace Corvane::Tallyrun::Events::Preparation
