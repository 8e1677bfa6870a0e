#pragma once

#include "engine/RenderTarget.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Corvane::Engine {

class TextureImage;

// One frame's drawing, recorded instead of drawn: clears, triangle meshes
// with their clip rects, and layers kept by the alpha of a shape (masks that
// are not rectangles). Replaying it onto a target draws exactly what drawing
// straight away would; replaying it inside a rect draws exactly those pixels.
// Comparing two frames' lists tells which pixels can differ, so a frame
// repaints only what changed.
class DisplayList {
public:
    DisplayList(int width, int height) { Reset(width, height); }

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _ops.empty(); }
    void Reset(int width, int height);

    // --- recording, in drawing order ---
    // Fills the whole surface being recorded with a colour (no blending).
    void Clear(Pixel color);
    // Where the next meshes are clipped on the surface being recorded.
    void SetClip(std::optional<PixelRect> clip) { _clip = clip; }
    const std::optional<PixelRect>& clip() const { return _clip; }
    // The size of the surface being recorded: the list's, or the open layer's.
    int surfaceWidth() const { return _surfaceWidth; }
    int surfaceHeight() const { return _surfaceHeight; }
    // The vertices of one mesh; its segments follow with indices into them.
    void BeginMesh(const std::vector<TargetVertex>& vertices);
    void Segment(std::shared_ptr<const TextureImage> texture, const int* indices, std::size_t count);
    // A layer over `rect` of the current surface: what follows draws into it
    // (in its own pixels, clip none) until `BeginShape`; the shape's meshes
    // follow until `EndLayer`, which keeps each layer pixel in proportion to
    // the shape's alpha and lays the layer over the surface with the clip the
    // surface had when the layer began.
    void BeginLayer(PixelRect rect);
    void BeginShape();
    void EndLayer();
    // Ends a layer that has no shape: its pixels are shaded (ShadePixel)
    // and laid over the surface as EndLayer lays a masked one.
    void EndShadedLayer(const PixelShade& shade);

    // --- drawing ---
    // Draws everything (`area` null) or only the pixels inside `area`; from
    // the step `firstStep` on (see SharedStart), over what the target holds.
    void Replay(RenderTarget& target, std::optional<PixelRect> area = std::nullopt,
                std::size_t firstStep = 0) const;
    // Draws only the first `steps` steps, everywhere.
    void ReplayStart(RenderTarget& target, std::size_t steps) const;

    // How many steps (a clear, a mesh, a whole layer) two lists begin with
    // that draw the same pixels; 0 unless the first is a clear, so that what
    // they draw does not hang on what the surface held before.
    static std::size_t SharedStart(const DisplayList& a, const DisplayList& b);
    // What identifies the first `steps` steps (SharedStart's terms).
    std::uint64_t StartKey(std::size_t steps) const;
    std::size_t StepCount() const { return Units().size(); }

    // The rects (at most a few, possibly overlapping) outside which `next`
    // draws the same pixels as `previous` did, both on the same surface:
    // empty when nothing changed.
    static std::vector<PixelRect> Damage(const DisplayList& previous, const DisplayList& next);

private:
    enum class Kind : std::uint8_t { Clear, Geometry, BeginLayer, BeginShape, EndLayer };
    struct Op {
        Kind kind = Kind::Clear;
        Pixel color{};                               // Clear
        std::shared_ptr<const TextureImage> texture; // Geometry
        std::uint64_t textureVersion = 0;
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        std::optional<PixelRect>
            clip;              // Geometry: its clip; EndLayer: the surface's clip to lay the layer with
        PixelRect rect{};      // BeginLayer: where on its surface; Geometry: the pixels it may touch
        std::uint32_t end = 0; // BeginLayer: index of its EndLayer; EndLayer: of its BeginLayer
        // Geometry: pixels it surely paints opaque (an opaque rectangle of
        // one colour or a gradient), so that nothing drawn before it shows
        // there.
        std::optional<PixelRect> covers;
        std::optional<PixelShade> shade; // EndLayer: shades the layer instead of a shape
    };
    static Op MakeOp(Kind kind) {
        Op op;
        op.kind = kind;
        return op;
    }
    // A top-level step for comparing frames: a clear, a mesh segment or a
    // whole layer, with what identifies its pixels and where they can lie.
    struct Unit {
        std::uint64_t key;
        PixelRect bounds;
        std::uint32_t op; // where it begins
    };
    void ReplayOps(RenderTarget& target, std::optional<PixelRect> area, std::size_t firstOp,
                   std::size_t endOp) const;
    std::size_t OpOfStep(std::size_t step) const;
    // The ops of the top level in [firstOp, endOp) that paint opaque rects.
    std::vector<std::pair<std::size_t, PixelRect>> TopLevelCovers(std::size_t firstOp,
                                                                  std::size_t endOp) const;
    // Computed once per recorded frame: a frame is compared with the one
    // before it and then with the one after.
    const std::vector<Unit>& Units() const;
    std::uint64_t Key(const Op& op) const;

    int _width = 0;
    int _height = 0;
    std::vector<Op> _ops;
    std::vector<TargetVertex> _vertices;
    std::vector<int> _indices;
    std::optional<PixelRect> _clip;
    std::uint32_t _meshStart = 0;
    std::uint32_t _meshCount = 0;
    struct Open {
        std::uint32_t op;
        std::optional<PixelRect> outerClip;
        int width, height;
    };
    std::vector<Open> _open; // layers being recorded
    mutable std::vector<Unit> _units;
    mutable std::size_t _unitsOfOps = static_cast<std::size_t>(-1); // how many ops `_units` describes
    int _surfaceWidth = 0, _surfaceHeight = 0;
};

} // namespace Corvane::Engine
