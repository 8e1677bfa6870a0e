#pragma once

#include "engine/Color.h"

#include <array>
#include <memory>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::Tools::LevelGen {

// What the grid's cells take from the board's style: the backgrounds of a
// cell in and out of the painted shape, and the sprite of each digit (digit
// n at n - 1). A missing sprite is drawn as the digit's text.
struct GeneratorCellStyle {
    Engine::Color SelectedBackgroundColor;
    Engine::Color DefaultBackgroundColor;
    std::array<std::shared_ptr<Engine::Sprite>, 9> Digits;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
