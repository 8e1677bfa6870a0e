#pragma once

#include <SDL2/SDL_render.h>
#include <cstdint>
#include <span>

struct SDL_Rect;
struct SDL_Surface;

namespace Corvane::Engine::SoftwareTriangle {

// A texture as SDL's software renderer keeps it: 0xAARRGGBB texels, rows
// top to bottom, `width` to a row.
struct Texels {
    std::span<const std::uint32_t> pixels;
    int width = 0, height = 0;
};

// Draws one textured triangle into `target` (an ARGB8888 surface, not
// locked) within `clip`, to exactly the pixels SDL_RenderGeometry gives on a
// software renderer with that clip, nearest texels, blended or (`blend`
// false) copied. Answers false, drawing nothing, for a triangle it does not
// take (vertices of several colours, coordinates too far for SDL's integer
// arithmetic, texture coordinates SDL refuses): the caller draws it through
// SDL then. The target's pixels must hold every draw queued before it.
bool Draw(const Texels& texture, const SDL_Vertex* triangle, SDL_Surface& target, const SDL_Rect& clip,
          bool blend);

// The same for untextured triangles (`indices` into `vertices`, in
// threes), blended, when each is of one colour. Answers false, drawing
// nothing, when one is not (several colours, corners too far).
bool Fill(std::span<const SDL_Vertex> vertices, std::span<const int> indices, SDL_Surface& target,
          const SDL_Rect& clip);

} // namespace Corvane::Engine::SoftwareTriangle
