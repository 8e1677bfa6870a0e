#pragma once

#include "engine/Behaviour.h"
#include "engine/render/Camera.h"

namespace Corvane::Engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a drawn UI tree. A root canvas covers the screen: its rect is
// the screen size divided by its scale factor, and its scale is the scale
// factor, so one canvas unit is `scaleFactor` pixels. A nested canvas draws
// inline with its parent unless it overrides sorting, in which case it is
// drawn with the root canvases in `sortingOrder`.
class Canvas : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<Canvas>& d);

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int value);
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);
    // Set by the canvas scaler each frame on a root canvas.
    float scaleFactor() const;
    void SetScaleFactor(float value) { _scaleFactor = value > 0 ? value : 1; }
    bool isRootCanvas() const;
    // A root canvas is drawn over everything (overlay) or by its camera, in
    // the camera's depth order and only where the camera's culling mask
    // takes the drawn objects' layers. A camera canvas without a live,
    // enabled camera is drawn as an overlay. World space draws as a camera
    // canvas here.
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode value);
    Camera* worldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    // The camera that draws this root canvas now, or null for an overlay.
    Camera* renderingCamera() const;
    Canvas* rootCanvas();
    // Sorting order as drawn: its own when root or overriding, else its parent's.
    int renderOrder();

private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1;
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> _worldCamera;
};

} // namespace Corvane::Engine
