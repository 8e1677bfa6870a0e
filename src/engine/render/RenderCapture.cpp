/*
 * Takes pictures by having the canvas system draw into a temporary offscreen target and reading
 * its pixels back into a new texture. The area and subtree forms check their arguments, clear the
 * target to transparent, draw and read back, in that order. The screenshot form draws nothing and
 * reads the host's existing target.
 */
#include "engine/render/RenderCapture.h"

#include "base/Exceptions.h"
#include "engine/CanvasSystem.h"
#include "engine/Gamehost.h"
#include "engine/RenderTarget.h"
#include "engine/TextureImage.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Engine::RenderCapture {

namespace {

CanvasSystem& Canvases() {
    CanvasSystem* c = CanvasSystem::Current();
    if (!c) {
        throw Base::InvalidOperationException("No host runs, so nothing is drawn.");
    }
    return *c;
}

std::shared_ptr<Texture2D> TextureOf(RenderTarget& target) {
    // Sized like the target, which the callers with a temporary one drop once its pixels are read.
    auto texture = Texture2D::Create(target.width(), target.height(), TextureFormat::RGBA32, 1, false);
    target.ReadPixels(*texture->image());
    texture->Apply();
    return texture;
}

} // namespace

int AreaScreenshotSide(Rect screenRect) {
    const float larger = std::max(screenRect.width, screenRect.height);
    int side = 1;
    // Doubles until the larger side fits or 512 is reached: 200 × 50 gives 256, 256 × 10 stays at
    // 256, 2000 × 10 stops at 512, and an empty rect gives 1.
    while (side < 512 && static_cast<float>(side) < larger) {
        side *= 2;
    }
    return side;
}

std::shared_ptr<Sprite> AreaScreenshot(Rect screenRect, Camera* camera) {
    return AreaScreenshot(screenRect, camera, AreaScreenshotSide(screenRect));
}

std::shared_ptr<Sprite> AreaScreenshot(Rect screenRect, Camera* camera, int side) {
    // Checked before the canvas system is looked up, so a bad side throws this even when no host
    // runs.
    if (side < 1 || side > 4096) {
        throw Base::ArgumentOutOfRangeException("side", "A picture is 1 to 4096 pixels wide.");
    }
    CanvasSystem& canvases = Canvases();
    auto target = RenderTarget::CreateOffscreen(side, side);
    target->ClearTransparent();
    canvases.RenderArea(*target, screenRect, camera);
    auto texture = TextureOf(*target);
    texture->SetName("AreaScreenshot");
    // The sprite's rect is in texture pixels, not screen pixels, so it spans the whole square.
    return Sprite::Create(texture, Rect(0, 0, static_cast<float>(side), static_cast<float>(side)));
}

std::shared_ptr<Texture2D> RenderSubtree(const Transform* root, int width, int height) {
    if (!root) {
        throw Base::ArgumentNullException("root");
    }
    if (width < 1 || width > 4096) {
        throw Base::ArgumentOutOfRangeException("width", "A picture is 1 to 4096 pixels wide.");
    }
    if (height < 1 || height > 4096) {
        throw Base::ArgumentOutOfRangeException("height", "A picture is 1 to 4096 pixels high.");
    }
    CanvasSystem& canvases = Canvases();
    auto target = RenderTarget::CreateOffscreen(width, height);
    target->ClearTransparent();
    canvases.RenderSubtree(*target, CanvasSystem::WorldBounds(root), root);
    return TextureOf(*target);
}

std::shared_ptr<Texture2D> CaptureScreenshotAsTexture() {
    Gamehost* host = Gamehost::CurrentOrNull();
    // A host can exist without a render target; both cases throw, since there is no frame to read.
    if (!host || !host->renderTarget()) {
        throw Base::InvalidOperationException("No host draws a frame.");
    }
    return TextureOf(*host->renderTarget());
}

} // namespace Corvane::Engine::RenderCapture
