/*
 * Fades a graphic by tweening the alpha of a material that belongs to this component alone. A
 * restart secures that material, sets it opaque, kills the earlier tween and starts a delayed new
 * one; pause, resume and stop act on the tween kept in _fadeTween, which is empty once the fade
 * has completed or been stopped.
 */
#include "ui/elements/effects/RendererMaterialFader.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Material.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/UiTweenUtils.h"

namespace Corvane::UiElements {

using namespace Corvane::Engine;

void RendererMaterialFader::DescribeCopy(CopyDescription<RendererMaterialFader>& d) {
    // The material and the tween are not listed, so a copy makes its own material at its first
    // restart.
    d.Base<Behaviour>()
        .Reference(&RendererMaterialFader::_renderer)
        .Field(&RendererMaterialFader::_waitBeforeFadeTime)
        .Field(&RendererMaterialFader::_fadeTime);
}

void RendererMaterialFader::RestartFadeAnimation() {
    Graphic* renderer = _renderer.Get();
    if (!renderer) {
        renderer = GetComponent<Graphic>();
        _renderer = renderer;
    }
    if (!renderer)
        return;
    // A copied graphic shares its original's material: the fade works on a
    // copy of its own, made once.
    if (!_material || renderer->material() != _material) {
        _material = renderer->material() ? Material::Create(*renderer->material()) : Material::Create();
        renderer->SetMaterial(_material);
    }
    Color c = _material->color();
    c.a = 1;
    _material->SetColor(c);
    renderer->SetVerticesDirty();
    StopFadeAnimation();
    Handle<Graphic> target = renderer;
    // The tween shares ownership of the material and holds the graphic by handle, so a step stays
    // valid if the graphic goes first.
    std::shared_ptr<Material> material = _material;
    Tween fade = Tweens::Value(1, 0, _fadeTime, [target, material, c](float alpha) {
        Color faded = c;
        faded.a = alpha;
        material->SetColor(faded);
        if (Graphic* g = target.Get())
            g->SetVerticesDirty();
    });
    fade.SetDelay(_waitBeforeFadeTime).SetLink(gameObject());
    fade.OnComplete([this] { _fadeTween.reset(); });
    _fadeTween = fade;
}

void RendererMaterialFader::PauseFadeAnimation() {
    if (_fadeTween && _fadeTween->IsPlaying())
        _fadeTween->Pause();
}

void RendererMaterialFader::UnPauseFadeAnimation() {
    if (_fadeTween)
        _fadeTween->Play();
}

void RendererMaterialFader::StopFadeAnimation() {
    UiTweenUtils::SafeKill(_fadeTween);
    // The alpha stays where the fade left it until the next restart sets it back to 1.
    _fadeTween.reset();
}

} // namespace Corvane::UiElements
