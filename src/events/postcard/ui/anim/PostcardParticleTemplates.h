#pragma once

namespace Corvane::Tallyrun::Events::Postcard::PostcardParticleTemplates {

// The particle maker (camera, its canvas and the two effect templates it
// picks from) and the win's confetti bursts for portrait and landscape.
constexpr const char* MakerTemplateName = "Postcard/ParticlesMaker";
constexpr const char* PortraitBurstTemplateName = "Postcard/WinBurstPortrait";
constexpr const char* LandscapeBurstTemplateName = "Postcard/WinBurstLandscape";

void Register();

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardParticleTemplates
