#pragma once

#include "engine/Color.h"

#include <memory>
#include <optional>

namespace Corvane::Engine {
class Canvas;
class RectTransform;
class Sprite;
class Texture2D;
} // namespace Corvane::Engine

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
// it. With `gridColour`, the one-pixel lines of that colour right across
// the source (a board's grid: columns and rows at least half that colour)
// are left out of the mean and drawn back once each, one pixel of that
// colour where their middle falls (a run of such lines, as a magnified
// picture draws one, is one line): averaged, a line falling between two
// pixels would show fainter and twice as wide as one falling in one. The
// cells between them are each averaged about their own middle, so that the
// same digit in two cells comes out as the same pixels.
// Clamped, point-filtered, applied. Throws ArgumentOutOfRangeException for a
// size below 1 or above the source's, ArgumentException for a texture that
// is not drawable.
std::shared_ptr<Engine::Texture2D> Downscaled(const Engine::Texture2D& source, int width, int height,
                                              std::optional<Engine::Color> gridColour = std::nullopt);

// `sprite` averaged down (as Downscaled) to the square side `place` takes
// on the screen of `canvas`'s camera, so that a picture with more pixels
// than its place keeps its grid lines and strokes; the sprite itself when
// it has no more pixels, is not drawable, or `place` is null. Without a
// canvas the place's world units count as pixels. `gridColour` as Downscaled.
std::shared_ptr<Engine::Sprite> FittedTo(std::shared_ptr<Engine::Sprite> sprite,
                                         const Engine::RectTransform* place, Engine::Canvas* canvas,
                                         std::optional<Engine::Color> gridColour = std::nullopt);

} // namespace Corvane::Tallyrun::UI::TextureHelper
