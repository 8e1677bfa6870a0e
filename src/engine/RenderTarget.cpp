#include "engine/RenderTarget.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "base/Exceptions.h"
#include "core/log/EngineConsole.h"
#include "engine/TextureImage.h"

namespace Corvane::Engine {

namespace {
// Every live target, so that a destroyed image frees its uploaded copies.
std::vector<RenderTarget*>& LiveTargets() {
    static std::vector<RenderTarget*> targets;
    return targets;
}
} // namespace

namespace {
std::uint64_t NextTargetId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
} // namespace

RenderTarget::RenderTarget(SDL_Surface* surface, bool owned)
    : _surface(surface), _renderer(nullptr), _owned(owned), _id(NextTargetId()) {
    _renderer = SDL_CreateSoftwareRenderer(surface);
    if (!_renderer) {
        const std::string reason = SDL_GetError();
        if (owned) {
            SDL_FreeSurface(surface);
        }
        throw Base::InvalidOperationException("Cannot make a software renderer: " + reason);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        _maxTextureSize = std::max(info.max_texture_width, info.max_texture_height);
    }
    LiveTargets().push_back(this);
}

std::unique_ptr<RenderTarget> RenderTarget::CreateOffscreen(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        throw Base::InvalidOperationException(std::string("Cannot make an offscreen surface: ") + SDL_GetError());
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(s, true));
}

std::unique_ptr<RenderTarget> RenderTarget::ForSurface(SDL_Surface* surface) {
    if (!surface) {
        throw Base::ArgumentNullException("surface");
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(surface, false));
}

RenderTarget::~RenderTarget() {
    auto& live = LiveTargets();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    for (auto& [id, uploaded] : _textures) {
        SDL_DestroyTexture(uploaded.texture);
    }
    SDL_DestroyRenderer(_renderer);
    if (_owned) {
        SDL_FreeSurface(_surface);
    }
}

int RenderTarget::width() const { return _surface->w; }
int RenderTarget::height() const { return _surface->h; }

namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : (v >= 1 ? 255 : v * 255.0f + 0.5f)); }
} // namespace

void RenderTarget::Clear(float r, float g, float b) {
    ++_generation;
    SDL_SetRenderDrawColor(_renderer, ToByte(r), ToByte(g), ToByte(b), 255);
    SDL_RenderClear(_renderer);
}

void RenderTarget::ClearRgba(float r, float g, float b, float a) {
    ++_generation;
    SDL_SetRenderDrawColor(_renderer, ToByte(r), ToByte(g), ToByte(b), ToByte(a));
    SDL_RenderClear(_renderer);
}

void RenderTarget::SetClipRect(std::optional<PixelRect> rect) {
    if (rect) {
        const SDL_Rect r{rect->x, rect->y, rect->w, rect->h};
        SDL_RenderSetClipRect(_renderer, &r);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

void RenderTarget::FillRect(PixelRect rect, Pixel color) {
    ++_generation;
    const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(_renderer, &r);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void RenderTarget::MultiplyAlpha(const RenderTarget& shape) {
    ++_generation;
    if (shape.width() != width() || shape.height() != height()) {
        throw Base::ArgumentException("The shape must be as large as the layer.", "shape");
    }
    SDL_RenderFlush(_renderer);
    SDL_RenderFlush(shape._renderer);
    for (int y = 0; y < height(); ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch);
        const auto* mask = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shape._surface->pixels) +
                                                           static_cast<std::ptrdiff_t>(y) * shape._surface->pitch);
        for (int x = 0; x < width(); ++x) {
            Uint8 r, g, b, a, mr, mg, mb, ma;
            SDL_GetRGBA(row[x], _surface->format, &r, &g, &b, &a);
            SDL_GetRGBA(mask[x], shape._surface->format, &mr, &mg, &mb, &ma);
            if (a == 0 || ma == 0) {
                row[x] = SDL_MapRGBA(_surface->format, 0, 0, 0, 0);
                continue;
            }
            // Blending over transparent black left colour times alpha.
            const auto straight = [a](Uint8 c) { return static_cast<Uint8>(std::min(255, (c * 255 + a / 2) / a)); };
            row[x] = SDL_MapRGBA(_surface->format, straight(r), straight(g), straight(b), static_cast<Uint8>((a * ma + 127) / 255));
        }
    }
}

void RenderTarget::Composite(const RenderTarget& layer, PixelRect at) {
    ++_generation;
    SDL_RenderFlush(layer._renderer);
    SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, layer._surface);
    if (!t) {
        return;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const SDL_Rect dst{at.x, at.y, at.w, at.h};
    SDL_RenderCopy(_renderer, t, nullptr, &dst);
    SDL_RenderFlush(_renderer);
    SDL_DestroyTexture(t);
}

