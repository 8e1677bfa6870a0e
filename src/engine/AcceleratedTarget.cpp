/*
 * Draws through SDL's accelerated renderer into textures, not straight into the window. ForWindow
 * and CreateOffscreen make the renderer and a frame target; CreateLayer makes more targets on the
 * same Device, which holds the uploaded images, the spare layer textures and the note of what is
 * bound. Drawing methods call Touch, which makes the cached readback stale, and Bind, which points
 * SDL at their own texture. The frame reaches the window in Present. MatchOutput replaces the
 * frame texture when the size changes, and Recover makes the textures anew.
 */
#include "engine/AcceleratedTarget.h"

#include "base/Exceptions.h"
#include "core/log/EngineConsole.h"
#include "engine/TextureImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Corvane::Engine {

namespace {
// Layer textures kept for the next layers: masks come back every frame.
constexpr std::size_t SpareLayers = 8;

// Adds SDL's last error to the message, so it has to be called before any other SDL call that
// could replace that error.
Base::Failure<RendererFailure> Unavailable(const std::string& what) {
    return Base::Fail(RendererFailure::Unavailable, what + ": " + SDL_GetError());
}
} // namespace

// What every target on one renderer shares: the renderer, the images
// uploaded into it, the spare layer textures, and which texture SDL draws
// into now.
struct AcceleratedTarget::Device {
    // Owned by the device. Targets share the device through a shared pointer, so the renderer
    // lives until the last target is gone.
    SDL_Renderer* renderer = nullptr;
    std::string name;
    SDL_Window* ownWindow = nullptr; // CreateOffscreen's hidden window
    bool ownVideo = false;           // CreateOffscreen took a reference on SDL's video
    // The texture SDL draws into (null: the window), once known.
    std::optional<SDL_Texture*> bound;
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        // The image's version when its pixels were last sent; Upload compares it to see whether
        // they changed.
        std::uint64_t version = 0;
    };
    std::unordered_map<std::uint64_t, Uploaded> images;
    std::vector<SDL_Texture*> spare;
    // Counts each sending of pixels, so an image that changes is counted again.
    int uploads = 0;
    std::uint64_t refusedImage = 0; // the last image too large to upload, said once
    // With 0 no limit is known, and Upload leaves it to SDL to refuse a texture.
    int maxTextureSize = 0;
    // A layer times its shape's alpha (colour and alpha alike), and a
    // layer of premultiplied colour laid over what is below.
    SDL_BlendMode multiply =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The source is added as it is, since its colour already holds its alpha: 64 with alpha 128
    // over 200 gives 64 + 200 * 127 / 255, about 164.
    SDL_BlendMode over = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

    Device() = default;
    // The device owns raw SDL handles, and a copy would destroy them a second time.
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        // Textures go before the renderer, because destroying the renderer frees its textures and
        // would leave these pointers dangling. The window and the video reference follow, as the
        // renderer depends on them.
        DropTextures();
        SDL_DestroyRenderer(renderer);
        if (ownWindow) {
            SDL_DestroyWindow(ownWindow);
        }
        if (ownVideo) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    // Switches SDL to drawing into `texture`; answers whether it switched.
    bool Bind(SDL_Texture* texture) {
        // An empty `bound` equals no texture, not even null, so the first call after DropTextures
        // does reach SDL.
        if (bound == texture) {
            return false;
        }
        SDL_SetRenderTarget(renderer, texture);
        bound = texture;
        return true;
    }
    void DropTextures() {
        for (auto& [id, image] : images) {
            SDL_DestroyTexture(image.texture);
        }
        images.clear();
        for (SDL_Texture* t : spare) {
            SDL_DestroyTexture(t);
        }
        spare.clear();
        // The bound texture may be among those just destroyed, so what SDL draws into counts as
        // unknown again.
        bound.reset();
    }
    // Hands out a spare of exactly this size or makes a new texture; null means that SDL could
    // not. The caller owns the result. A spare still holds its former pixels and blend mode, so a
    // user clears it before drawing and sets the mode before copying it.
    SDL_Texture* NewTarget(int width, int height) {
        for (auto it = spare.begin(); it != spare.end(); ++it) {
            int w = 0, h = 0;
            SDL_QueryTexture(*it, nullptr, nullptr, &w, &h);
            if (w == width && h == height) {
                SDL_Texture* t = *it;
                spare.erase(it);
                return t;
            }
        }
        SDL_Texture* t =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (t) {
            // Pixels are copied without smoothing, so a layer laid down at its own size stays
            // sharp.
            SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        }
        return t;
    }
    void KeepSpare(SDL_Texture* texture) {
        // Were it left bound, a new layer given this texture would find it bound already, and Bind
        // would skip setting that layer's clip.
        if (bound == texture) {
            Bind(nullptr);
        }
        spare.push_back(texture);
        // The oldest spare goes first: when a ninth comes in, the one at the front is destroyed.
        if (spare.size() > SpareLayers) {
            SDL_DestroyTexture(spare.front());
            spare.erase(spare.begin());
        }
    }
};

