/*
 * Builds the confetti effect in code: a canvas the size of the screen, a stretched child carrying
 * the scale setter, and below it three particle systems that differ in colour and seed. Each
 * system gets a fader and an entry in the setter's list. The caller drives the result through the
 * returned setter: Setup applies scale, gravity and line width for a camera size, and
 * PlayParticles starts the systems.
 */
#include "ui/elements/effects/CelebrationConfetti.h"

#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"
#include "ui/elements/effects/RendererMaterialFader.h"

#include <cstdint>

namespace Corvane::UiElements::CelebrationConfetti {

ParticleSystemScaleSetter* Build(Engine::Transform* parent, bool landscape) {
    using Engine::Color;
    using Engine::GameObject;
    GameObject* root = GameObject::Create(landscape ? "CelebrationLandscape" : "CelebrationPortrait", parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    // Placed over the screen now, as the canvas will be, so that the effect
    // can be moved in world units at once.
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::width()),
                                 static_cast<float>(Engine::Screen::height())};
    root->rectTransform()->SetSizeDelta(screen);
    root->rectTransform()->SetAnchoredPosition(screen * 0.5f);
    GameObject* effect = GameObject::Create("Effect", root->transform());
    effect->rectTransform()->Stretch();
    auto* setter = effect->AddComponent<ParticleSystemScaleSetter>();
    setter->_rootTransformForScale = effect->transform();
    // These two points make the scale equal to the camera size divided by 333.5, half of the
    // 667-pixel reference height. A size of 500.25 gives 1.5.
    setter->_scaleParams = {333.5f, 1, 667, 2};
    const Color colours[] = {{1, 0.78f, 0.18f, 1}, {0.98f, 0.36f, 0.52f, 1}, {0.36f, 0.82f, 0.98f, 1}};
    for (int i = 0; i < 3; ++i) {
        GameObject* object = GameObject::Create("Confetti", effect->transform());
        object->rectTransform()->Stretch();
        auto* system = object->AddComponent<Engine::ParticleSystem>();
        system->main().playOnAwake = false;
        system->main().loop = false;
        system->main().duration = 2.5f;
        system->main().startLifetime = {3, 4.5f};
        system->main().startSpeed = {-110, -30};
        system->main().startSize = {5, 9};
        system->main().startColor = colours[i];
        system->main().maxParticles = 200;
        system->emission().rateOverTime = 24;
        // One run emits about 24 * 2.5 + 16 = 76 particles per system, well under the limit of
        // 200.
        system->emission().bursts = {{0, 16}};
        system->shape().shapeType = Engine::ParticleSystemShapeType::Box;
        system->shape().boxSize = {360, 2, 1};
        system->SetUseAutoRandomSeed(false);
        // A fixed seed takes effect only with the automatic one off. The seeds 11, 12 and 13 keep
        // the three colours from following identical paths.
        system->SetRandomSeed(static_cast<std::uint32_t>(11 + i));
        // The fader keeps its default times, so the alpha reaches 0 after 4.5 + 1 = 5.5 seconds,
        // while the last particles could live until 2.5 + 4.5 = 7.
        auto* fader = object->AddComponent<RendererMaterialFader>();
        fader->_renderer = system;
        ParticleSystemScaleSetter::ParticleSystemLifetimeLerpParams entry;
        entry.ParticleSystem = system;
        entry.SetGravity = true;
        entry.GravityRefValue = 3;
        entry.SetShapeScale = true;
        // Multiplies the 360-wide box when Setup runs: 936 in landscape, and in portrait 360 on a
        // phone or 648 on a tablet.
        entry.PhoneShapeScale = {landscape ? 2.6f : 1.0f, 1, 1};
        entry.TabletShapeScale = {landscape ? 2.6f : 1.8f, 1, 1};
        entry.IsUsingFader = true;
        entry.Fader = fader;
        setter->_particleSystems.push_back(entry);
    }
    return setter;
}

} // namespace Corvane::UiElements::CelebrationConfetti
