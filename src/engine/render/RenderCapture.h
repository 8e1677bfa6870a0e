#pragma once

#include "engine/Rect.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <memory>

namespace Corvane::Engine {

class Camera;
class Transform;

// Pictures of what the canvases draw, taken at once (not at the next frame).
// Each throws InvalidOperationException when no host runs.
namespace RenderCapture {

// The side of an area picture: the smallest power of two that holds the
// larger side of the rect, at most 512 (and at least 1).
int AreaScreenshotSide(Rect screenRect);
// `screenRect` (screen pixels, origin bottom-left) as `camera` draws it
// (null: the overlay canvases), stretched over a square sprite of
// AreaScreenshotSide. Where the camera does not clear, the picture starts
// transparent.
std::shared_ptr<Sprite> AreaScreenshot(Rect screenRect, Camera* camera);
// The same over a square sprite of `side` pixels (1 to 4096).
std::shared_ptr<Sprite> AreaScreenshot(Rect screenRect, Camera* camera, int side);
// `root` and what lies below it over its bounds on screen, stretched over a
// texture of `width` × `height` (each 1 to 4096) on a transparent ground.
std::shared_ptr<Texture2D> RenderSubtree(const Transform* root, int width, int height);
// The last frame drawn on the host's target, as a texture of its size.
std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();

} // namespace RenderCapture
} // namespace Corvane::Engine
