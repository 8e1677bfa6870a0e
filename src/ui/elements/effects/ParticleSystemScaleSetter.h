#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector3.h"

#include <vector>

namespace Corvane::Engine {
class ParticleSystem;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::UiElements {

class RendererMaterialFader;

// Fits a celebration effect to the camera that shows it: one scale for the
// whole effect and, per system, its lifetime, gravity and emission shape,
// each a straight line through two (camera size, value) points; and plays,
// pauses and stops the systems with their faders.
class ParticleSystemScaleSetter final : public Engine::Behaviour {
public:
    // The line through (ReferenceCameraSizeA, ReferenceValueA) and
    // (ReferenceCameraSizeB, ReferenceValueB), not clamped. Equal sizes give
    // ReferenceValueA.
    struct LerpParams {
        float ReferenceCameraSizeA = 0;
        float ReferenceValueA = 1;
        float ReferenceCameraSizeB = 1;
        float ReferenceValueB = 1;
        float Evaluate(float camSize) const;
        bool operator==(const LerpParams&) const = default;
    };
    struct ParticleSystemLifetimeLerpParams {
        Engine::Handle<Engine::ParticleSystem> ParticleSystem;
        bool SetLifeTime = false;
        LerpParams LifetimeLerpParams;
        bool SetGravity = false;
        float GravityRefValue = 0;
        bool SetShapeScale = false;
        Engine::Vector3 PhoneShapeScale{1, 1, 1};
        Engine::Vector3 TabletShapeScale{1, 1, 1};
        bool IsUsingFader = false;
        Engine::Handle<RendererMaterialFader> Fader;
        void EvaluateAndSet(float camSize, float scale) const;
    };

    static void DescribeCopy(Engine::CopyDescription<ParticleSystemScaleSetter>& d);

    Engine::Handle<Engine::Transform> _rootTransformForScale;
    LerpParams _scaleParams;
    std::vector<ParticleSystemLifetimeLerpParams> _particleSystems;

    // The configured systems in list order (those still alive).
    std::vector<Engine::ParticleSystem*> ParticleSystems() const;
    // `cameraSize`: the orthographic size of the camera that shows the effect.
    void Setup(float cameraSize);
    // With restart every system starts over; without, paused ones resume,
    // stopped ones start and playing ones are left alone.
    void PlayParticles(bool withRestart);
    void PauseParticles();
    void UnPauseParticles();
    void StopParticles();
};

} // namespace Corvane::UiElements
