#pragma once

#include "base/Result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Corvane::Engine {

class RenderRegistry;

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

// A colour channel of 0 to 1 as a byte, rounded to the nearest.
constexpr std::uint8_t ColorByte(float v) {
    return static_cast<std::uint8_t>(v <= 0 ? 0 : (v >= 1 ? 255 : v * 255.0f + 0.5f));
}

// The three colours of a multiply-then-overlay shading, channels 0 to 1:
// a pixel p becomes m = p x lerp(1, multiply.rgb, multiply.a), then the
// overlay of `overlay.rgb` on m mixed in by overlay.a, then add.rgb x add.a
// added; clamped, alpha kept. A colour of alpha 0 changes nothing.
struct PixelShade {
    float multiply[4] = {0, 0, 0, 0};
    float overlay[4] = {0.5f, 0.5f, 0.5f, 0};
    float add[4] = {0, 0, 0, 0};
    bool operator==(const PixelShade&) const = default;
};

// One straight (not premultiplied) pixel shaded; alpha is kept.
Pixel ShadePixel(Pixel straight, const PixelShade& shade);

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
    int bands = 1;    // 1: every draw goes straight to one renderer, at once
    int minRows = 64; // a target gets no band thinner than this
    // After a run of queued draws that cost at least this much (thread CPU
    // seconds, all bands), the bands' edges move to share the cost evenly.
    double balanceAfter = 0.002;
    bool operator==(const RenderBanding&) const = default;
};

// Where frames are drawn. Two kinds draw the same pictures: software
// targets (SDL2's software renderer over a 32-bit surface: an offscreen one
// for tests and the headless program, or a window's own surface; see
// SoftwareTarget.h) and accelerated ones (a window's GPU renderer; see
// AcceleratedTarget.h). Main thread only, like its images.
class RenderTarget {
public:
    // --- software targets ---
    // The banding of software targets made from now on; the default comes
    // from the hardware threads (at most 4) or the environment's
    // TALLYRUN_RENDER_BANDS (1 to 16).
    static void SetBanding(RenderBanding banding);
    static RenderBanding banding();
    static RenderBanding DefaultBanding();
    // Throws InvalidOperationException when SDL cannot make the surface.
    static std::unique_ptr<RenderTarget> CreateOffscreen(int width, int height);
    // Draws into a surface the caller owns and keeps alive (a window's).
    static std::unique_ptr<RenderTarget> ForSurface(SDL_Surface* surface);

