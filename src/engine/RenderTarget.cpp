#include "engine/RenderTarget.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "base/Exceptions.h"
#include "engine/TextureImage.h"

namespace Corvane::Engine {

namespace {
// Every live target, so that a destroyed image frees its uploaded copies.
std::vector<RenderTarget*>& LiveTargets() {
    static std::vector<RenderTarget*> targets;
    return targets;
}
} // namespace

RenderTarget::RenderTarget(SDL_Surface* surface, bool owned) : _surface(surface), _renderer(nullptr), _owned(owned) {
    _renderer = SDL_CreateSoftwareRenderer(surface);
    if (!_renderer) {
        const std::string reason = SDL_GetError();
        if (owned) {
            SDL_FreeSurface(surface);
        }
        throw Base::InvalidOperationException("Cannot make a software renderer: " + reason);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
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
    SDL_SetRenderDrawColor(_renderer, ToByte(r), ToByte(g), ToByte(b), 255);
    SDL_RenderClear(_renderer);
}

void RenderTarget::DrawTriangles(const std::vector<TargetVertex>& vertices, const std::vector<int>& indices) {
    DrawGeometry(nullptr, vertices, indices);
}

void RenderTarget::DrawGeometry(const TextureImage* texture, std::span<const TargetVertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) {
        return;
    }
    SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
    if (texture && !sdlTexture) {
        return;
    }
    _scratch.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto& v = vertices[i];
        _scratch[i] = SDL_Vertex{SDL_FPoint{v.x, v.y}, SDL_Color{v.r, v.g, v.b, v.a}, SDL_FPoint{v.u, v.v}};
    }
    SDL_RenderGeometry(_renderer, sdlTexture, _scratch.data(), static_cast<int>(_scratch.size()), indices.data(),
                       static_cast<int>(indices.size() / 3 * 3));
}

SDL_Texture* RenderTarget::Upload(const TextureImage& image) {
    auto it = _textures.find(image.id());
    if (it == _textures.end()) {
        SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
        if (!t) {
            return nullptr; // too large for the renderer: drawn as nothing
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        it = _textures.emplace(image.id(), Uploaded{t, 0}).first;
    }
    if (it->second.version != image.version()) {
        SDL_UpdateTexture(it->second.texture, nullptr, image.pixels().data(), image.width() * 4);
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
