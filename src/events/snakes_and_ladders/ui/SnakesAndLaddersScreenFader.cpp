/*
 * Fades a covering graphic out or in with a single tween. LaunchHide and LaunchShow each kill the
 * running fade, set the starting opacity and activate the object, then leave the tween and its
 * ending to Fade. The `onDone` of a killed fade is not called.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenFader.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/tween/Tweens.h"
#include "events/snakes_and_ladders/ui/AnimationCurveExt.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

constexpr float FadeDuration = 0.1f;

} // namespace

void SnakesAndLaddersScreenFader::DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenFader>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SnakesAndLaddersScreenFader::_fadeObj)
        .Reference(&SnakesAndLaddersScreenFader::_fadeGraphic);
}

void SnakesAndLaddersScreenFader::SetAlpha(float alpha) {
    if (Engine::Graphic* graphic = _fadeGraphic.Get()) {
        Engine::Color color = graphic->color();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

// Leaves a running fade alone; LaunchHide kills it before calling this. Without the fader the
// alpha stays as it was.
void SnakesAndLaddersScreenFader::PrepareToHide(bool useFader) {
    if (useFader) {
        SetAlpha(1);
    }
    if (Engine::GameObject* fade = _fadeObj.Get()) {
        fade->SetActive(useFader);
    }
}

void SnakesAndLaddersScreenFader::Fade(float to, bool hideAtEnd, std::function<void()> onDone) {
    Engine::Graphic* graphic = _fadeGraphic.Get();
    // With nothing to fade, `onDone` still runs, at once, so a caller waiting on it goes on.
    if (!graphic) {
        if (onDone) {
            onDone();
        }
        return;
    }
    _tween = Engine::Tweens::Alpha(graphic, to, FadeDuration).SetEase(AnimationCurveExt::Default());
    _tween.OnComplete([this, hideAtEnd, onDone = std::move(onDone)] {
        // Cleared before `onDone`, which may launch the next fade and store it in `_tween`.
        _tween = {};
        if (hideAtEnd) {
            if (Engine::GameObject* fade = _fadeObj.Get()) {
                fade->SetActive(false);
            }
        }
        if (onDone) {
            onDone();
        }
    });
    _tween.SetLink(gameObject());
}

void SnakesAndLaddersScreenFader::LaunchHide(std::function<void()> onDone) {
    _tween.Kill();
    PrepareToHide(true);
    Fade(0, true, std::move(onDone));
}

void SnakesAndLaddersScreenFader::LaunchShow(std::function<void()> onDone) {
    _tween.Kill();
    // Transparent before it is activated, otherwise the graphic could appear with the alpha the
    // last fade left.
    SetAlpha(0);
    if (Engine::GameObject* fade = _fadeObj.Get()) {
        fade->SetActive(true);
    }
    Fade(1, false, std::move(onDone));
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
