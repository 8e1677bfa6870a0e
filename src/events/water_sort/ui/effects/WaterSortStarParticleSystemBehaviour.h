#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Vector2.h"

#include <memory>
#include <vector>

namespace Corvane::Engine {
class Material;
class ParticleSystem;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

// The burst of stars of a completed flask and of the watering can: a set
// of particle systems, hidden while stopped. Main thread.
class WaterSortStarParticleSystemBehaviour final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortStarParticleSystemBehaviour>& d);

    Engine::Handle<Engine::Transform> _parent;
    std::vector<Engine::Handle<Engine::ParticleSystem>> _particles;
    std::vector<Engine::Handle<Engine::ParticleSystem>> _particleSystemRendererStar;
    std::vector<Engine::Handle<Engine::ParticleSystem>> _particleSystemRendererPoint;
    Engine::Vector2 _defaultScale{1, 1};

    // Null keeps a renderer's material.
    void Initialize(std::shared_ptr<Engine::Material> starMaterial,
                    std::shared_ptr<Engine::Material> pointMaterial);
    void SetScale(float multiplier);
    // The longest start lifetime among the systems; 0 without one.
    float GetDuration() const;
    void Play();
    void Stop();
};

} // namespace Corvane::Tallyrun::Events::WaterSort
