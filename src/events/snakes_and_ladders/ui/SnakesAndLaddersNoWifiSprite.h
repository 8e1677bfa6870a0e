#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The finish popup's no-connection picture, drawn in code so that the
// popup needs no picture file: three signal arcs over a dot, struck through
// from top left to bottom right, white on clear (the theme tints it),
// `size` square. Anti-aliased by the distance to each stroke's edge.
std::shared_ptr<Engine::Sprite> DrawNoWifiSprite(int size = 64);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