    virtual ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    virtual int width() const = 0;
    virtual int height() const = 0;
    void Clear(float r, float g, float b) { ClearRgba(r, g, b, 1); }
    // Sets every pixel to that colour and alpha, blending nothing.
    virtual void ClearRgba(float r, float g, float b, float a) = 0;
    void ClearTransparent() { ClearRgba(0, 0, 0, 0); }
    // Later draws touch only pixels inside `rect` (none: the whole target).
    virtual void SetClipRect(std::optional<PixelRect> rect) = 0;
    // Overwrites the pixels of `rect` (within the clip) with `color`, no
    // blending.
    virtual void FillRect(PixelRect rect, Pixel color) = 0;
    // Tells the targets of one runtime apart.
    std::uint64_t id() const { return _id; }
    // Counts what has drawn into the target: whoever remembers what the
    // target shows knows when someone else drew into it (or when the target
    // lost what it showed).
    std::uint64_t generation() const { return _generation; }
    // The widest and highest texture the renderer takes (0: no limit).
    int maxTextureSize() const { return _maxTextureSize; }
    // Alpha-blended triangles; `indices` come in threes.
    void DrawTriangles(const std::vector<TargetVertex>& vertices, const std::vector<int>& indices) {
        DrawGeometry(nullptr, vertices, indices);
    }
    // The same, sampling `texture` (nearest texel) when it is not null. The
    // image is uploaded on first use and after it changed; the target keeps
    // its copy until the image is destroyed.
    virtual void DrawGeometry(const TextureImage* texture, std::span<const TargetVertex> vertices,
                              std::span<const int> indices) = 0;
    // Ends the frame's drawing: every queued draw is in the pixels.
    virtual void Flush() = 0;
    // Layers (masks that are not rectangles). A new transparent target of
    // the same kind, drawing on the same device, for a layer or its shape.
    virtual std::unique_ptr<RenderTarget> CreateLayer(int width, int height) = 0;
    // Layers lent for a frame's drawing. A layer given back is kept, with
    // every image uploaded to it, for the next LendLayer of its size, which
    // hands it over with its old pixels and no clip (a new layer when none
    // is kept). EndLayerRound frees the layers kept before the last round
    // and not lent since, so that sizes no frame asks for again are not
    // held; a kept layer ends its own round with its owner's.
    std::unique_ptr<RenderTarget> LendLayer(int width, int height);
    void KeepLayer(std::unique_ptr<RenderTarget> layer);
    void EndLayerRound();
    // Keeps each pixel of this layer in proportion to the alpha of the same
    // pixel of `shape` (a layer of the same size and kind; else
    // ArgumentException), ready for Composite.
    virtual void MultiplyAlpha(const RenderTarget& shape) = 0;
    // Shades every pixel of this layer (ShadePixel), ready for Composite
    // as after MultiplyAlpha.
    virtual void ShadeLayer(const PixelShade& shade) = 0;
    // Lays `layer` (of this kind, after MultiplyAlpha or ShadeLayer) over this target's
    // pixels at `at`, within the clip.
    virtual void Composite(const RenderTarget& layer, PixelRect at) = 0;
    // Copies every pixel into `image` (0xAARRGGBB, rows top to bottom).
    // Throws ArgumentException when the sizes differ.
    virtual void ReadPixels(TextureImage& image) const = 0;
    // The same pixels, as of now, for an image drawn again (a render
    // texture's): a target may keep them in the form it draws images from,
    // and write them into the image only once someone asks for them.
    virtual void ReadPixelsForDrawing(TextureImage& image) const { ReadPixels(image); }
    // Throws ArgumentOutOfRangeException for a pixel outside the target.
    virtual Pixel GetPixel(int x, int y) const = 0;
    // Fails with SDL's reason when the file cannot be written.
    virtual Base::Result<void, SaveFailure> SavePng(const std::string& path) const = 0;
    // How many bands this target draws in (1: no queue).
    virtual int bandCount() const { return 1; }
    // Backing stores: a frame keeps the pixels of its unchanged bottom
    // layers in one, so repainting a rect starts from a copy of them. A new
    // target of this one's size, kind and pixel format for CopyRect, or null
    // when this kind does not copy.
    virtual std::unique_ptr<RenderTarget> CreateBackingStore() { return nullptr; }
    // Overwrites the pixels of `rect` (within the clip) with those of
    // `store` (made by CreateBackingStore), no blending. `store` must not be
    // drawn into again before this target's next Flush.
    virtual void CopyRect(const RenderTarget& store, PixelRect rect);

protected:
    RenderTarget();
    // Something drew into the target, or it lost what it showed.
    void Touch() { ++_generation; }
    void SetMaxTextureSize(int pixels) { _maxTextureSize = pixels; }
    // `other` as a target of kind T, for the layer operations; another
    // kind is refused with ArgumentException naming `name`.
    template <typename T> static const T& SameKind(const RenderTarget& other, const char* name) {
        const auto* same = dynamic_cast<const T*>(&other);
        if (!same) {
            throw Base::ArgumentException("A layer must be drawn the same way as its target.", name);
        }
        return *same;
    }
    // Frees this target's copy of a destroyed image (its draws may still
    // use it until then).
    virtual void ReleaseImage(std::uint64_t imageId) = 0;

private:
    friend class RenderRegistry;
    // The registry this target is live in, which numbered it.
    std::shared_ptr<RenderRegistry> _registry;
    std::uint64_t _id;
    std::uint64_t _generation = 0;
    int _maxTextureSize = 0;
    std::vector<std::unique_ptr<RenderTarget>> _keptLayers; // given back in this round
    std::vector<std::unique_ptr<RenderTarget>> _idleLayers; // given back in the last, not lent since
};

} // namespace Corvane::Engine
