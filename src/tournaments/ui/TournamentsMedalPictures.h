#pragma once

#include <cstdint>
#include <memory>

namespace Corvane::Engine {
class Sprite;
}

// The places' medals of the leaderboards, drawn here rather than shipped:
// a disc of the medal's colour, lightened, inside a ring of the colour, for
// the place number to sit on in that colour.
namespace Corvane::Tallyrun::Tournaments::TournamentsMedalPictures {

// `rgba` has 8 bits a channel, red first. Each colour is painted once per
// runtime and the picture shared: the screens' templates ask for the same
// few discs dozens of times at start-up, and nothing draws into them.
std::shared_ptr<Engine::Sprite> Disc(std::uint32_t rgba);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsMedalPictures
