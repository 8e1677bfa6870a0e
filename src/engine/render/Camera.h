#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "engine/render/RenderTexture.h"

#include <memory>
#include <vector>

namespace Corvane::Engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera over the canvases given to it (Canvas::SetWorldCamera). The
// engine's cameras are orthographic over screen pixels: a world point is a
// screen point, so the conversions below only scale between pixels and the
// viewport (0 to 1 over the camera's target). Enabled cameras draw every
// frame, lowest depth first: into their target texture when they have one,
// else onto the screen before the overlay canvases. A sky box clears like a
// solid colour; depth only and nothing leave what was drawn before (there
// is no depth buffer: later draws cover earlier ones).
class Camera : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<Camera>& d);

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // The enabled cameras on active objects, by depth (then by age).
    static std::vector<Camera*> allCameras();

    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags v) { _clearFlags = v; }
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color v) { _backgroundColor = v; }
    float depth() const { return _depth; }
    void SetDepth(float v) { _depth = v; }
    // Bit n takes the objects of layer n; -1 takes every layer.
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int v) { _cullingMask = v; }
    bool SeesLayer(int layer) const { return (_cullingMask >> layer) & 1; }
    RenderTexture* targetTexture() const { return _targetTexture.get(); }
    const std::shared_ptr<RenderTexture>& sharedTargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { _targetTexture = std::move(t); }

    // The target texture's size, or the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    Vector3 WorldToScreenPoint(Vector3 p) const { return p; }
    Vector3 ScreenToWorldPoint(Vector3 p) const { return p; }
    Vector3 ScreenToViewportPoint(Vector3 p) const;
    Vector3 ViewportToScreenPoint(Vector3 p) const;
    Vector3 WorldToViewportPoint(Vector3 p) const { return ScreenToViewportPoint(p); }
    Vector3 ViewportToWorldPoint(Vector3 p) const { return ViewportToScreenPoint(p); }

    // Draws this camera's canvases into its target texture now and copies
    // them into the texture; without a target texture it does nothing (the
    // screen is drawn by the frame).
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 0};
    float _depth = 0;
    int _cullingMask = -1;
    std::shared_ptr<RenderTexture> _targetTexture;
};

} // namespace Corvane::Engine
