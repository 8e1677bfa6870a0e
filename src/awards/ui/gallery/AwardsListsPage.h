#pragma once

#include <functional>
#include <string>

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Awards::UI::Gallery {

// The "awards-lists" page: the Challenges list (cups by year, three a row)
// and the Events list (trophies by year), one shown at a time by the
// "ChallengesTab" and "EventsTab" buttons, both pooled lists scrolled by the
// wheel and drags. `print` gets a line per tab switch ("tab Events") and per
// settled scroll ("list Events rows 4-11 of 40"). Needs the gallery's themes.
Engine::GameObject* BuildAwardsListsPage(std::function<void(const std::string&)> print);

} // namespace Corvane::Awards::UI::Gallery
