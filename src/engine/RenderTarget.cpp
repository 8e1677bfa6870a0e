#include "engine/RenderTarget.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "base/Exceptions.h"

namespace Corvane::Engine {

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
    if (vertices.empty() || indices.size() < 3) {
        return;
    }
    std::vector<SDL_Vertex> sdl(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto& v = vertices[i];
        sdl[i] = SDL_Vertex{SDL_FPoint{v.x, v.y}, SDL_Color{v.r, v.g, v.b, v.a}, SDL_FPoint{0, 0}};
    }
    SDL_RenderGeometry(_renderer, nullptr, sdl.data(), static_cast<int>(sdl.size()), indices.data(),
                       static_cast<int>(indices.size() / 3 * 3));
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
