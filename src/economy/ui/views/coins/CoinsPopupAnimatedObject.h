#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::Coins {

// A part of the coin box popup that moves to a marker: the marker's
// position, rotation and scale are where the part ends up.
class CoinsPopupAnimatedObject final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CoinsPopupAnimatedObject>& d) {
        d.Base<Engine::Behaviour>().Reference(&CoinsPopupAnimatedObject::_target);
    }

    Engine::Handle<Engine::RectTransform> _target;
    Engine::RectTransform* Target() const { return _target.Get(); }
};

} // namespace Corvane::Tallyrun::Coins
