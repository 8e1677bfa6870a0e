#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
}

// The tutorial pages' pictures, drawn here rather than shipped, as the
// medals are: gold with a darker outline on a clear ground, 128 pixels
// square.
namespace Corvane::Tallyrun::Tournaments::TournamentsTutorialPictures {

// Three stars, the middle one larger and higher: a board scored in stars.
std::shared_ptr<Engine::Sprite> Stars();
// A cup with two handles on a stem and base: a board played for a cup.
std::shared_ptr<Engine::Sprite> Cup();

} // namespace Corvane::Tallyrun::Tournaments::TournamentsTutorialPictures