// Takes ownership of the texture. The layer flag decides whether the destructor returns it to the
// spares or destroys it.
AcceleratedTarget::AcceleratedTarget(std::shared_ptr<Device> device, SDL_Texture* texture, int width,
                                     int height, bool layer)
    : _device(std::move(device)), _texture(texture), _width(width), _height(height), _layer(layer) {
    SetMaxTextureSize(_device->maxTextureSize);
}

AcceleratedTarget::~AcceleratedTarget() {
    if (_layer) {
        _device->KeepSpare(_texture);
    } else {
        // Unbound first, so that `bound` never names a destroyed texture.
        _device->Bind(nullptr);
        SDL_DestroyTexture(_texture);
    }
}

Base::Result<std::unique_ptr<AcceleratedTarget>, RendererFailure>
AcceleratedTarget::ForWindow(SDL_Window* window) {
    // A null window is a caller's mistake and throws; a machine without a fitting renderer is an
    // expected outcome and comes back as a failure.
    if (!window) {
        throw Base::ArgumentNullException("window");
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Some drivers offer no vertical sync, so a second try goes without it.
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer) {
        return Unavailable("no accelerated renderer");
    }
    // From here the device owns the renderer, so each early return below destroys it too.
    auto device = std::make_shared<Device>();
    device->renderer = renderer;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    device->name = info.name ? info.name : "";
    device->maxTextureSize = std::max(info.max_texture_width, info.max_texture_height);
    // A renderer named by SDL's hint is made whatever it can do.
    if ((info.flags & SDL_RENDERER_ACCELERATED) == 0) {
        return Base::Fail(RendererFailure::Unavailable,
                          "the " + device->name + " renderer is not accelerated");
    }
    // The frame and the layers are all textures that are drawn into, so nothing here works without
    // this.
    if (!SDL_RenderTargetSupported(renderer)) {
        return Base::Fail(RendererFailure::Unavailable,
                          "the " + device->name + " renderer cannot draw into textures");
    }
    // Untextured geometry is drawn with this mode, so FillRect has to put it back after changing
    // it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        return Unavailable("the renderer has no size");
    }
    // SDL makes no texture without a size, so an output of 0 by 0 gets a frame of 1 by 1.
    SDL_Texture* frame = device->NewTarget(std::max(1, width), std::max(1, height));
    if (!frame) {
        return Unavailable("no texture for the frame");
    }
    return std::unique_ptr<AcceleratedTarget>(
        new AcceleratedTarget(std::move(device), frame, std::max(1, width), std::max(1, height), false));
}

Base::Result<std::unique_ptr<AcceleratedTarget>, RendererFailure>
AcceleratedTarget::CreateOffscreen(int width, int height) {
    int started = 0;
    // The driver is chosen when video starts. If it is running already, the hint would change
    // nothing and only one more reference is taken.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        // This driver whatever the environment says, for this start only.
        const char* was = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // Copied into a string, because SDL may free the hint's text when the hint is set below.
        const std::optional<std::string> previous = was ? std::optional<std::string>(was) : std::nullopt;
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        started = SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (previous) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, previous->c_str());
        }
    } else {
        started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    if (started != 0) {
        return Unavailable("no offscreen video");
    }
    SDL_Window* window = SDL_CreateWindow("offscreen", 0, 0, std::max(1, width), std::max(1, height),
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window) {
        // The failure is built before video is shut down, while SDL's error is still that of the
        // window.
        auto failure = Unavailable("no offscreen window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failure;
    }
    auto made = ForWindow(window);
    // The window and the video reference pass to the device only on success, so a failure releases
    // them here. The renderer is gone by then, as ForWindow's device ended with its return.
    if (!made) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return made.Error();
    }
    (*made)->_device->ownWindow = window;
    (*made)->_device->ownVideo = true;
    return made;
}

const std::string& AcceleratedTarget::rendererName() const {
    return _device->name;
}

int AcceleratedTarget::uploads() const {
    return _device->uploads;
}

void AcceleratedTarget::Bind() const {
    if (_device->Bind(_texture)) {
        ApplyClip(); // SDL keeps no clip per texture
    }
}

void AcceleratedTarget::ApplyClip() const {
    if (_clip) {
        const SDL_Rect r{_clip->x, _clip->y, _clip->w, _clip->h};
        SDL_RenderSetClipRect(_device->renderer, &r);
    } else {
        SDL_RenderSetClipRect(_device->renderer, nullptr);
    }
}

void AcceleratedTarget::ClearRgba(float r, float g, float b, float a) {
    Touch();
    Bind();
    SDL_SetRenderDrawColor(_device->renderer, ColorByte(r), ColorByte(g), ColorByte(b), ColorByte(a));
    // SDL clears the whole texture whatever the clip, so the clip needs no lifting here.
    SDL_RenderClear(_device->renderer);
}

void AcceleratedTarget::SetClipRect(std::optional<PixelRect> rect) {
    _clip = rect;
    // SDL's clip belongs to the texture bound now. For another target the rectangle is just
    // remembered, and Bind sets it later.
    if (_device->bound == _texture) {
        ApplyClip();
    }
}

void AcceleratedTarget::FillRect(PixelRect rect, Pixel color) {
    Touch();
    Bind();
    const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    // A fill replaces what is there, alpha included, so a transparent colour erases instead of
    // leaving the pixels as they were.
    SDL_SetRenderDrawBlendMode(_device->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_device->renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(_device->renderer, &r);
    SDL_SetRenderDrawBlendMode(_device->renderer, SDL_BLENDMODE_BLEND);
}

// Finds or makes the image's texture and sends the pixels again if the image has changed. Null
// means that it cannot be drawn.
SDL_Texture* AcceleratedTarget::Upload(const TextureImage& image) {
    Device& d = *_device;
    auto it = d.images.find(image.id());
    if (it == d.images.end()) {
        SDL_Texture* t = nullptr;
        const bool fits = d.maxTextureSize <= 0 ||
                          (image.width() <= d.maxTextureSize && image.height() <= d.maxTextureSize);
        if (fits) {
            t = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  image.width(), image.height());
        }
        if (!t) {
            // Drawn as nothing, said once, as on the software path.
            if (d.refusedImage != image.id()) {
                d.refusedImage = image.id();
                Log::EngineConsole::LogError(
                    "A texture of " + std::to_string(image.width()) + " x " + std::to_string(image.height()) +
                    " pixels cannot be drawn: the renderer takes at most " +
                    (d.maxTextureSize > 0 ? std::to_string(d.maxTextureSize) : std::string(SDL_GetError())) +
                    ".");
            }
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        it = d.images.emplace(image.id(), Device::Uploaded{t, 0}).first;
    }
    Device::Uploaded& uploaded = it->second;
    if (uploaded.version != image.version()) {
        // The row length is in bytes, 4 for each pixel: an image 100 wide has rows of 400.
        SDL_UpdateTexture(uploaded.texture, nullptr, image.pixels().data(), image.width() * 4);
        uploaded.version = image.version();
        ++d.uploads;
    }
    return uploaded.texture;
}

void AcceleratedTarget::DrawGeometry(const TextureImage* texture, std::span<const TargetVertex> vertices,
                                     std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) {
        return;
    }
    Touch();
    SDL_Texture* uploaded = texture ? Upload(*texture) : nullptr;
    // An image that was refused draws nothing; going on would fill its triangles with plain vertex
    // colour.
    if (texture && !uploaded) {
        return;
    }
    Bind();
    // SDL's software renderer places vertices on whole pixels, cut towards
    // zero: so do these, or every slanted edge would lie half a pixel over.
    _scratch.resize(vertices.size());
    // So 10.7 becomes 10 and -0.7 becomes 0. The vertices go into a member buffer, which keeps its
    // memory from one call to the next.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const TargetVertex& v = vertices[i];
        _scratch[i] = SDL_Vertex{SDL_FPoint{std::trunc(v.x), std::trunc(v.y)}, SDL_Color{v.r, v.g, v.b, v.a},
                                 SDL_FPoint{v.u, v.v}};
    }
    // Indices that make no full triangle are left out: 8 become 6.
    const std::size_t count = indices.size() / 3 * 3;
    SDL_RenderGeometry(_device->renderer, uploaded, _scratch.data(), static_cast<int>(_scratch.size()),
                       indices.data(), static_cast<int>(count));
}

