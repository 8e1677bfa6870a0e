#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
}

// The tournament screens' own pictures, drawn here rather than shipped, as
// the medals are: gold with a darker outline on a clear ground, 128 pixels
// square. Each is painted once per runtime and shared.
namespace Corvane::Tallyrun::Tournaments::TournamentsTutorialPictures {

// Three stars, the middle one larger and higher: a board scored in stars.
std::shared_ptr<Engine::Sprite> Stars();
// A cup with two handles on a stem and base: a board played for a cup.
std::shared_ptr<Engine::Sprite> Cup();
// The cup in greys: a tournament that ended without a prize.
std::shared_ptr<Engine::Sprite> GreyCup();
// One star filling the square: a sparkle beside a cup or a prize.
std::shared_ptr<Engine::Sprite> Sparkle();
// A gold medal with a star, on two blue ribbons: a medal won.
std::shared_ptr<Engine::Sprite> Medal();
// Head and shoulders in grey on a pale ground filling the square: an
// avatar prize while its own picture is not there.
std::shared_ptr<Engine::Sprite> AvatarFigure();

} // namespace Corvane::Tallyrun::Tournaments::TournamentsTutorialPictures
