/*
 * Shows, hides and swaps banner objects through tween sequences, holding one sequence in _sequence
 * and one pending callback in _callback. Show, Hide and a ChangeView that has work to do first
 * bring a running sequence to its end, then store the new callback and either jump to the end
 * state or build a new sequence. The completion handlers of Show and Hide apply the same end state
 * as their immediate paths. Finish then clears the sequence and hands the callback back.
 */
#include "ui/elements/banners/DefaultBannerAnimation.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace Corvane::UiElements {

using namespace Corvane::Engine;

DefaultBannerAnimation::DefaultBannerAnimation(GameObject* banner, Engine::CanvasGroup* canvasGroup)
    : _banner(banner), _transform(banner ? banner->transform() : nullptr), _canvasGroup(canvasGroup) {
    if (!canvasGroup && banner)
        _canvasGroup = banner->GetComponentInChildren<Engine::CanvasGroup>(true);
}

DefaultBannerAnimation::~DefaultBannerAnimation() {
    if (_sequence && _sequence->IsActive()) {
        Sequence running = *_sequence;
        _sequence.reset();
        running.Kill(false);
    }
}

void DefaultBannerAnimation::StopSequence() {
    if (_sequence && _sequence->IsActive()) {
        // Completing the sequence runs its handler, which reaches Finish and empties _sequence
        // while the kill is still in progress. The local copy keeps a handle to work on meanwhile.
        Sequence running = *_sequence;
        running.Kill(true);
    }
    _sequence.reset();
}

void DefaultBannerAnimation::Finish() {
    _sequence.reset();
    if (_callback) {
        // The callback leaves the member before it runs, so it cannot run twice, and a callback
        // that starts another Show or Hide can store its own without this method wiping it
        // afterwards.
        auto callback = std::move(_callback);
        _callback = nullptr;
        callback();
    }
}

void DefaultBannerAnimation::ShowImmediately() {
    GameObject* banner = _banner.Get();
    if (banner)
        banner->SetActive(true);
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
    if (Transform* t = _transform.Get())
        t->SetLocalScale({1, 1, 1});
    Finish();
}

void DefaultBannerAnimation::HideImmediately() {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        // Undoes the input block that Hide sets for its fade, so the group does not carry it into
        // the next time the object is active.
        group->SetBlocksRaycasts(true);
        group->SetAlpha(0);
    }
    if (GameObject* banner = _banner.Get())
        banner->SetActive(false);
    Finish();
}

void DefaultBannerAnimation::Show(bool animated, std::function<void()> callback) {
    // Must come before _callback is replaced: ending the old sequence runs the old callback, which
    // would otherwise be overwritten and lost.
    StopSequence();
    _callback = std::move(callback);
    GameObject* banner = _banner.Get();
    Transform* t = _transform.Get();
    // Judged after StopSequence. A Hide cut short has just deactivated the banner, so this Show
    // animates; a Show cut short has left it active, so this one finishes at once.
    if (!banner || !t || banner->activeSelf() || !animated) {
        ShowImmediately();
        return;
    }
    banner->SetActive(true);
    const Vector3 scale = t->localScale();
    Sequence sequence = Tweens::NewSequence();
    // The start is an absolute 1.3, the end the scale read above: a banner at scale 1 goes from
    // 1.3 to 1 in 0.8 seconds.
    sequence.Append(Tweens::LocalScale(t, scale, AnimationShowBanner).From(Vector3{1.3f, 1.3f, 1.3f}));
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetBlocksRaycasts(false);
        sequence.Join(Tweens::Alpha(group, 1, AnimationShowBanner).From(0.0f));
    }
    sequence.SetEase(Ease::InOutQuad);
    sequence.SetIgnoreTimeScale().SetLink(banner).SetId(banner);
    sequence.OnComplete([this] { ShowImmediately(); });
    _sequence = sequence;
}

void DefaultBannerAnimation::Hide(bool animated, std::function<void()> callback) {
    StopSequence();
    _callback = std::move(callback);
    GameObject* banner = _banner.Get();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!banner || !banner->activeSelf() || !animated || !group) {
        HideImmediately();
        return;
    }
    group->SetBlocksRaycasts(false);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Alpha(group, 0, AnimationHideLoadingBanner).From(1.0f));
    sequence.SetEase(Ease::InOutQuad);
    sequence.SetIgnoreTimeScale().SetLink(group->gameObject()).SetId(group->gameObject());
    sequence.OnComplete([this] { HideImmediately(); });
    _sequence = sequence;
}

void DefaultBannerAnimation::DoFinalize() {
    StopSequence();
}

void DefaultBannerAnimation::ChangeView(GameObject* from, GameObject* to,
                                        std::function<void()> activateToObject,
                                        std::function<void()> callback) {
    // The swap is already done, so only the callback runs; activateToObject is not called and a
    // running sequence is left alone.
    if (to && to->activeSelf() && from && !from->activeSelf()) {
        if (callback)
            callback();
        return;
    }
    StopSequence();
    _callback = std::move(callback);
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) {
        if (from)
            from->SetActive(false);
        if (to)
            to->SetActive(true);
        if (activateToObject)
            activateToObject();
        Finish();
        return;
    }
    // The swap happens 0.8 seconds from now, when either object may be gone, so the step below
    // holds handles and looks them up again.
    Handle<GameObject> fromHandle = from, toHandle = to;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Alpha(group, 0, AnimationHideLoadingBanner).From(1.0f));
    sequence.AppendCallback([fromHandle, toHandle, activateToObject = std::move(activateToObject)] {
        if (GameObject* f = fromHandle.Get())
            f->SetActive(false);
        if (GameObject* t = toHandle.Get())
            t->SetActive(true);
        if (activateToObject)
            activateToObject();
    });
    // Needs no start value, as the first fade left the alpha at 0. The whole swap takes 0.8 + 0.8
    // = 1.6 seconds.
    sequence.Append(Tweens::Alpha(group, 1, AnimationShowBanner));
    sequence.SetIgnoreTimeScale().SetLink(group->gameObject());
    sequence.OnComplete([this] { Finish(); });
    _sequence = sequence;
}

} // namespace Corvane::UiElements
