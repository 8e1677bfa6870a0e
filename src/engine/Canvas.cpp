/*
 * Holds a canvas's draw settings and answers how it is drawn from its place among nested canvases.
 * Setters report to the current canvas system, if there is one. Scale, root and order are worked
 * out on each call by climbing the parents, so nothing needs refreshing when a canvas moves in the
 * tree.
 */
#include "engine/Canvas.h"

#include "engine/CanvasSystem.h"
#include "engine/RectTransform.h"
#include "engine/render/Camera.h"

namespace Corvane::Engine {

void Canvas::DescribeCopy(CopyDescription<Canvas>& d) {
    d.Base<Behaviour>()
        .Field(&Canvas::_sortingOrder)
        .Field(&Canvas::_overrideSorting)
        .Field(&Canvas::_scaleFactor)
        .Field(&Canvas::_renderMode)
        .Reference(&Canvas::_worldCamera);
}

namespace {
Canvas* ParentCanvas(const Canvas* c) {
    // Starts at the parent's object, so a canvas does not find itself.
    const Transform* p = c->transform()->parent();
    return p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}
} // namespace

void Canvas::SetSortingOrder(int value) {
    if (value != _sortingOrder) {
        _sortingOrder = value;
        if (CanvasSystem* canvases = CanvasSystem::Current()) {
            canvases->OnDrawSettingsChanged();
        }
    }
}

void Canvas::SetOverrideSorting(bool value) {
    if (value != _overrideSorting) {
        _overrideSorting = value;
        if (CanvasSystem* canvases = CanvasSystem::Current()) {
            canvases->OnDrawSettingsChanged();
        }
    }
}

void Canvas::SetRenderMode(RenderMode value) {
    if (value != _renderMode) {
        _renderMode = value;
        if (CanvasSystem* canvases = CanvasSystem::Current()) {
            canvases->OnDrawSettingsChanged();
        }
    }
}

void Canvas::SetWorldCamera(Camera* camera) {
    // Reports even when the camera is the same, unlike the setters above.
    _worldCamera = camera;
    if (CanvasSystem* canvases = CanvasSystem::Current()) {
        canvases->OnDrawSettingsChanged();
    }
}

Camera* Canvas::renderingCamera() const {
    if (_renderMode == RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    Camera* c = _worldCamera.Get();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

float Canvas::scaleFactor() const {
    if (isRootCanvas()) {
        return _scaleFactor;
    }
    // A nested canvas's own factor is ignored: under a root with 2, one holding 1 answers 2.
    const Canvas* p = ParentCanvas(this);
    return p ? p->scaleFactor() : _scaleFactor;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(this) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) {
        c = p;
    }
    return c;
}

int Canvas::renderOrder() {
    // The climb stops at the nearest overriding canvas. With a root at 5 and an overriding child
    // at 3, a plain canvas inside that child answers 3.
    if (isRootCanvas() || _overrideSorting) {
        return _sortingOrder;
    }
    // The parent is not null here, as a canvas without one returned above.
    return ParentCanvas(this)->renderOrder();
}

} // namespace Corvane::Engine
