#pragma once

#include <memory>

namespace Corvane::Engine {
class Texture2D;
}

namespace Corvane::Tallyrun::UI::TextureHelper {

// A tile of (cellSize + spacing) square pixels for board backgrounds: a
// clear cell with opaque white strips `spacing` wide along its top and
// right, repeating and point-filtered, applied once. Throws
// ArgumentOutOfRangeException when the tile would be empty.
std::shared_ptr<Engine::Texture2D> CreateGridTexture(int cellSize, int spacing);

} // namespace Corvane::Tallyrun::UI::TextureHelper
