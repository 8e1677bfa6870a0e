#include "engine/Cursor.h"

#include "core/runtime/Runtime.h"
#include "engine/Color.h"
#include "engine/SdlVideo.h"
#include "engine/Texture2D.h"

#include <SDL.h>
#include <algorithm>

namespace Corvane::Engine::Cursor {

namespace {
// The current runtime's choice, and the cursor made for it while a window
// shows it. Quitting SDL's video frees every cursor, so one made before is
// not freed again.
struct Chosen {
    Chosen() = default;
    Chosen(const Chosen&) = delete;
    Chosen& operator=(const Chosen&) = delete;
    ~Chosen() {
        if (Made != nullptr && SDL_WasInit(SDL_INIT_VIDEO) != 0) {
            SDL_FreeCursor(Made);
        }
    }

    State Value;
    SDL_Cursor* Made = nullptr;
};
Chosen& Recorded() {
    return Core::Runtime::Current().GetOrCreate<Chosen>();
}

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The texture's rows run bottom to top; a cursor's top to bottom.
SDL_Cursor* MakeCursor(const Texture2D& image, int hotX, int hotY) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < image.height(); ++y) {
        std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < image.width(); ++x) {
            const Color c = image.GetPixel(x, image.height() - 1 - y);
            row[x * 4 + 0] = Byte(c.r);
            row[x * 4 + 1] = Byte(c.g);
            row[x * 4 + 2] = Byte(c.b);
            row[x * 4 + 3] = Byte(c.a);
        }
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotX, hotY);
    SDL_FreeSurface(surface);
    return cursor;
}
} // namespace

void SetCursor(const std::shared_ptr<Texture2D>& image, Vector2 hotspot) {
    Chosen& chosen = Recorded();
    State& state = chosen.Value;
    state.image = image && image->isDrawable() ? image : nullptr;
    if (state.image) {
        hotspot.x = std::clamp(hotspot.x, 0.0f, static_cast<float>(state.image->width() - 1));
        hotspot.y = std::clamp(hotspot.y, 0.0f, static_cast<float>(state.image->height() - 1));
    }
    state.hotspot = state.image ? hotspot : Vector2{};
    if (!SdlVideo::HasDisplay()) {
        return;
    }
    SDL_Cursor* next =
        state.image ? MakeCursor(*state.image, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y))
                    : nullptr;
    SDL_SetCursor(next != nullptr ? next : SDL_GetDefaultCursor());
    if (chosen.Made != nullptr) {
        SDL_FreeCursor(chosen.Made);
    }
    chosen.Made = next;
}

const State& Current() {
    return Recorded().Value;
}

} // namespace Corvane::Engine::Cursor