void RenderTarget::ReadPixels(TextureImage& image) const {
    if (image.width() != width() || image.height() != height()) {
        throw Base::ArgumentException("The image must be as large as the target.", "image");
    }
    SDL_RenderFlush(_renderer);
    SDL_ConvertPixels(width(), height(), _surface->format->format, _surface->pixels, _surface->pitch, SDL_PIXELFORMAT_ARGB8888,
                      image.pixels().data(), width() * 4);
    image.MarkChanged();
}

void RenderTarget::DrawTriangles(const std::vector<TargetVertex>& vertices, const std::vector<int>& indices) {
    DrawGeometry(nullptr, vertices, indices);
}

void RenderTarget::DrawGeometry(const TextureImage* texture, std::span<const TargetVertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) {
        return;
    }
    ++_generation;
    SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
    if (texture && !sdlTexture) {
        return;
    }
    const auto toSdl = [](const TargetVertex& v) {
        return SDL_Vertex{SDL_FPoint{v.x, v.y}, SDL_Color{v.r, v.g, v.b, v.a}, SDL_FPoint{v.u, v.v}};
    };
    if (sdlTexture) {
        // The software renderer's triangles read texel floor(u × (w - 1))
        // for a coordinate u, where u means texel floor(u × w); so targets
        // keep each image one texel wider and higher (the last column and
        // row repeated), which makes the two agree. It also turns two
        // triangles that make a rectangle into a rectangle copy, which reads
        // u × w of the wider texture; so each triangle goes alone.
        _scratch.resize(3);
        const std::size_t count = indices.size() / 3 * 3;
        for (std::size_t i = 0; i < count; i += 3) {
            for (std::size_t k = 0; k < 3; ++k) {
                _scratch[k] = toSdl(vertices[static_cast<std::size_t>(indices[i + k])]);
            }
            SDL_RenderGeometry(_renderer, sdlTexture, _scratch.data(), 3, nullptr, 0);
        }
        return;
    }
    _scratch.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        _scratch[i] = toSdl(vertices[i]);
    }
    SDL_RenderGeometry(_renderer, nullptr, _scratch.data(), static_cast<int>(_scratch.size()), indices.data(),
                       static_cast<int>(indices.size() / 3 * 3));
}

SDL_Texture* RenderTarget::Upload(const TextureImage& image) {
    auto it = _textures.find(image.id());
    if (it == _textures.end()) {
        // One column and one row more than the image: see DrawGeometry.
        const bool fits = _maxTextureSize <= 0 || (image.width() < _maxTextureSize && image.height() < _maxTextureSize);
        SDL_Texture* t = fits ? SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width() + 1,
                                                  image.height() + 1)
                              : nullptr;
        if (!t) {
            // Too large for the renderer: drawn as nothing, said once.
            if (_refusedImage != image.id()) {
                _refusedImage = image.id();
                Log::EngineConsole::LogError("A texture of " + std::to_string(image.width()) + " x " + std::to_string(image.height()) +
                                             " pixels cannot be drawn: the renderer takes at most " +
                                             (_maxTextureSize > 0 ? std::to_string(_maxTextureSize) : std::string(SDL_GetError())) + ".");
            }
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        it = _textures.emplace(image.id(), Uploaded{t, 0}).first;
    }
    if (it->second.version != image.version()) {
        const std::size_t w = static_cast<std::size_t>(image.width());
        const std::size_t h = static_cast<std::size_t>(image.height());
        _padded.resize((w + 1) * (h + 1));
        const auto pixels = image.pixels();
        for (std::size_t y = 0; y <= h; ++y) {
            const std::uint32_t* from = pixels.data() + std::min(y, h - 1) * w;
            std::uint32_t* to = _padded.data() + y * (w + 1);
            std::copy(from, from + w, to);
            to[w] = from[w - 1];
        }
        SDL_UpdateTexture(it->second.texture, nullptr, _padded.data(), static_cast<int>((w + 1) * 4));
        it->second.version = image.version();
    }
    return it->second.texture;
}

void RenderTarget::ReleaseEverywhere(std::uint64_t imageId) {
    for (RenderTarget* target : LiveTargets()) {
        if (auto it = target->_textures.find(imageId); it != target->_textures.end()) {
            SDL_DestroyTexture(it->second.texture);
            target->_textures.erase(it);
        }
    }
}

void RenderTarget::Flush() { SDL_RenderPresent(_renderer); }

Pixel RenderTarget::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) {
        throw Base::ArgumentOutOfRangeException("x", "The pixel lies outside the target.");
    }
    SDL_RenderFlush(_renderer);
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    Pixel p{};
    SDL_GetRGBA(value, _surface->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

Base::Result<void, SaveFailure> RenderTarget::SavePng(const std::string& path) const {
    SDL_RenderFlush(_renderer);
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        return Base::Fail(SaveFailure::CannotWrite, SDL_GetError());
    }
    return {};
}

} // namespace Corvane::Engine
