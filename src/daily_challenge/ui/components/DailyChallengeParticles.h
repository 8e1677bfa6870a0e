#pragma once

#include "engine/Object.h"

#include <functional>

namespace Corvane::Engine {
class RectTransform;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::UiElements {
class ParticleSystemScaleSetter;
}

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeParticles {

// Makes an effect on a canvas of its own (the argument is its parent, null:
// the scene's root).
using Template = std::function<UiElements::ParticleSystemScaleSetter*(Engine::Transform*)>;

// Makes the effect of the screen's orientation, scales it for the main
// camera (the screen without one), raises it to the top edge of `top` when
// given, and plays it. Null when the template is empty or makes nothing.
UiElements::ParticleSystemScaleSetter* Play(const Template& portrait, const Template& landscape,
                                            const Engine::RectTransform* top);

// Destroys the effect's whole canvas and clears the handle.
void Destroy(Engine::Handle<UiElements::ParticleSystemScaleSetter>& particles);

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeParticles
