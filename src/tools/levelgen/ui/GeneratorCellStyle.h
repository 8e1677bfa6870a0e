#pragma once

#include "engine/Color.h"

#include <array>
#include <memory>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::Tools::LevelGen {

// What the grid's cells take from the board's style: the backgrounds of a
// cell in and out of the painted shape, the digits' colour, the lines
// between cells, and the sprite of each digit (digit n at n - 1; the
// sprites are white shapes tinted with the digits' colour). A missing sprite
// is drawn as the digit's text.
struct GeneratorCellStyle {
    Engine::Color SelectedBackgroundColor;
    Engine::Color DefaultBackgroundColor;
    Engine::Color DigitColor = Engine::Color::black();
    Engine::Color GridColor = Engine::Color(0.6f, 0.6f, 0.6f, 1);
    std::array<std::shared_ptr<Engine::Sprite>, 9> Digits;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
