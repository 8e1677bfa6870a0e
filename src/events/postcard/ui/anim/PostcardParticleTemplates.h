#pragma once

namespace Corvane::Engine {
class ParticleSystem;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Postcard::PostcardParticleTemplates {

// The particle maker (camera, its canvas and the two effect templates it
// picks from) and the win's confetti bursts for portrait and landscape.
constexpr const char* MakerTemplateName = "Postcard/ParticlesMaker";
constexpr const char* PortraitBurstTemplateName = "Postcard/WinBurstPortrait";
constexpr const char* LandscapeBurstTemplateName = "Postcard/WinBurstLandscape";

void Register();

// The win's burst of confetti under `parent`, in three colours: one system
// (answered) and two children, each on a seed of its own so that a win
// throws the same burst every time (and a frame of it can be compared).
// `spread` widens the throw.
Engine::ParticleSystem* Confetti(Engine::Transform* parent, float spread);

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardParticleTemplates
