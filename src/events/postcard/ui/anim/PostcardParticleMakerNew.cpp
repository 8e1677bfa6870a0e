/*
 * Draws an effect with a separate camera into a texture that a raw image shows. Every render goes
 * through StartRender, which remakes a missing effect, sizes the texture, shows the image and the
 * camera root and draws at once; StopRender hides both again. The timed renders add a coroutine
 * that calls StopRender after a wait. `_instance` ties the parts together: MakeInstance fills it,
 * a rotation clears it, and a null there is the signal to build again.
 */
#include "events/postcard/ui/anim/PostcardParticleMakerNew.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/RawImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "events/postcard/ui/anim/PostcardParticleTexture.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

Engine::Routine StopAfter(PostcardParticleMakerNew* maker, float seconds, bool isRealtime) {
    if (isRealtime) {
        co_yield Engine::WaitForSecondsRealtime{seconds};
    } else {
        co_yield Engine::WaitForSeconds{seconds};
    }
    maker->StopRender();
}

void SetActive(Engine::GameObject* object, bool value) {
    if (object) {
        object->SetActive(value);
    }
}

} // namespace

void PostcardParticleMakerNew::DescribeCopy(Engine::CopyDescription<PostcardParticleMakerNew>& d) {
    using T = PostcardParticleMakerNew;
    d.Base<Engine::Behaviour>()
        .Reference(&T::_rawImage)
        .Reference(&T::_referenceRect)
        .Reference(&T::_camera)
        .Reference(&T::_cameraRoot)
        .Field(&T::_textureFactor)
        .Field(&T::_cameraSize)
        .Field(&T::_particleSystemPortraitTemplate)
        .Field(&T::_particleSystemLandscapeTemplate);
}

void PostcardParticleMakerNew::SetupRawImageAndReferenceRect(Engine::RawImage* rawImage,
                                                             Engine::RectTransform* reference) {
    _rawImage = rawImage;
    _referenceRect = reference;
    // Runs after both handles are stored and replaces the effect even if the same image and
    // rectangle are given again.
    MakeInstance();
}

void PostcardParticleMakerNew::MakeInstance() {
    if (UiElements::ParticleSystemScaleSetter* old = _instance.Get()) {
        Engine::Object::DestroyImmediate(old->gameObject());
    }
    // Cleared before the early returns below, so a build that fails leaves no effect instead of
    // the old handle.
    _instance = nullptr;
    Engine::GameObject* root = _cameraRoot.Get();
    if (!root) {
        return;
    }
    const Engine::TemplateReference& made = Utils::ScreenUtils::IsLandscape()
                                                ? _particleSystemLandscapeTemplate
                                                : _particleSystemPortraitTemplate;
    // An unset template gives no copy, and the maker then goes on without an effect.
    Engine::GameObject* copy = made.IsSet() ? made.Instantiate(root->transform(), {}) : nullptr;
    auto* setter = copy ? copy->GetComponent<UiElements::ParticleSystemScaleSetter>() : nullptr;
    // A copy without the setter on its root could not be tracked by `_instance` and so never
    // removed later; it is destroyed at once.
    if (!setter) {
        if (copy) {
            Engine::Object::DestroyImmediate(copy);
        }
        return;
    }
    _instance = setter;
    setter->Setup(_cameraSize);
}

bool PostcardParticleMakerNew::PrepareTexture() {
    Engine::RawImage* image = _rawImage.Get();
    Engine::RectTransform* reference = _referenceRect.Get();
    Engine::Camera* camera = _camera.Get();
    // Checked before anything is written, so a refusal here leaves the image and the camera
    // untouched.
    if (!image || !reference || !camera || _textureFactor <= 0) {
        return false;
    }
    const Engine::Rect area = reference->rect();
    image->rectTransform()->SetSizeDelta({area.width, area.height});
    // A reference of 375 by 667 units at a factor of 0.5 asks for 750 by 1334 pixels.
    const auto size = PostcardParticleTexture::For(area.width, area.height, _textureFactor);
    // A side the engine cannot hold is refused like one too small.
    if (!size || size->Width > Engine::RenderTexture::MaxSize ||
        size->Height > Engine::RenderTexture::MaxSize) {
        return false;
    }
    const Engine::RenderTexture* current = camera->targetTexture();
    // The texture of another size goes with its last holder.
    if (!current || current->width() != size->Width || current->height() != size->Height) {
        auto texture = Engine::RenderTexture::Create(size->Width, size->Height);
        // The camera and the image must get the same texture, or the image would go on showing the
        // earlier one.
        camera->SetTargetTexture(texture);
        image->SetTexture(texture->texture());
    }
    // Only the alpha is zeroed, at every render, so what the particles leave uncovered stays
    // transparent over the UI.
    Engine::Color background = camera->backgroundColor();
    background.a = 0;
    camera->SetBackgroundColor(background);
    return true;
}

void PostcardParticleMakerNew::StartRender() {
    // A rotation dropped the effect; the render sets it up again.
    if (!_instance.Get() && _rawImage.Get()) {
        MakeInstance();
    }
    // Success also proves that `_rawImage` and `_camera` are alive, which is why both are used
    // unchecked below.
    if (!PrepareTexture()) {
        return;
    }
    Engine::GameObject* root = _cameraRoot.Get();
    // Read before the root is activated: a render started while another is showing must not
    // restart its particles.
    const bool wasShown = root && root->activeSelf();
    SetActive(_rawImage->gameObject(), true);
    SetActive(root, true);
    // As a shown effect starts its systems over.
    if (UiElements::ParticleSystemScaleSetter* effect = _instance.Get(); effect && !wasShown) {
        effect->PlayParticles(true);
    }
    _camera->Render();
}

// May run before any set-up or after a refused start, so each handle is tested on its own.
void PostcardParticleMakerNew::StopRender() {
    if (Engine::RawImage* image = _rawImage.Get()) {
        SetActive(image->gameObject(), false);
    }
    SetActive(_cameraRoot.Get(), false);
}

// The one frame comes from the direct camera render inside StartRender; on return the image and
// the root are hidden again.
void PostcardParticleMakerNew::RenderOneFrame() {
    StartRender();
    StopRender();
}

void PostcardParticleMakerNew::RenderForSeconds(float seconds, bool isRealtime) {
    StartRender();
    // The earlier wait has to end first, or its StopRender would cut this render short: 5 seconds
    // started 4 seconds into another 5 would last only 1.
    StopAllCoroutines();
    StartCoroutine(StopAfter(this, seconds, isRealtime));
}

void PostcardParticleMakerNew::RenderForSecondsFromParticles(bool isRealtime) {
    // The effect is needed before StartRender would make it, because the length is read from its
    // systems.
    if (!_instance.Get() && _rawImage.Get()) {
        MakeInstance();
    }
    const UiElements::ParticleSystemScaleSetter* effect = _instance.Get();
    const auto systems = effect ? effect->ParticleSystems() : std::vector<Engine::ParticleSystem*>{};
    const Engine::ParticleSystem* first = systems.empty() ? nullptr : systems.front();
    // A piece born at the very end can still live its full time, so 1.2 seconds of duration and a
    // longest lifetime of 1.4 wait 2.6. Without a system the wait is 0.
    const float seconds = first ? first->main().duration + first->main().startLifetime.max : 0;
    RenderForSeconds(seconds, isRealtime);
}

// Nothing is built here. The next render finds the null handle and calls MakeInstance, which picks
// the template by the orientation at that moment.
void PostcardParticleMakerNew::OnOrientationChanged() {
    if (UiElements::ParticleSystemScaleSetter* old = _instance.Get()) {
        Engine::Object::DestroyImmediate(old->gameObject());
    }
    _instance = nullptr;
}

} // namespace Corvane::Tallyrun::Events::Postcard
