/*
 * Builds the liquid's layers in the flask's own space, with the origin at the rectangle's bottom
 * left, so that their tops are level in the world. Build stacks the layers from the bottom, each
 * standing on the top line of the one before and keeping that line for the next. TopSurface and
 * InternalSurfaces then turn the same lines into the places and widths of the ellipses.
 */
#include "events/water_sort/ui/flasks/WaterSortLiquidMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortLiquidMeshes {

namespace {

using Engine::Vector2;

float Length(const WaterSortLiquidLine& line) {
    return std::hypot(line.Pos11.x - line.Pos01.x, line.Pos11.y - line.Pos01.y);
}

// A level line has slope -T in the flask's space, so a positive K raises its left end and lowers
// its right one.
struct Tilt {
    float W = 0;
    float T = 0; // tan of the tilt
    float C = 1; // its cos
    float K = 0; // the rise over half the width
};

// The corners of layer `index` of flat height `dh` over the previous top
// line `prev`.
std::array<Vector2, 4> TiltedCorners(std::size_t index, float dh, const WaterSortLiquidLine& prev,
                                     const Tilt& tilt) {
    const float w = tilt.W;
    const float t = tilt.T;
    const float area = w * dh;
    // Base of a corner triangle of slope |t| that holds the layer's area. With w 100, dh 20 and a
    // tilt of 45 degrees, K is 50 and m is 63.2, and 63.2 * 63.2 / 2 gives back the area of 2000.
    // The triangle is used only when dh is at most |K|, which keeps m within w.
    const float m = std::sqrt(2 * area / std::abs(t));
    if (index == 0) {
        if (std::abs(tilt.K) < dh) {
            return {Vector2{0, 0}, Vector2{0, dh + tilt.K}, Vector2{w, dh - tilt.K}, Vector2{w, 0}};
        }
        if (tilt.K > 0) {
            // Two corners coincide, so the quad collapses to a triangle while each layer still has
            // four corners and one top line.
            return {Vector2{0, 0}, Vector2{0, std::abs(t) * m}, Vector2{m, 0}, Vector2{m, 0}};
        }
        return {Vector2{w - m, 0}, Vector2{w - m, 0}, Vector2{w, std::abs(t) * m}, Vector2{w, 0}};
    }
    const auto [ax, ay] = prev.Pos01;
    const auto [bx, by] = prev.Pos11;
    if (std::abs(tilt.K) < dh) {
        return {Vector2{0, ay}, Vector2{0, ay + dh}, Vector2{w, by + dh}, Vector2{w, by}};
    }
    // Across a full-width line the rise is the band's; a wedge grows as a
    // triangle of the two areas, whose rise the first-order A / (L cos)
    // overstates by up to a quarter when the two layers are alike.
    const float run = Length(prev) * tilt.C;
    // The old and new wedges are similar triangles, so the new base is the root and the rise is
    // |t| times the base's growth. A second layer of 2000 on the wedge of 63.2 gives a base of
    // 89.4 and a rise of 26.2.
    const float wedgeRise = std::abs(t) * (std::sqrt(run * run + 2 * area / std::abs(t)) - run);
    const float h = ax > 0 || bx < w ? wedgeRise : area / run;
    if (ax > 0) {
        // Here t is negative, so the top's free end moves left. Once n passes the left wall, the
        // corner stays on the wall and is raised to where the sloped line crosses it.
        const float n = ax + h / t;
        return {Vector2{ax, ay}, Vector2{std::max(n, 0.0f), ay + (n < 0 ? t * n : 0)}, Vector2{w, by + h},
                Vector2{w, by}};
    }
    if (bx < w) {
        const float n = bx + h / t;
        return {Vector2{0, ay}, Vector2{0, ay + h}, Vector2{std::min(n, w), by + (n > w ? t * (n - w) : 0)},
                Vector2{bx, by}};
    }
    return {Vector2{0, ay}, Vector2{0, ay + h}, Vector2{bx, by + h}, Vector2{bx, by}};
}

} // namespace

WaterSortLiquidMesh Build(std::span<const float> levels, float width, float height, float eulerZ) {
    WaterSortLiquidMesh mesh;
    mesh.Quads.reserve(levels.size());
    mesh.Lines.reserve(levels.size());
    const float theta = eulerZ * std::numbers::pi_v<float> / 180;
    Tilt tilt{width, std::tan(theta), std::cos(theta), width / 2 * std::tan(theta)};
    WaterSortLiquidLine prev{{0, 0}, {width, 0}};
    float lower = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const float upper = levels[i];
        std::array<Vector2, 4> c;
        // TiltedCorners divides by the tangent, so an upright flask takes its own path. The test
        // is exact because ModifyMesh sets angles very near 0 or 360 to 0.
        if (eulerZ == 0) {
            c = {Vector2{0, height * lower}, Vector2{0, height * upper}, Vector2{width, height * upper},
                 Vector2{width, height * lower}};
        } else {
            c = TiltedCorners(i, height * (upper - lower), prev, tilt);
        }
        mesh.Quads.push_back({c[0], c[1], c[2], c[3], {0, lower}, {0, upper}, {1, upper}, {1, lower}});
        prev = {c[1], c[2]};
        mesh.Lines.push_back(prev);
        lower = upper;
    }
    return mesh;
}

WaterSortLiquidSurface TopSurface(std::span<const WaterSortLiquidLine> lines, float width) {
    if (lines.empty()) {
        return {false, {width / 2, 0}, 0};
    }
    const WaterSortLiquidLine& top = lines.back();
    const Engine::Vector2 middle{(top.Pos01.x + top.Pos11.x) / 2, (top.Pos01.y + top.Pos11.y) / 2};
    const float r = width / 2;
    // Below half the width, the ellipse takes the chord of a circle of radius r resting on the
    // floor, not the line's length. At width 100 and height 20 that is 2 * sqrt(2500 - 900) = 80;
    // at height 50 it reaches the full 100.
    const float across = middle.y < r ? 2 * std::sqrt(r * r - (r - middle.y) * (r - middle.y)) : Length(top);
    return {true, middle, across};
}

std::vector<WaterSortLiquidSurface> InternalSurfaces(std::span<const WaterSortLiquidLine> lines) {
    std::vector<WaterSortLiquidSurface> surfaces;
    // The last line is the liquid's top and is left out. Entry i lies between layers i and i + 1,
    // an order ModifyMesh relies on to pick the upper layer's colour.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const WaterSortLiquidLine& line = lines[i];
        surfaces.push_back(
            {true, {(line.Pos01.x + line.Pos11.x) / 2, (line.Pos01.y + line.Pos11.y) / 2}, Length(line)});
    }
    return surfaces;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortLiquidMeshes
