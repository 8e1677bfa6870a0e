#pragma once

#include "engine/Vector2.h"

#include <memory>

namespace Corvane::Engine {
class Texture2D;
}

namespace Corvane::Engine::Cursor {

// The mouse cursor in use: an image with its hot spot (in pixels from the
// image's top-left corner), or no image for the system's default arrow.
struct State {
    std::shared_ptr<Texture2D> image;
    Vector2 hotspot;
};

// Shows `image` (a drawable RGBA32 texture) as the system cursor with its
// hot spot at `hotspot`; a null image restores the default cursor. While a
// window is open the cursor is made through SDL; headless it is only
// recorded. A hot spot outside the image is clamped into it. Main thread only.
void SetCursor(const std::shared_ptr<Texture2D>& image, Vector2 hotspot);
const State& Current();

} // namespace Corvane::Engine::Cursor
