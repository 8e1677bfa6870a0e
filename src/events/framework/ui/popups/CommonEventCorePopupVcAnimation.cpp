/*
 * Plays a popup's show and hide, each as one tween sequence over the backdrop's alpha and the
 * body's alpha and scale. A show runs the popup's own logic before its tweens, a hide runs it
 * after them. _sequence holds the latest sequence so that OnDestroy can kill it. The backdrop or
 * the body may be missing, in which case its tweens are left out.
 */
#include "events/framework/ui/popups/CommonEventCorePopupVcAnimation.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/KitButtonAnimations.h"

namespace Corvane::Tallyrun::Events::Core {

using namespace Corvane::Engine;

using UiElements::KitButtonAnimations::SetAlpha;

void CommonEventCorePopupVcAnimation::DescribeCopy(CopyDescription<CommonEventCorePopupVcAnimation>& d) {
    d.Base<Behaviour>()
        .Reference(&CommonEventCorePopupVcAnimation::_back)
        .Reference(&CommonEventCorePopupVcAnimation::_content);
}

void CommonEventCorePopupVcAnimation::PlayShow(std::function<void()> showLogic,
                                               std::function<void()> onComplete) {
    Image* back = _back.Get();
    CanvasGroup* content = _content.Get();
    // Read before the alpha is zeroed, as it is the fade's target: a backdrop at 0.6 drops to 0
    // and returns to 0.6, not to 1.
    const float authored = back ? back->color().a : 1;
    if (back)
        SetAlpha(back, 0);
    if (content) {
        content->SetAlpha(0);
        content->transform()->SetLocalScale({StartScale, StartScale, 1});
    }
    if (showLogic)
        showLogic();
    // Joined tweens run side by side, so the sequence lasts as long as its longest one: 0.4 s with
    // a body, 0.3 s with only a backdrop.
    Sequence sequence = Tweens::NewSequence();
    if (back)
        sequence.Join(Tweens::Alpha(back, authored, BackAnimationDuration).SetEase(Ease::InOutCirc));
    if (content) {
        sequence.Join(Tweens::Alpha(content, 1, ShowAnimationDuration).SetEase(Ease::OutBack));
        // Out-back overshoots its target, so the body grows slightly past full size before
        // settling at 1.
        sequence.Join(Tweens::LocalScale(content->transform(), Vector3{1, 1, 1}, ShowAnimationDuration)
                          .SetEase(Ease::OutBack));
    }
    // The tweens carry their own eases; a linear sequence leaves those curves unchanged.
    sequence.SetEase(Ease::Linear).SetLink(gameObject());
    sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared before the callback: if onComplete starts another show or hide, clearing
        // afterwards would wipe the handle of the new sequence.
        _sequence = {};
        if (onComplete)
            onComplete();
    });
    _sequence = sequence;
}

void CommonEventCorePopupVcAnimation::PlayHide(std::function<void()> hideLogic,
                                               std::function<void()> onComplete) {
    Image* back = _back.Get();
    CanvasGroup* content = _content.Get();
    // Captured by value below, because the backdrop's alpha is 0 by the time the sequence
    // completes.
    const float authored = back ? back->color().a : 1;
    Sequence sequence = Tweens::NewSequence();
    if (back)
        sequence.Join(Tweens::Alpha(back, 0, HideAnimationDuration).SetEase(Ease::OutCubic));
    if (content) {
        sequence.Join(Tweens::Alpha(content, 0, HideAnimationDuration).SetEase(Ease::OutCubic));
        sequence.Join(Tweens::LocalScale(content->transform(), Vector3{StartScale, StartScale, 1},
                                         HideAnimationDuration)
                          .SetEase(Ease::OutCubic));
    }
    sequence.SetEase(Ease::Linear).SetLink(gameObject());
    // The popup is put back to its authored look before it is made invisible,
    // ready for its next show.
    sequence.OnComplete(
        [this, authored, hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
            _sequence = {};
            // The handles are resolved again rather than reusing the pointers from above, since
            // either object may have gone during the 0.2 s.
            if (Image* b = _back.Get())
                SetAlpha(b, authored);
            if (CanvasGroup* c = _content.Get()) {
                c->SetAlpha(1);
                c->transform()->SetLocalScale({1, 1, 1});
            }
            if (hideLogic)
                hideLogic();
            if (onComplete)
                onComplete();
        });
    _sequence = sequence;
}

} // namespace Corvane::Tallyrun::Events::Core
