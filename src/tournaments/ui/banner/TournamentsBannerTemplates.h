#pragma once

// The banner views a tournament bundle names, C++ builders: the plain card
// under the bundle's own name and under the two banner types the game asks
// for, phone and tablet.
namespace Corvane::Tallyrun::Tournaments::TournamentsBannerTemplates {

inline constexpr const char* Custom = "Tournaments.BannerCustom";
inline constexpr const char* Standard = "Tournaments.BannerStandard";

// Registers them (again replaces them).
void Register();

} // namespace Corvane::Tallyrun::Tournaments::TournamentsBannerTemplates
