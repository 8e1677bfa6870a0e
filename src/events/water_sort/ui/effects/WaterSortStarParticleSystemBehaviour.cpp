/*
 * Drives a group of particle systems as one effect: materials, scale, start and stop. Play and
 * Stop switch the whole game object along with the systems, so callers need not show or hide it
 * themselves. The systems are held by handles, and those that are gone are skipped in every loop.
 */
#include "events/water_sort/ui/effects/WaterSortStarParticleSystemBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Transform.h"
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortStarParticleSystemBehaviour::DescribeCopy(
    Engine::CopyDescription<WaterSortStarParticleSystemBehaviour>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WaterSortStarParticleSystemBehaviour::_parent)
        .Field(&WaterSortStarParticleSystemBehaviour::_defaultScale);
}

// The star and point lists are separate from _particles, which Play, Stop and GetDuration use, so
// a system listed in just one of these two gets a material but is not started here.
void WaterSortStarParticleSystemBehaviour::Initialize(std::shared_ptr<Engine::Material> starMaterial,
                                                      std::shared_ptr<Engine::Material> pointMaterial) {
    const auto give = [](const std::vector<Engine::Handle<Engine::ParticleSystem>>& renderers,
                         const std::shared_ptr<Engine::Material>& material) {
        for (const auto& handle : renderers) {
            if (Engine::ParticleSystem* renderer = handle.Get(); renderer && material) {
                renderer->SetMaterial(material);
            }
        }
    };
    give(_particleSystemRendererStar, starMaterial);
    give(_particleSystemRendererPoint, pointMaterial);
}

void WaterSortStarParticleSystemBehaviour::SetScale(float multiplier) {
    // The canvas has no depth: z stays 1 so the transform keeps its inverse.
    if (Engine::Transform* parent = _parent.Get()) {
        // Computed from _defaultScale and not from the current scale, so repeated calls do not add
        // up: a default of 2 with multiplier 1.5 gives 3 every time.
        parent->SetLocalScale({_defaultScale.x * multiplier, _defaultScale.y * multiplier, 1});
    }
}

float WaterSortStarParticleSystemBehaviour::GetDuration() const {
    float longest = 0;
    for (const auto& handle : _particles) {
        if (const Engine::ParticleSystem* system = handle.Get()) {
            // Takes the upper bound of each lifetime range: systems with upper bounds of 0.4 and
            // 0.9 give 0.9. Only lifetimes count; time spent emitting is not added.
            longest = std::max(longest, system->main().startLifetime.max);
        }
    }
    return longest;
}

void WaterSortStarParticleSystemBehaviour::Play() {
    // The object is switched on before its systems are started, as Stop leaves it inactive.
    gameObject()->SetActive(true);
    for (const auto& handle : _particles) {
        if (Engine::ParticleSystem* system = handle.Get()) {
            system->Play(false);
        }
    }
}

void WaterSortStarParticleSystemBehaviour::Stop() {
    for (const auto& handle : _particles) {
        if (Engine::ParticleSystem* system = handle.Get()) {
            system->Stop(false);
        }
    }
    // The reverse order of Play: the systems are stopped while the object is still active, and
    // then it is hidden, which also cuts off particles still in view.
    gameObject()->SetActive(false);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
