#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

#include <vector>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun {

// At start, divides the height of each listed rectangle by the canvas's
// scale (no minimum). Nothing without a canvas scaler among the parents.
class ResolutionDependedObjects final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<ResolutionDependedObjects>& d);

    // Authored in templates.
    void SetVerticalScale(std::vector<Engine::RectTransform*> rects);

protected:
    void Start() override;

private:
    std::vector<Engine::Handle<Engine::RectTransform>> _verticalScale;
};

} // namespace Corvane::Tallyrun
