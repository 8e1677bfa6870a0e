#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"

namespace Corvane::Tallyrun::UI {

// Tells its subscribers that its object is being destroyed: DestroyEvent is
// raised once, in the destroy step, and then emptied.
class OnDestroyListener : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<OnDestroyListener>& d) { d.Base<Engine::Behaviour>(); }

    Base::Event<>& DestroyEvent() { return _destroyEvent; }

protected:
    void OnDestroy() override;

private:
    Base::Event<> _destroyEvent;
};

} // namespace Corvane::Tallyrun::UI
