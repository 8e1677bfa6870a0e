/*
 * Fades a window's blackout image and runs the window show and hide animations built on those
 * fades. AvatarsWindowBlackout supplies the switches and the two fade tweens, and
 * AvatarsScreenAnimation plays one of them at a time through its single tween slot. Showing runs
 * the window logic first and then clears the cover; hiding covers first and runs the window logic
 * once the cover is complete. An unset handle turns a switch into a no-op, and both animations
 * still call their completion.
 */
#include "avatars/ui/AvatarsWindowBlackout.h"

#include "engine/tween/Tweens.h"

#include <utility>

namespace Corvane::Avatars {

void AvatarsWindowBlackout::DescribeCopy(Engine::CopyDescription<AvatarsWindowBlackout>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&AvatarsWindowBlackout::_content)
        .Reference(&AvatarsWindowBlackout::_blackout);
}

void AvatarsWindowBlackout::ShowBlackout() {
    if (Engine::Image* image = _blackout.Get()) {
        image->gameObject()->SetActive(true);
    }
}

void AvatarsWindowBlackout::HideBlackout() {
    if (Engine::Image* image = _blackout.Get()) {
        image->gameObject()->SetActive(false);
    }
}

void AvatarsWindowBlackout::ShowContent() {
    if (Engine::GameObject* content = _content.Get()) {
        content->SetActive(true);
    }
}

void AvatarsWindowBlackout::HideContent() {
    if (Engine::GameObject* content = _content.Get()) {
        content->SetActive(false);
    }
}

void AvatarsWindowBlackout::SetBlackoutColor(Engine::Color color) {
    if (Engine::Image* image = _blackout.Get()) {
        image->SetColor(color);
    }
}

// Replaces only the alpha, so the colour given to SetBlackoutColor survives the fades.
void AvatarsWindowBlackout::SetAlpha(float alpha) {
    if (Engine::Image* image = _blackout.Get()) {
        Engine::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
    }
}

Engine::Tween AvatarsWindowBlackout::GetShowBlackoutTween(float duration) {
    Engine::Image* image = _blackout.Get();
    if (image == nullptr) {
        // With no image, an empty call delayed by the same duration stands in, so a sequence built
        // on this tween keeps its timing.
        return Engine::Tweens::DelayedCall(
            duration, [] {}, false);
    }
    // Takes effect when the tween is requested, not when it starts playing.
    ShowBlackout();
    SetAlpha(0);
    Engine::Tween tween = Engine::Tweens::Alpha(image, 1, duration);
    tween.OnComplete([this] { SetAlpha(1); });
    return tween;
}

// Does not enable the image or set a starting alpha, so the caller shows the blackout beforehand.
Engine::Tween AvatarsWindowBlackout::GetHideBlackoutTween(float duration) {
    Engine::Image* image = _blackout.Get();
    if (image == nullptr) {
        return Engine::Tweens::DelayedCall(
            duration, [] {}, false);
    }
    Engine::Tween tween = Engine::Tweens::Alpha(image, 0, duration);
    tween.OnComplete([this] {
        SetAlpha(0);
        HideBlackout();
    });
    return tween;
}

void AvatarsScreenAnimation::DescribeCopy(Engine::CopyDescription<AvatarsScreenAnimation>& d) {
    d.Base<Engine::Behaviour>().Reference(&AvatarsScreenAnimation::_blackout);
}

void AvatarsScreenAnimation::PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) {
    // The window logic comes before the blackout is looked up, so it runs even when there is no
    // blackout.
    if (showLogic) {
        showLogic();
    }
    AvatarsWindowBlackout* blackout = _blackout.Get();
    if (blackout == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    blackout->ShowBlackout();
    _tween.Kill(true);
    // The blackout ends transparent and stays enabled.
    _tween = blackout->GetHideBlackoutTween(Duration);
    _tween.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
    _tween.SetLink(gameObject());
}

void AvatarsScreenAnimation::PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) {
    _tween.Kill(true);
    // Shared by both paths: called at once without a blackout, or at the end of the fade, so the
    // window goes only when covered.
    const auto finish = [hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
        if (hideLogic) {
            hideLogic();
        }
        if (onComplete) {
            onComplete();
        }
    };
    AvatarsWindowBlackout* blackout = _blackout.Get();
    if (blackout == nullptr) {
        finish();
        return;
    }
    _tween = blackout->GetShowBlackoutTween(Duration);
    _tween.OnComplete(finish);
    _tween.SetLink(gameObject());
}

void AvatarsScreenAnimation::OnDestroy() {
    _tween.Kill();
}

} // namespace Corvane::Avatars