void AcceleratedTarget::Flush() {
    SDL_RenderFlush(_device->renderer);
}

std::unique_ptr<RenderTarget> AcceleratedTarget::CreateLayer(int width, int height) {
    SDL_Texture* t = _device->NewTarget(std::max(1, width), std::max(1, height));
    if (!t) {
        throw Base::InvalidOperationException("Cannot make a layer texture: " + std::string(SDL_GetError()));
    }
    // The layer shares this target's device and may outlive the target; its texture goes to the
    // spares when it ends.
    return std::unique_ptr<RenderTarget>(
        new AcceleratedTarget(_device, t, std::max(1, width), std::max(1, height), true));
}

// Scales this layer by the shape's alpha and ignores the shape's colour: 200 under a shape alpha
// of 128 becomes about 100. Both targets must be on one renderer, since SDL textures cannot be
// used across renderers.
void AcceleratedTarget::MultiplyAlpha(const RenderTarget& shapeTarget) {
    if (shapeTarget.width() != width() || shapeTarget.height() != height()) {
        throw Base::ArgumentException("The shape must be as large as the layer.", "shape");
    }
    const AcceleratedTarget& shape = SameKind<AcceleratedTarget>(shapeTarget, "shape");
    Touch();
    Bind();
    // Every pixel, whatever the clip.
    SDL_RenderSetClipRect(_device->renderer, nullptr);
    // The mode stays on the shape's texture, which does no harm because each copy of a target sets
    // the mode it needs first.
    SDL_SetTextureBlendMode(shape._texture, _device->multiply);
    SDL_RenderCopy(_device->renderer, shape._texture, nullptr, nullptr);
    ApplyClip();
}

void AcceleratedTarget::Composite(const RenderTarget& layerTarget, PixelRect at) {
    const AcceleratedTarget& layer = SameKind<AcceleratedTarget>(layerTarget, "layer");
    Touch();
    Bind();
    // What a layer holds was drawn over transparent black: colour times
    // alpha, which the blend takes as it is.
    SDL_SetTextureBlendMode(layer._texture, _device->over);
    const SDL_Rect dst{at.x, at.y, at.w, at.h};
    // This target's clip applies, and a layer whose size differs from the rectangle is scaled to
    // it.
    SDL_RenderCopy(_device->renderer, layer._texture, nullptr, &dst);
}

void AcceleratedTarget::ShadeLayer(const PixelShade& shade) {
    // Blending has no overlay, so the pixels come back, are shaded and go
    // up again; a layer holds colour times alpha, and keeps it so.
    std::vector<std::uint32_t> pixels = Readback();
    for (std::uint32_t& v : pixels) {
        const auto a = static_cast<std::uint8_t>(v >> 24);
        // Nothing can be won back from a pixel without alpha, and the division below would be by
        // zero.
        if (a == 0) {
            v = 0;
            continue;
        }
        // Divides the alpha out, rounded and held to 255: 64 with alpha 128 gives (64 * 255 + 64)
        // / 128 = 128.
        const auto straight = [a](std::uint32_t c) {
            return static_cast<std::uint8_t>(std::min(255u, ((c & 255u) * 255u + a / 2u) / a));
        };
        const Pixel s = ShadePixel({straight(v >> 16), straight(v >> 8), straight(v), a}, shade);
        // Multiplies the alpha back in: 128 with alpha 128 gives (128 * 128 + 127) / 255 = 64, the
        // value the example above began with.
        const auto times = [a](std::uint8_t c) { return static_cast<std::uint32_t>((c * a + 127) / 255); };
        v = (static_cast<std::uint32_t>(a) << 24) | (times(s.r) << 16) | (times(s.g) << 8) | times(s.b);
    }
    SDL_Texture* shaded = SDL_CreateTexture(_device->renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, _width, _height);
    // Without the texture the layer simply stays unshaded.
    if (!shaded) {
        return;
    }
    SDL_UpdateTexture(shaded, nullptr, pixels.data(), _width * 4);
    // The shaded pixels replace the old ones; blending would lay them over the unshaded layer.
    SDL_SetTextureBlendMode(shaded, SDL_BLENDMODE_NONE);
    // Comes after the readback, which holds the unshaded pixels and is stale from now on.
    Touch();
    Bind();
    SDL_RenderSetClipRect(_device->renderer, nullptr);
    SDL_RenderCopy(_device->renderer, shaded, nullptr, nullptr);
    ApplyClip();
    SDL_DestroyTexture(shaded);
}

