#include "daily_challenge/ui/components/DailyChallengeParticles.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeParticles {

UiElements::ParticleSystemScaleSetter* Play(const Template& portrait, const Template& landscape,
                                            const Engine::RectTransform* top) {
    const bool wide = Engine::Screen::width() > Engine::Screen::height();
    const Template& make = wide ? landscape : portrait;
    UiElements::ParticleSystemScaleSetter* particles = make ? make(nullptr) : nullptr;
    if (!particles)
        return nullptr;
    // The engine's cameras show screen pixels: the orthographic size is half
    // the height they show, the screen's when the game has no camera (the
    // effect would keep a phone's width on a tablet).
    const Engine::Camera* camera = Engine::Camera::main();
    particles->Setup(static_cast<float>(camera ? camera->pixelHeight() : Engine::Screen::height()) / 2);
    if (top) {
        const Engine::Vector3 at = particles->transform()->position();
        particles->transform()->SetPosition({at.x, top->GetWorldCorners()[1].y, at.z});
    }
    particles->PlayParticles(false);
    return particles;
}

void Destroy(Engine::Handle<UiElements::ParticleSystemScaleSetter>& particles) {
    if (UiElements::ParticleSystemScaleSetter* effect = particles.Get())
        Engine::Object::Destroy(effect->transform()->root()->gameObject());
    particles = nullptr;
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeParticles
