/*
 * Keeps a per-runtime list of enabled cameras, and does pixel conversions and on-demand drawing
 * for a single camera. Enabling appends a camera to the list, and disabling or destroying removes
 * it; enabling and disabling also tell the current canvas system that draw settings changed.
 * Lookups check the active state again, so being listed is not enough to be returned. Sizes come
 * from the target texture when there is one, else from the current host's screen.
 */
#include "engine/render/Camera.h"

#include "core/runtime/Runtime.h"
#include "engine/CanvasSystem.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RenderTarget.h"

#include <algorithm>

namespace Corvane::Engine {

void Camera::DescribeCopy(CopyDescription<Camera>& d) {
    d.Base<Behaviour>()
        .Field(&Camera::_clearFlags)
        .Field(&Camera::_backgroundColor)
        .Field(&Camera::_depth)
        .Field(&Camera::_cullingMask)
        .Field(&Camera::_targetTexture);
}

namespace {
struct EnabledCameras {
    std::vector<Camera*> List;
};

// The current runtime's enabled cameras in the order they were enabled. Main
// thread only.
std::vector<Camera*>& Enabled() {
    return Core::Runtime::Current().GetOrCreate<EnabledCameras>().List;
}
// Does nothing when the camera is absent, so it may run more than once for one camera, as when it
// is disabled and then destroyed.
void Forget(Camera* c) {
    auto& all = Enabled();
    all.erase(std::remove(all.begin(), all.end(), c), all.end());
}
} // namespace

void Camera::OnEnable() {
    // Removing first keeps the list free of duplicates and moves a camera that is enabled again to
    // the end.
    Forget(this);
    Enabled().push_back(this);
    if (CanvasSystem* canvases = CanvasSystem::Current()) {
        canvases->OnDrawSettingsChanged();
    }
}

void Camera::OnDisable() {
    Forget(this);
    if (CanvasSystem* canvases = CanvasSystem::Current()) {
        canvases->OnDrawSettingsChanged();
    }
}

void Camera::OnDestroy() {
    // The list holds raw pointers, so a destroyed camera must not stay in it.
    Forget(this);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled()) {
        if (c->isActiveAndEnabled()) {
            out.push_back(c);
        }
    }
    // Stable, so equal depths keep the order of enabling: A, B, C with depths 1, 0, 0 give B, C,
    // A.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

Camera* Camera::main() {
    for (Camera* c : Enabled()) {
        if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) {
            return c;
        }
    }
    return nullptr;
}

int Camera::pixelWidth() const {
    if (_targetTexture) {
        return _targetTexture->width();
    }
    const Gamehost* host = Gamehost::CurrentOrNull();
    return host ? host->screenWidth() : 0;
}

int Camera::pixelHeight() const {
    if (_targetTexture) {
        return _targetTexture->height();
    }
    const Gamehost* host = Gamehost::CurrentOrNull();
    return host ? host->screenHeight() : 0;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
    // At least 1, so a size of 0, as without a host, does not divide by zero.
    const float w = static_cast<float>(std::max(1, pixelWidth()));
    const float h = static_cast<float>(std::max(1, pixelHeight()));
    return {p.x / w, p.y / h, p.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 p) const {
    return {p.x * static_cast<float>(pixelWidth()), p.y * static_cast<float>(pixelHeight()), p.z};
}

void Camera::Render() {
    CanvasSystem* canvases = CanvasSystem::Current();
    if (!_targetTexture || !canvases) {
        return;
    }
    const Gamehost* host = Gamehost::CurrentOrNull();
    const Rect view{0, 0, static_cast<float>(host->screenWidth()), static_cast<float>(host->screenHeight())};
    canvases->RenderCamera(*this, _targetTexture->target(), view);
    _targetTexture->CopyToTexture();
}

} // namespace Corvane::Engine
