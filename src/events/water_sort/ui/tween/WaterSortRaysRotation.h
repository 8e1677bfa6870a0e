#pragma once

#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// Spins its object about z at `degreePerSecond` while enabled (negative:
// clockwise); disabling pauses the turn and enabling again resumes it
// where it stopped. Main thread.
class WaterSortRaysRotation final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortRaysRotation>& d);
    ~WaterSortRaysRotation() override;

    static constexpr float DefaultDegreePerSecond = -9;
    float _degreePerSecond = DefaultDegreePerSecond;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Tween _tween;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
