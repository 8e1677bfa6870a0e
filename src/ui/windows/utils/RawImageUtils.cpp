/*
 * Gives a raw image the picture of a camera. StartRender goes through Initialize, which checks the
 * wiring and sees that a texture of the right size is in place, then activates both objects and
 * draws once straight away. StopRender deactivates them again, whether called directly, by
 * RenderOneFrame or by the coroutine that RenderForSeconds starts.
 */
#include "ui/windows/utils/RawImageUtils.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace Corvane::VaneUI {

void RawImageUtils::DescribeCopy(Engine::CopyDescription<RawImageUtils>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&RawImageUtils::_rawImage)
        .Reference(&RawImageUtils::_targetCamera)
        .Reference(&RawImageUtils::_targetCameraRoot)
        .Field(&RawImageUtils::_textureScaleFactor);
}

namespace {

Engine::Routine StopAfter(RawImageUtils* owner, float seconds, bool isRealtime) {
    if (isRealtime)
        co_yield Engine::WaitForSecondsRealtime{seconds};
    else
        co_yield Engine::WaitForSeconds{seconds};
    owner->StopRender();
}

void SetActive(Engine::GameObject* go, bool value) {
    if (go)
        go->SetActive(value);
}

} // namespace

void RawImageUtils::Setup(Engine::RawImage* rawImage, Engine::Camera* camera, Engine::GameObject* cameraRoot,
                          float textureScaleFactor) {
    _rawImage = rawImage;
    _targetCamera = camera;
    _targetCameraRoot = cameraRoot;
    _textureScaleFactor = textureScaleFactor;
}

bool RawImageUtils::Initialize() {
    if (_textureScaleFactor <= 0 || !_rawImage || !_targetCamera)
        return false;
    const Engine::Rect rect = _rawImage->rectTransform()->rect();
    // The cast cuts off the fraction before the size check: an image 7.9 units high at a factor of
    // 0.5 gives 3.95, so 3, and is refused.
    const int width = static_cast<int>(rect.width * _textureScaleFactor);
    const int height = static_cast<int>(rect.height * _textureScaleFactor);
    if (height <= 3 || width <= 3)
        return false;
    Engine::RenderTexture* current = _targetCamera->targetTexture();
    // A camera texture that already fits is kept, so repeated starts do not allocate a new one.
    if (!current || current->width() != width || current->height() != height) {
        auto texture = Engine::RenderTexture::Create(width, height);
        _targetCamera->SetTargetTexture(texture);
        _rawImage->SetTexture(texture->texture());
    }
    _targetCamera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    Engine::Color background = _targetCamera->backgroundColor();
    // With the solid clear, zero alpha leaves undrawn pixels transparent; the colour channels stay
    // as they were.
    background.a = 0;
    _targetCamera->SetBackgroundColor(background);
    return true;
}

void RawImageUtils::StartRender() {
    if (!Initialize())
        return;
    SetActive(_rawImage->gameObject(), true);
    SetActive(_targetCameraRoot, true);
    _targetCamera->Render();
}

void RawImageUtils::StopRender() {
    if (_rawImage)
        SetActive(_rawImage->gameObject(), false);
    SetActive(_targetCameraRoot, false);
}

void RawImageUtils::RenderOneFrame() {
    StartRender();
    StopRender();
}

void RawImageUtils::RenderForSeconds(float seconds, bool isRealtime) {
    StartRender();
    // Drops the stop still pending from an earlier call, which would cut this run short. It must
    // come before StartCoroutine, or the new stop would be dropped too.
    StopAllCoroutines();
    StartCoroutine(StopAfter(this, seconds, isRealtime));
}

} // namespace Corvane::VaneUI
