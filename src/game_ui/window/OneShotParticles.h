#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"

namespace Corvane::Engine {
class ParticleSystem;
}

namespace Corvane::Tallyrun::GameUi {

// A burst of the particle systems on and under its object, which is shown
// only while a burst lives: Play shows the object and starts every system
// from the beginning; once none has a particle left and none emits, the
// object hides again. The systems should not loop.
class OneShotParticles final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<OneShotParticles>& d);

    void Play();

protected:
    void Update() override;
};

} // namespace Corvane::Tallyrun::GameUi
