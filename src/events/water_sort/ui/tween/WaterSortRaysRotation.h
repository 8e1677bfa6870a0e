#pragma once

#include "ui/helpers/RotatingObject.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// The final flower's rays: they turn 9 degrees a second clockwise while
// enabled and resume where they were paused. Main thread.
class WaterSortRaysRotation final : public UI::RotatingObject {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortRaysRotation>& d) {
        d.Base<UI::RotatingObject>();
    }

    static constexpr float DefaultDegreePerSecond = -9;
    WaterSortRaysRotation() { _degreePerSecond = DefaultDegreePerSecond; }
};

} // namespace Corvane::Tallyrun::Events::WaterSort
