#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/image/Image.h"

namespace Corvane::Awards::UI {

// A grey placeholder of a cell with a shine that moves across it while the
// cell's picture loads. The shine runs from From to To (its horizontal
// position) in Duration seconds after Delay, set by the cell's template.
class AwardSkeletonAbstract : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AwardSkeletonAbstract>& d);

    Engine::Handle<Engine::Image> ImgMove;
    Engine::Handle<Engine::Image> Background;
    float From = -120;
    float To = 120;
    float Duration = 1.2f;
    float Delay = 0.3f;

    // Shows the placeholder with its shine.
    virtual void Activate();
    // Stops the shine; `fully` hides the placeholder too.
    virtual void Deactivate(bool fully);
};

} // namespace Corvane::Awards::UI
