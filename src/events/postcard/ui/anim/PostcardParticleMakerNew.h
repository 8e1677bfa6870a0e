#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/TemplateReference.h"

namespace Corvane::Engine {
class Camera;
class GameObject;
class RawImage;
class RectTransform;
} // namespace Corvane::Engine
namespace Corvane::UiElements {
class ParticleSystemScaleSetter;
}

namespace Corvane::Tallyrun::Events::Postcard {

// Plays a particle effect on top of the UI: its own camera draws the
// effect's canvas into a render texture that a raw image of the screen
// shows, only while a render runs (the camera's root is hidden otherwise).
// The effect is a copy of the portrait or the landscape template (each
// rooted in a ParticleSystemScaleSetter), made by the set-up for the
// screen's orientation; a rotation drops it, and the next render sets it up
// again. The texture covers the reference rectangle at `_textureFactor`
// layout units a pixel and is kept while that size holds. Whoever makes
// the maker destroys it. Main thread.
class PostcardParticleMakerNew final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardParticleMakerNew>& d);

    Engine::Handle<Engine::RawImage> _rawImage;
    Engine::Handle<Engine::RectTransform> _referenceRect;
    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<Engine::GameObject> _cameraRoot;
    float _textureFactor = 0.5F;
    // The camera's size the scale setter fits the effect to.
    float _cameraSize = 5;
    Engine::TemplateReference _particleSystemPortraitTemplate;
    Engine::TemplateReference _particleSystemLandscapeTemplate;

    // Keeps both, and makes the effect for the screen's orientation in place
    // of the one before.
    void SetupRawImageAndReferenceRect(Engine::RawImage* rawImage, Engine::RectTransform* reference);
    // Prepares the texture and, when it can, shows the picture and renders
    // once at once; the camera then renders every frame until StopRender. A
    // factor of 0 or less, or a side of 3 pixels or less (or above the
    // engine's largest render texture), renders nothing.
    void StartRender();
    void StopRender();
    void RenderOneFrame();
    // Renders, then stops after `seconds` (unscaled when `isRealtime`); a
    // new timed render replaces the wait of the one before.
    void RenderForSeconds(float seconds, bool isRealtime);
    // For the effect's first system's duration plus its longest start
    // lifetime.
    void RenderForSecondsFromParticles(bool isRealtime);
    void OnOrientationChanged();

    UiElements::ParticleSystemScaleSetter* Instance() const { return _instance.Get(); }

private:
    bool PrepareTexture();
    void MakeInstance();

    Engine::Handle<UiElements::ParticleSystemScaleSetter> _instance;
};

} // namespace Corvane::Tallyrun::Events::Postcard
