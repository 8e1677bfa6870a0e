#pragma once

// The die's pictures the screen draws itself: six faces and a tumbling sheet.

#include <memory>
#include <vector>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersDiceFaces {

// Faces 1 to 6 in order, `size` pixels square: dark pips on a light die.
std::vector<std::shared_ptr<Engine::Sprite>> Faces(int size);
// Twelve frames of the faces in a tumbling order, for the roll.
std::vector<std::shared_ptr<Engine::Sprite>> Sheet(const std::vector<std::shared_ptr<Engine::Sprite>>& faces);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersDiceFaces
