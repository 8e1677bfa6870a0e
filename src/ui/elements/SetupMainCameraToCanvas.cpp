/*
 * Sets the canvas camera on waking and again on each scene load, since a load can bring in another
 * main camera.
 */
#include "ui/elements/SetupMainCameraToCanvas.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"

namespace Corvane::UiElements {

void SetupMainCameraToCanvas::Awake() {
    Apply();
    _sceneLoaded = Engine::SceneManager::sceneLoaded().Subscribe(
        [this](Engine::Scene, Engine::LoadSceneMode) { Apply(); });
}

void SetupMainCameraToCanvas::OnDestroy() {
    // The callback captures this, so it must not outlive the object.
    _sceneLoaded = {};
}

void SetupMainCameraToCanvas::Apply() {
    if (auto* canvas = gameObject()->GetComponent<Engine::Canvas>()) {
        canvas->SetWorldCamera(Engine::Camera::main());
    }
}

} // namespace Corvane::UiElements
