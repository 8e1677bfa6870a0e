#pragma once

#include "engine/RenderTarget.h"
#include "engine/SoftwareTriangle.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Corvane::Engine {

// A target drawn by SDL2's software renderer over a 32-bit surface, either
// an offscreen one (tests, the headless program) or a window's own surface,
// so the two give the same pixels (RenderTarget::CreateOffscreen and
// ForSurface make them). A target of several bands queues its draws and
// runs them when its pixels are needed (Flush, a read, a layer operation,
// its destruction, an uploaded image released or changed while a queued
// draw uses it).
class SoftwareTarget final : public RenderTarget {
public:
    // Throws InvalidOperationException when SDL cannot make the renderer
    // (an owned surface is freed then).
    SoftwareTarget(SDL_Surface* surface, bool owned);
    ~SoftwareTarget() override;

    int width() const override;
    int height() const override;
    void ClearRgba(float r, float g, float b, float a) override;
    void SetClipRect(std::optional<PixelRect> rect) override;
    void FillRect(PixelRect rect, Pixel color) override;
    void DrawGeometry(const TextureImage* texture, std::span<const TargetVertex> vertices,
                      std::span<const int> indices) override;
    void Flush() override;
    // An offscreen software target, banded as targets are made now.
    std::unique_ptr<RenderTarget> CreateLayer(int width, int height) override;
    // Also turns colours drawn over transparent back to straight alpha.
    void MultiplyAlpha(const RenderTarget& shape) override;
    void ShadeLayer(const PixelShade& shade) override;
    void Composite(const RenderTarget& layer, PixelRect at) override;
    void ReadPixels(TextureImage& image) const override;
    // Copies the pixels once, into the copy every software target draws
    // the image's new version from.
    void ReadPixelsForDrawing(TextureImage& image) const override;
    Pixel GetPixel(int x, int y) const override;
    Base::Result<void, SaveFailure> SavePng(const std::string& path) const override;
    int bandCount() const override;
    std::unique_ptr<RenderTarget> CreateBackingStore() override;
    void CopyRect(const RenderTarget& store, PixelRect rect) override;
    // The pixels, with every queued draw in them.
    SDL_Surface* surface() const;

protected:
    void ReleaseImage(std::uint64_t imageId) override;

private:
    // An image as software targets draw it: its texels with the last column
    // and row repeated (see SdlTriangle), one copy per version of the image
    // shared by every target that draws that version, so that a new layer
    // and each of a target's bands draw it without copying it again. The
    // texels never change; the tables are made on the main thread.
    struct SharedCopy {
        std::uint64_t image = 0, version = 0;
        int width = 0, height = 0; // the image's plus one
        std::vector<std::uint32_t> texels;
        // Each row's first and last texel not wholly transparent, and not
        // wholly opaque (from > to: none), found in one pass when first
        // asked, so that a rect holding them answers Showing and Solid at
        // once.
        struct RowSpans {
            int showFrom, showTo, seeFrom, seeTo;
        };
        std::vector<RowSpans> rows;
        // Counts of texels not wholly opaque in the rect from (0, 0) to each
        // (x, y), exclusive, rows of width + 1; made when first asked.
        std::vector<std::uint32_t> seeThrough;
        // The same for texels not wholly transparent.
        std::vector<std::uint32_t> shows;
        // Texels read one by one instead, before a table is made: an image
        // drawn anew each frame (a render texture) is read a few times,
        // an atlas many.
        std::uint64_t scanned = 0;
        SoftwareTriangle::Texels Texels() const { return {texels, width, height}; }
    };
    struct CopyStore;
    // An image as this target draws it.
    struct Uploaded {
        std::shared_ptr<SharedCopy> copy;
        // The copy on each of the target's renderers, made only once a
        // triangle needs SDL to draw it (see MayNeedSdl).
        std::vector<SDL_Texture*> textures;
        std::uint64_t texturesOf = 0; // the version they hold
        std::uint64_t queuedIn = 0;   // the queue (by drain count) that last used it
        SoftwareTriangle::Texels Texels() const { return copy->Texels(); }
    };
    // Whether a triangle (as given to SDL) is white and opaque and reads only
    // opaque texels: blending it then writes the texels themselves, which
    // SDL's plain copy does many times faster.
    static bool Solid(SharedCopy& copy, const std::array<SDL_Vertex, 3>& triangle);
    // Where a blended textured triangle can change a pixel: a texel of no
    // alpha leaves the pixel below as it was, so the pixels that can only
    // read such texels need no drawing. Null: anywhere in the triangle; a
    // rect of no size: nowhere.
    static std::optional<PixelRect> Reach(SharedCopy& copy, const std::array<SDL_Vertex, 3>& triangle);
    // The texels SDL may read for a triangle, in the uploaded copy; null for
    // coordinates outside it.
    static std::optional<PixelRect> TexelsRead(const SharedCopy& copy,
                                               const std::array<SDL_Vertex, 3>& triangle);
    // Makes `table` (rows of the copy's width + 1) count, for each (x, y),
    // the copy's texels in [0, x) × [0, y) whose alpha `counts` takes, unless
    // it is made.
    template <typename Counts>
    static void Tally(std::vector<std::uint32_t>& table, const SharedCopy& copy, const Counts& counts);
    // Whether to read `rect`'s texels one by one rather than make a table:
    // while all reads of the copy so far come to a few times its texels
    // (so a table is made only for a copy read over and over).
    static bool ScanInstead(SharedCopy& copy, PixelRect rect);
    // The tightest rect around the texels in `rect` that are not wholly
    // transparent; null when none is.
    static std::optional<PixelRect> Showing(SharedCopy& copy, PixelRect rect);
    // What such a table counts in `rect`.
    static std::uint32_t Count(const std::vector<std::uint32_t>& table, int width, PixelRect rect);
    struct Banded;
    Uploaded* Upload(const TextureImage& image);
    // Whether SDL may have to draw a textured triangle (as given to SDL):
    // the target's own drawing takes one of one colour within SDL's
    // coordinates, on a surface of our layers' format.
    bool MayNeedSdl(const SharedCopy& copy, const std::array<SDL_Vertex, 3>& triangle) const;
    // Gives `uploaded` its copy on each renderer, current; false when SDL
    // cannot make them (said once).
    bool MakeSdlTextures(Uploaded& uploaded);
    // Whether a triangle lies wholly outside the clip (and the target), so
    // that drawing it cannot touch a pixel.
    bool OutsideClip(const TargetVertex& a, const TargetVertex& b, const TargetVertex& c) const;
    // MultiplyAlpha for a layer and shape both ARGB8888, read as bits.
    void MultiplyArgb(const SDL_Surface& shape);
    // Runs the queued draws of every band (nothing without bands).
    void Drain() const;
    std::vector<SDL_Renderer*> DrawingRenderers() const;
    SDL_Surface* _surface;
    SDL_Renderer* _renderer; // the whole target: every draw without bands, layer operations with them
    bool _owned;
    std::unique_ptr<Banded> _banded; // null: one band, drawing at once
    std::optional<PixelRect> _clip;
    std::unordered_map<std::uint64_t, Uploaded> _textures;
    std::vector<SDL_Vertex> _scratch;
    std::shared_ptr<CopyStore> _copies; // the runtime's
    std::uint64_t _refusedImage = 0;    // the last image SDL could not take, logged once
};

} // namespace Corvane::Engine
