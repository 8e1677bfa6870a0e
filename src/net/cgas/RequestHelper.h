#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"

namespace Corvane::CGAS {

// The object the content client's routines run on (wait-list time-outs,
// batch downloads, silent retries, update gathering, file waits), kept
// across scene loads; destroying it stops them all.
class RequestHelper final : public Engine::Behaviour {
public:
    static constexpr const char* ObjectName = "[CGAS]RequestHelper";

    // A new persistent "[CGAS]RequestHelper" object holding a helper.
    static RequestHelper* Create();

    Base::Event<>& Destroyed() { return _destroyed; }

protected:
    void OnDestroy() override { _destroyed.Invoke(); }

private:
    Base::Event<> _destroyed;
};

} // namespace Corvane::CGAS
