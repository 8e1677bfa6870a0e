#pragma once

#include "engine/RenderTarget.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Texture;
struct SDL_Vertex;

namespace Corvane::Engine {

// Why no accelerated target could be made; the message is SDL's reason.
enum class RendererFailure { Unavailable };

// A target drawn on the GPU through SDL's accelerated renderer, giving the
// pictures of a software target within a few levels (edges and blends
// round differently). The frame is drawn into a texture of the output's
// size that keeps what it shows (a window's own buffers do not last from
// one present to the next), so a frame redraws only what changed; Present
// shows it. Images are uploaded once into the renderer and kept until they
// change or go. Mask layers are textures of the renderer, their alpha
// multiplied and laid over with SDL's composed blend modes: no pixel is
// touched on the CPU. Reading pixels back (screenshots, checks) waits for
// the GPU and is meant for those only.
class AcceleratedTarget final : public RenderTarget {
public:
    // Makes `window`'s renderer, accelerated and in step with the display
    // where it can be. Fails when SDL cannot make one, or what it makes is
    // not accelerated or cannot draw into textures. The window must outlive
    // the target.
    static Base::Result<std::unique_ptr<AcceleratedTarget>, RendererFailure> ForWindow(SDL_Window* window);
    // The same over a hidden window of its own on SDL's offscreen video
    // driver, which needs no display (Mesa draws through EGL): for checks
    // and benchmarks. While SDL's video already runs, its driver is used;
    // SDL's video-driver hint keeps its value, at normal priority.
    static Base::Result<std::unique_ptr<AcceleratedTarget>, RendererFailure> CreateOffscreen(int width,
                                                                                             int height);
    ~AcceleratedTarget() override;

    // SDL's name of the renderer ("opengl").
    const std::string& rendererName() const;
    // Shows the frame in the window.
    void Present();
    // Follows the output's size in pixels (a resized window) with a new
    // frame texture, which shows nothing yet. Fails when none can be made.
    Base::Result<void, RendererFailure> MatchOutput();
    // After the renderer lost its textures (SDL's render-targets reset):
    // every image is uploaded again when next drawn and the next frame draws
    // every pixel. Fails when the frame texture cannot be made again.
    Base::Result<void, RendererFailure> Recover();
    // Images uploaded so far; one that changed or was lost counts again.
    int uploads() const;

    int width() const override { return _width; }
    int height() const override { return _height; }
    void ClearRgba(float r, float g, float b, float a) override;
    void SetClipRect(std::optional<PixelRect> rect) override;
    void FillRect(PixelRect rect, Pixel color) override;
    void DrawGeometry(const TextureImage* texture, std::span<const TargetVertex> vertices,
                      std::span<const int> indices) override;
    void Flush() override;
    // A texture of the renderer, kept for later layers when it goes.
    std::unique_ptr<RenderTarget> CreateLayer(int width, int height) override;
    void MultiplyAlpha(const RenderTarget& shape) override;
    void ShadeLayer(const PixelShade& shade) override;
    void Composite(const RenderTarget& layer, PixelRect at) override;
    void ReadPixels(TextureImage& image) const override;
    Pixel GetPixel(int x, int y) const override;
    Base::Result<void, SaveFailure> SavePng(const std::string& path) const override;

protected:
    void ReleaseImage(std::uint64_t imageId) override;

private:
    struct Device;
    AcceleratedTarget(std::shared_ptr<Device> device, SDL_Texture* texture, int width, int height,
                      bool layer);
    // Makes this target the renderer's, with its clip.
    void Bind() const;
    void ApplyClip() const;
    SDL_Texture* Upload(const TextureImage& image);
    // The pixels as of now, read back once per generation.
    const std::vector<std::uint32_t>& Readback() const;

    std::shared_ptr<Device> _device;
    SDL_Texture* _texture; // the frame's, or the layer's
    int _width;
    int _height;
    bool _layer;
    std::optional<PixelRect> _clip;
    std::vector<SDL_Vertex> _scratch;
    mutable std::vector<std::uint32_t> _readback;
    mutable std::optional<std::uint64_t> _readbackOf; // the generation read back
};

} // namespace Corvane::Engine
