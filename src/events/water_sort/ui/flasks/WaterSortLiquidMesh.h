#pragma once

#include "engine/Vector2.h"

#include <span>
#include <vector>

// The liquid of a flask as quads, one per layer: plain geometry in the
// liquid rectangle's local space (from its lower-left corner), no scene. A
// tilted flask keeps each layer's top level in the world: a layer thicker
// than the tilt's rise is a band with a sloped top, a thinner first layer a
// wedge of the same area in the low corner, and a thin later layer grows the
// wedge by the rise measured along the previous top line.
namespace Corvane::Tallyrun::Events::WaterSort {

// A layer's top line, left end then right end.
struct WaterSortLiquidLine {
    Engine::Vector2 Pos01;
    Engine::Vector2 Pos11;
};

// One layer: its corners in vertex order (bottom-left, top-left, top-right,
// bottom-right) with the texture coordinates (0, l), (0, f), (1, f), (1, l)
// of the layer's lower and upper levels.
struct WaterSortLiquidQuad {
    Engine::Vector2 BL, TL, TR, BR;
    Engine::Vector2 UvBL, UvTL, UvTR, UvBR;
};

struct WaterSortLiquidMesh {
    std::vector<WaterSortLiquidQuad> Quads;
    std::vector<WaterSortLiquidLine> Lines;
};

// The top ellipse of the liquid: hidden with no layer.
struct WaterSortLiquidSurface {
    bool Visible = false;
    Engine::Vector2 Position;
    float Width = 0;
};

namespace WaterSortLiquidMeshes {

// `levels` are the layers' tops as shares of the full height, bottom first
// and rising; `width` and `height` the liquid rectangle's (the height a full
// flask fills); `eulerZ` its world rotation in degrees, 0 exactly when
// upright.
WaterSortLiquidMesh Build(std::span<const float> levels, float width, float height, float eulerZ);

// On the last top line's middle: as wide as the flask's round bottom is at
// that height below half the width, else as the line.
WaterSortLiquidSurface TopSurface(std::span<const WaterSortLiquidLine> lines, float width);

// The ellipses on the boundaries between layers, bottom first: one on each
// top line but the last, on its middle and as wide as the line.
std::vector<WaterSortLiquidSurface> InternalSurfaces(std::span<const WaterSortLiquidLine> lines);

} // namespace WaterSortLiquidMeshes

} // namespace Corvane::Tallyrun::Events::WaterSort
