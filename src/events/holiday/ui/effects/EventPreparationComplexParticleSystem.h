#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"

#include <string>
#include <vector>

namespace Corvane::Engine {
class Image;
class ParticleSystem;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

// Several particle systems played as one effect, sized for the camera that
// shows it. `_originalCameraSize` is the camera size the effect was made
// for. The systems take `_shaderName` (empty: the additive particle shader)
// the first time the group is used. Main thread.
class EventPreparationComplexParticleSystem final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationComplexParticleSystem>& d);

    std::vector<Engine::Handle<Engine::ParticleSystem>> _particleSystems;
    std::string _shaderName;
    float _originalCameraSize = 5;

    // The systems still alive, in order.
    std::vector<Engine::ParticleSystem*> ParticleSystems() const;
    int MinSortingOrder();

    void Play();
    void Stop();
    // Particles start over the picture's on-screen area.
    void SetShape(const Engine::Image& image);
    void SetScale(float cameraSize);
    void SetEmission(float rateOverTime);
    // Divides every system's rate over distance by cameraSize /
    // `_originalCameraSize`; each call divides again.
    void SetRate(float cameraSize);
    // Moves the group's orders as a block to start at `sortingOrder`.
    void SetSortingOrder(int sortingOrder);
    void SetSortingLayer(int sortingLayer);

protected:
    void Start() override { Prepare(); }

private:
    // Puts the shader on the systems and finds the lowest order, once.
    void Prepare();
    bool _prepared = false;
    int _minSortingOrder = 0;
};

} // namespace Corvane::Tallyrun::Events::Preparation
