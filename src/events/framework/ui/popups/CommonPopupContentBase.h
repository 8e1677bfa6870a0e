#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"

#include <cstdint>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::Core {

// The middle part a module makes for the promo, finish and locked popups:
// told its event, it fills itself and says how tall it is; AfterHide runs
// after a real close.
class CommonPopupContentBase : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonPopupContentBase>& d) {
        d.Base<Engine::Behaviour>().Reference(&CommonPopupContentBase::_rt);
    }

    Engine::Handle<Engine::RectTransform> _rt;
    std::uint32_t EventId = 0;

    Engine::RectTransform* Rt() const { return _rt.Get(); }
    virtual void SetEventId(std::uint32_t eventId) { EventId = eventId; }
    virtual float ShowAndGetHeight() = 0;
    virtual void AfterHide() {}
};

// The bases the modules derive their contents from, one per popup kind.
class CommonPromoPopupContent : public CommonPopupContentBase {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonPromoPopupContent>& d) {
        d.Base<CommonPopupContentBase>();
    }
};
class CommonFinishPopupContent : public CommonPopupContentBase {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonFinishPopupContent>& d) {
        d.Base<CommonPopupContentBase>();
    }
};
class CommonGradualLaunchLockedPopupContent : public CommonPopupContentBase {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonGradualLaunchLockedPopupContent>& d) {
        d.Base<CommonPopupContentBase>();
    }
};

} // namespace Corvane::Tallyrun::Events::Core
