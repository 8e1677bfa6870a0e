#pragma once

#include "ui/helpers/RotatingObject.h"

namespace Corvane::Tallyrun::Events::Preparation {

// A decoration of the holiday's cards that turns without end at the
// template's `_degreePerSecond` while enabled, and resumes where it was
// paused. Main thread.
class EventPreparationRotatingObject final : public UI::RotatingObject {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationRotatingObject>& d) {
        d.Base<UI::RotatingObject>();
    }
};

} // namespace Corvane::Tallyrun::Events::Preparation
