/*
 * Runs a loading overlay with two independent tweens, one for the backdrop's colour and one for
 * the spinner's rotation. Show and Hide share the fade tween and each kills it first, so the
 * latest call wins.
 */
#include "menus/windows/StoreLoader.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Menus {

void StoreLoader::DescribeCopy(Engine::CopyDescription<StoreLoader>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&StoreLoader::_loader)
        .Reference(&StoreLoader::_back)
        .Field(&StoreLoader::_backColor)
        .Field(&StoreLoader::_fadeDuration)
        .Field(&StoreLoader::rotateDuration);
}

void StoreLoader::Setup(Engine::RectTransform* loader, Engine::Image* back, Engine::Color backColor,
                        float fadeDuration, float rotateSeconds) {
    _loader = Engine::Handle<Engine::RectTransform>(loader);
    _back = Engine::Handle<Engine::Image>(back);
    _backColor = backColor;
    _fadeDuration = fadeDuration;
    rotateDuration = rotateSeconds;
}

// Still true while Hide is fading out, because the object is switched off only when that fade
// completes.
bool StoreLoader::IsActive() const {
    return gameObject()->activeSelf();
}

void StoreLoader::Show() {
    gameObject()->SetActive(true);
    _fadeTween.Kill();
    if (Engine::Image* back = _back.Get()) {
        back->SetColor({_backColor.r, _backColor.g, _backColor.b, 0});
        _fadeTween = Engine::Tweens::GraphicColor(back, _backColor, _fadeDuration);
        _fadeTween.OnComplete([this] {
            if (Engine::Image* image = _back.Get()) {
                image->SetColor(_backColor);
            }
        });
    }
    _rotateTween.Kill();
    if (Engine::RectTransform* spinner = _loader.Get()) {
        _rotateTween =
            Engine::Tweens::LocalRotationZ(spinner, -360, rotateDuration, Engine::RotateMode::MultiTurn);
        // Relative, linear and looped without end, each loop adding another -360 degrees, so the
        // spinner turns at a steady speed.
        _rotateTween.SetRelative().SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Incremental);
    }
}

void StoreLoader::Hide() {
    _fadeTween.Kill();
    Engine::Image* back = _back.Get();
    // With no backdrop there is nothing to fade, so the object goes off at once.
    if (!back) {
        gameObject()->SetActive(false);
        return;
    }
    // The fade-out starts from the full colour even if Show's fade was only partly done. With a
    // duration of 0.2 it takes 0.1.
    back->SetColor(_backColor);
    const Engine::Color clear{_backColor.r, _backColor.g, _backColor.b, 0};
    _fadeTween = Engine::Tweens::GraphicColor(back, clear, _fadeDuration / 2);
    _fadeTween.OnComplete([this, clear] {
        if (Engine::Image* image = _back.Get()) {
            image->SetColor(clear);
        }
        gameObject()->SetActive(false);
    });
}

void StoreLoader::OnDisable() {
    // The rotation never ends by itself, so it is stopped here.
    _rotateTween.Kill();
}

void StoreLoader::OnDestroy() {
    _rotateTween.Kill();
    // The fade's completion callback captures this, so it must not outlive the component.
    _fadeTween.Kill();
}

} // namespace Corvane::Tallyrun::Menus
