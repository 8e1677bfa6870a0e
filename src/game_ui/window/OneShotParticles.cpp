/*
 * Restarts particle systems on demand, then polls them in Update to deactivate their shared
 * object.
 */
#include "game_ui/window/OneShotParticles.h"

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

namespace Corvane::Tallyrun::GameUi {

void OneShotParticles::DescribeCopy(Engine::CopyDescription<OneShotParticles>& d) {
    d.Base<Engine::Behaviour>();
}

void OneShotParticles::Play() {
    gameObject()->SetActive(true);
    for (Engine::ParticleSystem* system :
         gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        // Clearing first drops particles left from an earlier burst, so a repeated Play starts
        // over.
        system->Stop(false, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Play(false);
    }
}

void OneShotParticles::Update() {
    const auto systems = gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true);
    // Also true for an empty list: without systems the object hides at its first Update.
    if (std::ranges::all_of(systems, [](const Engine::ParticleSystem* s) { return s->isStopped(); })) {
        gameObject()->SetActive(false);
    }
}

} // namespace Corvane::Tallyrun::GameUi
