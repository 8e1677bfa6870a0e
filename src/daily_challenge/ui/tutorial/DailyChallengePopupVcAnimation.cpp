/*
 * Plays the tutorial popup's show and hide as tween sequences over the back's alpha and the
 * content's alpha and scale. Both share _sequence, so starting one kills what is still running.
 * Showing runs its logic at the start, once the popup is transparent; hiding runs it at the end,
 * after the visuals are put back to their shown state. A back or content that is not set is left
 * out, and the callbacks do not depend on it.
 */
#include "daily_challenge/ui/tutorial/DailyChallengePopupVcAnimation.h"

#include "daily_challenge/ui/DailyChallengeUtils.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::DailyChallenge {

void DailyChallengePopupVcAnimation::DescribeCopy(
    Engine::CopyDescription<DailyChallengePopupVcAnimation>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&DailyChallengePopupVcAnimation::_back)
        .Reference(&DailyChallengePopupVcAnimation::_content);
}

void DailyChallengePopupVcAnimation::PlayShow(std::function<void()> showLogic,
                                              std::function<void()> onComplete) {
    namespace T = Engine::Tweens;
    Engine::Image* back = _back.Get();
    Engine::CanvasGroup* content = _content.Get();
    // Read before the alpha is zeroed, as it is the value the fade ends at.
    const float backAlpha = back ? back->color().a : 1;
    if (back) {
        Engine::Color color = back->color();
        color.a = 0;
        back->SetColor(color);
    }
    if (content) {
        content->SetAlpha(0);
        content->transform()->SetLocalScale({StartScale, StartScale, 1});
    }
    if (showLogic)
        showLogic();
    DailyChallengeUtils::SafeKill(_sequence, false);
    Engine::Sequence sequence = T::NewSequence();
    // The tweens are inserted at time 0 and run side by side, so the back is done 0.1 s before the
    // content.
    if (back)
        sequence.Insert(0, T::Alpha(back, backAlpha, BackAnimationDuration).SetEase(Engine::Ease::InOutCirc));
    if (content) {
        sequence.Insert(0, T::Alpha(content, 1, ShowAnimationDuration).SetEase(Engine::Ease::OutBack));
        // OutBack overshoots its end before settling, so the scale goes briefly above 1.
        sequence.Insert(0,
                        T::LocalScale(content->transform(), Engine::Vector3{1, 1, 1}, ShowAnimationDuration)
                            .SetEase(Engine::Ease::OutBack));
    }
    // Linear for the whole, so the eases of the single tweens are not bent a second time.
    sequence.SetEase(Engine::Ease::Linear);
    sequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
    _sequence = sequence;
}

void DailyChallengePopupVcAnimation::PlayHide(std::function<void()> hideLogic,
                                              std::function<void()> onComplete) {
    namespace T = Engine::Tweens;
    Engine::Image* back = _back.Get();
    Engine::CanvasGroup* content = _content.Get();
    // Kept for the completion: PlayShow takes its target from the back's colour, which must not
    // stay at 0.
    const float backAlpha = back ? back->color().a : 1;
    DailyChallengeUtils::SafeKill(_sequence, false);
    Engine::Sequence sequence = T::NewSequence();
    if (back)
        sequence.Insert(0, T::Alpha(back, 0, HideAnimationDuration).SetEase(Engine::Ease::OutCubic));
    if (content) {
        sequence.Insert(0, T::Alpha(content, 0, HideAnimationDuration).SetEase(Engine::Ease::OutCubic));
        sequence.Insert(0, T::LocalScale(content->transform(), Engine::Vector3{StartScale, StartScale, 1},
                                         HideAnimationDuration)
                               .SetEase(Engine::Ease::OutCubic));
    }
    sequence.SetEase(Engine::Ease::Linear);
    sequence.OnComplete(
        [this, backAlpha, hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
            // The handles are asked again, since the objects may have gone while the tween ran.
            if (Engine::Image* image = _back.Get()) {
                Engine::Color color = image->color();
                color.a = backAlpha;
                image->SetColor(color);
            }
            if (Engine::CanvasGroup* group = _content.Get()) {
                group->SetAlpha(1);
                group->transform()->SetLocalScale({1, 1, 1});
            }
            if (hideLogic)
                hideLogic();
            if (onComplete)
                onComplete();
        });
    _sequence = sequence;
}

void DailyChallengePopupVcAnimation::OnDestroy() {
    // The completion of a hide uses this, so the sequence must not outlive it.
    DailyChallengeUtils::SafeKill(_sequence, false);
}

} // namespace Corvane::Tallyrun::DailyChallenge
