#pragma once

namespace Corvane::Engine {
class GameObject;
}
namespace Corvane::UiElements {
class SlidedPopUpBase;
}

// The finished popups' templates (medals, avatars, next time), the avatars
// promotion popup and the award pages a bundle names, phone and tablet.
namespace Corvane::Tallyrun::Tournaments::TournamentsPopUpTemplates {

inline constexpr const char* AwardPage = "Tournaments.AwardPage";
inline constexpr const char* AwardPageAvatar = "Tournaments.AwardPageAvatar";

// Registers them (again replaces them).
void Register();

// Makes `viewport` the pager's masked strip of pages, dragged sideways, and
// `dots` its row of page dots (one active, two plain; the pager copies more).
void BuildPager(Engine::GameObject* viewport, Engine::GameObject* dots, UiElements::SlidedPopUpBase& pager);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsPopUpTemplates
