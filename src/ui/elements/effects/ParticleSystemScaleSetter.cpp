/*
 * Adapts a group of particle systems to a camera size and drives their playback together with
 * their faders. Setup turns the camera size into one scale, puts it on the root transform and
 * passes it to each entry, which writes only the parameters its flags select. The playback methods
 * walk the same list, skip systems that no longer exist, and touch a fader only if the entry's
 * IsUsingFader is set. Setup starts nothing, so it is separate from PlayParticles.
 */
#include "ui/elements/effects/ParticleSystemScaleSetter.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/core/ScreenUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/elements/effects/RendererMaterialFader.h"

namespace Corvane::UiElements {

using namespace Corvane::Engine;

float ParticleSystemScaleSetter::LerpParams::Evaluate(float camSize) const {
    const float span = ReferenceCameraSizeB - ReferenceCameraSizeA;
    // One reference point gives no slope: its value holds everywhere.
    if (span == 0)
        return ReferenceValueA;
    // With the points (333.5, 1) and (667, 2), a size of 500.25 lies halfway and gives 1.5. Sizes
    // outside the two points extend the line, so 1000.5 gives 3 and small sizes go below 1.
    return ReferenceValueA + (camSize - ReferenceCameraSizeA) / span * (ReferenceValueB - ReferenceValueA);
}

void ParticleSystemScaleSetter::ParticleSystemLifetimeLerpParams::EvaluateAndSet(float camSize,
                                                                                 float scale) const {
    Engine::ParticleSystem* system = ParticleSystem.Get();
    if (!system)
        return;
    // Replaces whatever lifetime range the system had with a single value. Entries without the
    // flag keep their own range.
    if (SetLifeTime)
        system->main().startLifetime = MinMax::Constant(LifetimeLerpParams.Evaluate(camSize));
    // Gravity follows the scale so that the fall keeps pace with the enlarged effect: a reference
    // of 3 at scale 1.5 becomes 4.5.
    if (SetGravity)
        system->main().gravityModifier = GravityRefValue * scale;
    if (SetShapeScale)
        system->shape().scale = Utils::ScreenUtils::IsTablet() ? TabletShapeScale : PhoneShapeScale;
}

void ParticleSystemScaleSetter::DescribeCopy(CopyDescription<ParticleSystemScaleSetter>& d) {
    d.Base<Behaviour>()
        .Reference(&ParticleSystemScaleSetter::_rootTransformForScale)
        .Field(&ParticleSystemScaleSetter::_scaleParams)
        .Mapped(&ParticleSystemScaleSetter::_particleSystems,
                [](std::vector<ParticleSystemLifetimeLerpParams>& entries, const CloneMap& map) {
                    // The handles sit inside the list's entries, so they are remapped one by one.
                    // Left as they are, a copied setter would drive the original's systems and
                    // faders.
                    for (auto& entry : entries) {
                        entry.ParticleSystem = map.Map(entry.ParticleSystem.Get());
                        entry.Fader = map.Map(entry.Fader.Get());
                    }
                });
}

std::vector<Engine::ParticleSystem*> ParticleSystemScaleSetter::ParticleSystems() const {
    std::vector<Engine::ParticleSystem*> systems;
    // Dead systems are left out, so an index in the result need not match the index in
    // _particleSystems.
    for (const auto& entry : _particleSystems) {
        if (Engine::ParticleSystem* system = entry.ParticleSystem.Get())
            systems.push_back(system);
    }
    return systems;
}

void ParticleSystemScaleSetter::Setup(float cameraSize) {
    const float scale = _scaleParams.Evaluate(cameraSize);
    Transform* root = _rootTransformForScale.Get();
    // Without an authored root the setter scales its own object.
    if (!root)
        root = transform();
    root->SetLocalScale({scale, scale, scale});
    for (const auto& entry : _particleSystems)
        entry.EvaluateAndSet(cameraSize, scale);
}

void ParticleSystemScaleSetter::PlayParticles(bool withRestart) {
    for (const auto& entry : _particleSystems) {
        Engine::ParticleSystem* system = entry.ParticleSystem.Get();
        if (!system)
            continue;
        RendererMaterialFader* fader = entry.IsUsingFader ? entry.Fader.Get() : nullptr;
        if (withRestart) {
            // Stop and Clear come first so that particles from the previous run do not linger
            // among the new ones.
            system->Stop();
            system->Clear();
            system->Play();
            if (fader)
                fader->RestartFadeAnimation();
        } else if (system->isPaused()) {
            system->Play();
            if (fader)
                fader->UnPauseFadeAnimation();
        } else if (!system->isPlaying()) {
            system->Play();
            if (fader)
                fader->RestartFadeAnimation();
        }
    }
}

void ParticleSystemScaleSetter::PauseParticles() {
    for (const auto& entry : _particleSystems) {
        if (Engine::ParticleSystem* system = entry.ParticleSystem.Get()) {
            system->Pause();
            if (RendererMaterialFader* fader = entry.IsUsingFader ? entry.Fader.Get() : nullptr)
                fader->PauseFadeAnimation();
        }
    }
}

void ParticleSystemScaleSetter::UnPauseParticles() {
    for (const auto& entry : _particleSystems) {
        Engine::ParticleSystem* system = entry.ParticleSystem.Get();
        // Only paused systems resume; unlike PlayParticles without restart, this never starts a
        // stopped one.
        if (!system || !system->isPaused())
            continue;
        system->Play();
        if (RendererMaterialFader* fader = entry.IsUsingFader ? entry.Fader.Get() : nullptr)
            fader->UnPauseFadeAnimation();
    }
}

void ParticleSystemScaleSetter::StopParticles() {
    for (const auto& entry : _particleSystems) {
        Engine::ParticleSystem* system = entry.ParticleSystem.Get();
        // A system that is neither playing nor paused is skipped along with its fader.
        if (!system || !(system->isPlaying() || system->isPaused()))
            continue;
        system->Stop();
        // Clearing removes the particles already in the air, so the effect vanishes at once
        // instead of dying out.
        system->Clear();
        if (RendererMaterialFader* fader = entry.IsUsingFader ? entry.Fader.Get() : nullptr)
            fader->StopFadeAnimation();
    }
}

} // namespace Corvane::UiElements
