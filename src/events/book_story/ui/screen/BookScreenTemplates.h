#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
}

// The book screen's view "EventsBookStory/Screen" (phone and tablet): the
// book with its page at rest and the turning sheet, the main and page
// buttons, the countdown, back and info.
namespace Corvane::Tallyrun::Events::BookStory::BookScreenTemplates {

// Registers it (again replaces it); `pieces` per picture, five in the game.
// `hand` is the tutorial's pointing hand, its fingertip at (22, 3) of 64 from
// the top left; without one the hand is a light square. `done` is the badge
// (white, tinted) a won level's marker shows; without one the marker is a
// plain green square.
void Register(int pieces = 5, std::shared_ptr<Engine::Sprite> hand = nullptr,
              std::shared_ptr<Engine::Sprite> done = nullptr);

} // namespace Corvane::Tallyrun::Events::BookStory::BookScreenTemplates
