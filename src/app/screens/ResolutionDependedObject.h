#pragma once

#include "engine/Behaviour.h"

namespace Corvane::Tallyrun {

// At start, divides its own rectangle's height by the canvas's scale (no
// minimum). Nothing without a canvas scaler among the parents.
class ResolutionDependedObject final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<ResolutionDependedObject>& d);

protected:
    void Start() override;
};

} // namespace Corvane::Tallyrun
