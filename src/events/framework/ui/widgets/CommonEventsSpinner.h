#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"

namespace Corvane::Tallyrun::Events::Core {

// A loading spinner: while enabled it turns about z, a whole turn each
// cycle, on real time (also at time scale 0); disabled it stands at 0.
class CommonEventsSpinner : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonEventsSpinner>& d) {
        d.Base<Engine::Behaviour>().Field(&CommonEventsSpinner::_cycleTime);
    }

    float _cycleTime = 0.6f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    void Stop();
    Engine::Sequence _sequence;
};

} // namespace Corvane::Tallyrun::Events::Core
