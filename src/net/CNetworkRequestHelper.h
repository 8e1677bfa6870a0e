#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"

#include <string>

namespace Corvane::Net {

// The per-frame driver of the request queue and the backend layer, on an
// object kept across scene loads. OnUpdate carries the frame's unscaled
// delta time: budgets and watchers keep counting while game time is paused.
class CNetworkRequestHelper final : public Engine::Behaviour {
public:
    // A new persistent object named `name` holding a helper.
    static CNetworkRequestHelper* Create(const std::string& name);

    Base::Event<float>& OnUpdate() { return _onUpdate; }
    Base::Event<>& Destroyed() { return _destroyed; }

    void Update() override;
    void OnDestroy() override { _destroyed.Invoke(); }

private:
    Base::Event<float> _onUpdate;
    Base::Event<> _destroyed;
};

} // namespace Corvane::Net
