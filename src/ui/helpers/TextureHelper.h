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

// `source` averaged down to `width` × `height` pixels (each at most the
// source's): every pixel is the mean of the source area it covers, weighted
// by how much of each source pixel lies in it, alpha premultiplied. Drawn
// without smoothing, as every picture is here, a line one source pixel wide
// then fades in proportion instead of vanishing where point sampling skips
// it. Clamped, point-filtered, applied. Throws ArgumentOutOfRangeException
// for a size below 1 or above the source's, ArgumentException for a texture
// that is not drawable.
std::shared_ptr<Engine::Texture2D> Downscaled(const Engine::Texture2D& source, int width, int height);

} // namespace Corvane::Tallyrun::UI::TextureHelper
