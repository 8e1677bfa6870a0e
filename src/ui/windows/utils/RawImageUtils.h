#pragma once

#include "engine/Behaviour.h"

namespace Corvane::Engine {
class Camera;
class GameObject;
class RawImage;
} // namespace Corvane::Engine

namespace Corvane::VaneUI {

// Renders a camera into a texture that a raw image shows: the texture has
// the raw image's size times a scale factor and a transparent background.
// Renders nothing into 3 pixels or less either way, or with a factor of 0
// or below.
class RawImageUtils : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<RawImageUtils>& d);

    // Authored in templates.
    void Setup(Engine::RawImage* rawImage, Engine::Camera* camera, Engine::GameObject* cameraRoot,
               float textureScaleFactor = 1);

    // Once now; the texture keeps the frame.
    virtual void RenderOneFrame();
    // Every frame until stopped.
    virtual void StartRender();
    virtual void StopRender();
    void RenderForSeconds(float seconds, bool isRealtime);
    // Gives the camera and the raw image a texture of the right size; false
    // when the size or the factor is refused.
    virtual bool Initialize();

private:
    Engine::RawImage* _rawImage = nullptr;
    Engine::Camera* _targetCamera = nullptr;
    Engine::GameObject* _targetCameraRoot = nullptr;
    float _textureScaleFactor = 1;
};

} // namespace Corvane::VaneUI
