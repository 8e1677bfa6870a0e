#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Result.h"

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Corvane::Engine {

class TextureImage;

// One vertex in target pixels (origin top-left, y down) with 8-bit colour
// and, for textured drawing, a texture coordinate (0 to 1 across the image,
// v down). The colour multiplies the texture's.
struct TargetVertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u = 0, v = 0;
};

enum class SaveFailure { CannotWrite };

struct Pixel {
    std::uint8_t r, g, b, a;
    bool operator==(const Pixel&) const = default;
};

// A rectangle of target pixels (origin top-left, y down).
struct PixelRect {
    int x, y, w, h;
    bool operator==(const PixelRect&) const = default;
};

// How targets split their drawing into bands of rows, each drawn by SDL's
// software renderer clipped to its band, all bands at once on worker
// threads. The pixels are exactly those of one renderer over the whole
// target (the clip only narrows each renderer's pixel loop).
struct RenderBanding {
    int bands = 1;   // 1: every draw goes straight to one renderer, at once
    int minRows = 64; // a target gets no band thinner than this
    // After a run of queued draws that cost at least this much (thread CPU
    // seconds, all bands), the bands' edges move to share the cost evenly.
    double balanceAfter = 0.002;
    bool operator==(const RenderBanding&) const = default;
};

// Where frames are drawn: SDL2's software renderer over a 32-bit surface,
// either an offscreen one (tests, the headless program) or a window's own
// surface, so the two give the same pixels. A target of several bands queues
// its draws and runs them when its pixels are needed (Flush, a read, a
// layer operation, its destruction, an uploaded image released or changed
// while a queued draw uses it); main thread only, like its images.
class RenderTarget {
public:
    // The banding of targets made from now on; the default comes from the
    // hardware threads (at most 4) or the environment's
    // TALLYRUN_RENDER_BANDS (1 to 16).
    static void SetBanding(RenderBanding banding);
    static RenderBanding banding();
    static RenderBanding DefaultBanding();

    // Throws InvalidOperationException when SDL cannot make the surface.
    static std::unique_ptr<RenderTarget> CreateOffscreen(int width, int height);
    // Draws into a surface the caller owns and keeps alive (a window's).
    static std::unique_ptr<RenderTarget> ForSurface(SDL_Surface* surface);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const;
    int height() const;
    void Clear(float r, float g, float b);
    // Sets every pixel to that colour and alpha, blending nothing.
    void ClearRgba(float r, float g, float b, float a);
    void ClearTransparent() { ClearRgba(0, 0, 0, 0); }
    // Later draws touch only pixels inside `rect` (none: the whole target).
    void SetClipRect(std::optional<PixelRect> rect);
    // Overwrites the pixels of `rect` (within the clip) with `color`, no
    // blending.
    void FillRect(PixelRect rect, Pixel color);
    // Tells targets apart for as long as the program runs.
    std::uint64_t id() const { return _id; }
    // Counts what has drawn into the target: whoever remembers what the
    // target shows knows when someone else drew into it.
    std::uint64_t generation() const { return _generation; }
    // The widest and highest texture the renderer takes (0: no limit).
    int maxTextureSize() const { return _maxTextureSize; }
    // Alpha-blended triangles; `indices` come in threes.
    void DrawTriangles(const std::vector<TargetVertex>& vertices, const std::vector<int>& indices);
    // The same, sampling `texture` (nearest texel) when it is not null. The
    // image is uploaded on first use and after it changed; the target keeps
    // its copy until the image is destroyed.
    void DrawGeometry(const TextureImage* texture, std::span<const TargetVertex> vertices, std::span<const int> indices);
    void Flush();
    // Layers: keeps each pixel of this target in proportion to the alpha of
    // the same pixel of `shape` (of the same size), and turns colours drawn
    // over transparent back to straight alpha, ready for Composite.
    void MultiplyAlpha(const RenderTarget& shape);
    // Lays `layer` (straight alpha) over this target's pixels at `at`.
    void Composite(const RenderTarget& layer, PixelRect at);
    // Copies every pixel into `image` (0xAARRGGBB, rows top to bottom).
    // Throws ArgumentException when the sizes differ.
    void ReadPixels(TextureImage& image) const;
    Pixel GetPixel(int x, int y) const;
    // Fails with SDL's reason when the file cannot be written.
    Base::Result<void, SaveFailure> SavePng(const std::string& path) const;
    // The pixels, with every queued draw in them.
    SDL_Surface* surface() const;
    // How many bands this target draws in (1: no queue).
    int bandCount() const;

private:
    RenderTarget(SDL_Surface* surface, bool owned);
    // An image's copy on each of the target's renderers.
    struct Uploaded {
        std::vector<SDL_Texture*> textures;
        std::uint64_t version = 0;
        std::uint64_t queuedIn = 0; // the queue (by drain count) that last used it
    };
    struct Banded;
    const Uploaded* Upload(const TextureImage& image);
    // Runs the queued draws of every band (nothing without bands).
    void Drain() const;
    std::vector<SDL_Renderer*> DrawingRenderers() const;
    friend class TextureImage;
    static void ReleaseEverywhere(std::uint64_t imageId);
    SDL_Surface* _surface;
    SDL_Renderer* _renderer; // the whole target: every draw without bands, layer operations with them
    bool _owned;
    std::unique_ptr<Banded> _banded; // null: one band, drawing at once
    std::optional<PixelRect> _clip;
    std::unordered_map<std::uint64_t, Uploaded> _textures;
    std::vector<SDL_Vertex> _scratch;
    std::vector<std::uint32_t> _padded;
    int _maxTextureSize = 0;
    std::uint64_t _id;
    std::uint64_t _generation = 0;
    std::uint64_t _refusedImage = 0; // the last image too large to upload, logged once
};

} // namespace Corvane::Engine