const std::vector<std::uint32_t>& AcceleratedTarget::Readback() const {
    // Reading back makes the processor wait for the graphics card, so the pixels are kept until
    // the target is drawn into again. The returned reference shows new contents after the next
    // real read.
    if (_readbackOf != generation()) {
        _readback.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0);
        Bind();
        SDL_RenderReadPixels(_device->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, _readback.data(),
                             _width * 4);
        _readbackOf = generation();
    }
    return _readback;
}

void AcceleratedTarget::ReadPixels(TextureImage& image) const {
    if (image.width() != width() || image.height() != height()) {
        throw Base::ArgumentException("The image must be as large as the target.", "image");
    }
    const auto& pixels = Readback();
    std::copy(pixels.begin(), pixels.end(), image.pixels().begin());
    // Tells users of the image, Upload among them, that its pixels are new.
    image.MarkChanged();
}

Pixel AcceleratedTarget::GetPixel(int x, int y) const {
    // Checked before the index is worked out, since a negative value would turn into a huge
    // unsigned one.
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw Base::ArgumentOutOfRangeException("x", "The pixel lies outside the target.");
    }
    // Rows follow one another: in a target 10 wide, x 3 and y 2 is entry 23. Alpha is in the top
    // byte, then red, green and blue.
    const std::uint32_t v = Readback()[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                                       static_cast<std::size_t>(x)];
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 24)};
}

Base::Result<void, SaveFailure> AcceleratedTarget::SavePng(const std::string& path) const {
    const auto& pixels = Readback();
    // The surface borrows the cached pixels without copying them, so it has to be freed before
    // they change. Saving just reads them, which is why the const can be cast away.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels.data()), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        return Base::Fail(SaveFailure::CannotWrite, SDL_GetError());
    }
    const int saved = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) {
        return Base::Fail(SaveFailure::CannotWrite, SDL_GetError());
    }
    return {};
}

void AcceleratedTarget::ReleaseImage(std::uint64_t imageId) {
    // An id that was never uploaded, or was released already, is ignored.
    if (auto it = _device->images.find(imageId); it != _device->images.end()) {
        SDL_DestroyTexture(it->second.texture);
        _device->images.erase(it);
    }
}

void AcceleratedTarget::Present() {
    Device& d = *_device;
    // Binds the window through the device, so this target's clip is not applied. The next drawing
    // call binds the texture again, and its clip returns with it.
    d.Bind(nullptr);
    SDL_RenderSetClipRect(d.renderer, nullptr);
    // The frame is copied as it is; its alpha must not let the window's old contents show through.
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(d.renderer, _texture, nullptr, nullptr);
    SDL_RenderPresent(d.renderer);
}

Base::Result<void, RendererFailure> AcceleratedTarget::MatchOutput() {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_device->renderer, &width, &height) != 0) {
        return Unavailable("the renderer has no size");
    }
    width = std::max(1, width);
    height = std::max(1, height);
    // An unchanged size keeps the texture and the pixels in it.
    if (width == _width && height == _height) {
        return {};
    }
    _device->Bind(nullptr);
    SDL_Texture* frame = _device->NewTarget(width, height);
    if (!frame) {
        return Unavailable("no texture for the frame");
    }
    // Destroyed only once its replacement exists, so a failure above leaves the old frame and size
    // in use. The new texture does not take over the old picture, so the frame has to be drawn
    // again.
    SDL_DestroyTexture(_texture);
    _texture = frame;
    _width = width;
    _height = height;
    Touch();
    return {};
}

Base::Result<void, RendererFailure> AcceleratedTarget::Recover() {
    // Forgetting the uploaded images makes the next draw of each one send its pixels again.
    _device->DropTextures();
    SDL_SetRenderTarget(_device->renderer, nullptr);
    SDL_DestroyTexture(_texture);
    _texture = _device->NewTarget(_width, _height);
    // The new texture no longer holds what was read back before, so that copy has to count as
    // stale.
    Touch();
    if (!_texture) {
        return Unavailable("no texture for the frame");
    }
    return {};
}

} // namespace Corvane::Engine
