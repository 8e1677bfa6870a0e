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

// A new picture each call; `rgba` has 8 bits a channel, red first.
std::shared_ptr<Engine::Sprite> Disc(std::uint32_t rgba);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsMedalPictures
