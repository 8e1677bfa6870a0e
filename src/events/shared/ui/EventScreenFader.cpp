/*
 * Covers or uncovers a screen by running the alpha of one graphic between 0 and 1. Both launches
 * first kill the running fade, then set the starting alpha and activate the cover, and last start
 * the new fade through Fade, which keeps it in `_running` for the next launch or OnDestroy to
 * kill.
 */
#include "events/shared/ui/EventScreenFader.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/tween/Tweens.h"
#include "events/shared/ui/EventAnimationCurves.h"

#include <memory>

namespace Corvane::Tallyrun::Events::Shared {

void EventScreenFader::DescribeCopy(Engine::CopyDescription<EventScreenFader>& d) {
    using T = EventScreenFader;
    d.Base<Engine::Behaviour>()
        .Reference(&T::_fade)
        .Reference(&T::_graphic)
        .Field(&T::_hideFadeDuration)
        .Field(&T::_hideFadeEase)
        .Field(&T::_showFadeDuration)
        .Field(&T::_showFadeEase);
}

// Without the fader the colour is left alone and only the cover is switched off.
void EventScreenFader::PrepareToHide(bool useFader) {
    if (Engine::Graphic* graphic = _graphic.Get(); graphic && useFader) {
        Engine::Color colour = graphic->color();
        colour.a = 1;
        graphic->SetColor(colour);
    }
    if (Engine::GameObject* fade = _fade.Get()) {
        fade->SetActive(useFader);
    }
}

void EventScreenFader::Fade(float to, float duration, const std::array<float, 4>& ease,
                            std::function<void()> onDone) {
    Engine::Graphic* graphic = _graphic.Get();
    // With no graphic there is nothing to fade, so `onDone` runs at once, before the launch
    // returns, and a caller waiting for it still goes on.
    if (!graphic) {
        if (onDone) {
            onDone();
        }
        return;
    }
    const auto curve = std::make_shared<const Engine::EaseCurve>(
        EventAnimationCurves::CreateCurve(ease[0], ease[1], ease[2], ease[3]));
    _running = Engine::Tweens::Alpha(graphic, to, duration);
    _running.SetEase(curve).SetLink(gameObject()).OnComplete(std::move(onDone));
}

void EventScreenFader::LaunchHide(std::function<void()> onDone) {
    // Killed before the alpha is set, so the old fade can't write over the new start; its `onDone`
    // is dropped with it.
    _running.Kill();
    PrepareToHide(true);
    // The callback holds its own handle instead of `this`, and looks the cover up again when the
    // fade ends.
    const Engine::Handle<Engine::GameObject> fade = _fade;
    Fade(0, _hideFadeDuration, _hideFadeEase, [fade, onDone = std::move(onDone)] {
        if (Engine::GameObject* cover = fade.Get()) {
            cover->SetActive(false);
        }
        if (onDone) {
            onDone();
        }
    });
}

void EventScreenFader::LaunchShow(std::function<void()> onDone) {
    _running.Kill();
    // Cleared before the cover is activated, so it doesn't appear with the alpha left by an
    // earlier fade or by PrepareToHide.
    if (Engine::Graphic* graphic = _graphic.Get()) {
        Engine::Color colour = graphic->color();
        colour.a = 0;
        graphic->SetColor(colour);
    }
    if (Engine::GameObject* fade = _fade.Get()) {
        fade->SetActive(true);
    }
    Fade(1, _showFadeDuration, _showFadeEase, std::move(onDone));
}

} // namespace Corvane::Tallyrun::Events::Shared
