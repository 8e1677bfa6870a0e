/*
 * Hides the screen's layout work behind an opaque cover, then fades the cover out and reports
 * completion. The show logic runs synchronously inside PlayShow, before the fade is built.
 */
#include "events/holiday/ui/screen/EventPreparationScreenAppearAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Events::Preparation {

using namespace Corvane::Engine;

void EventPreparationScreenAppearAnimation::DescribeCopy(
    CopyDescription<EventPreparationScreenAppearAnimation>& d) {
    d.Base<Behaviour>().Reference(&EventPreparationScreenAppearAnimation::_animationImage);
}

void EventPreparationScreenAppearAnimation::PlayShow(std::function<void()> showLogic,
                                                     std::function<void()> onComplete) {
    _animation.Kill(false);
    Image* image = _animationImage.Get();
    if (image) {
        image->gameObject()->SetActive(true);
        // An earlier fade left the alpha at 0, so it is set back to 1.
        Color c = image->color();
        c.a = 1;
        image->SetColor(c);
    }
    if (showLogic) {
        showLogic();
    }
    if (image) {
        // Over what the show added (the screen's bottom content).
        image->transform()->SetAsLastSibling();
    }
    Sequence sequence = Tweens::NewSequence();
    if (image) {
        sequence.Append(Tweens::Alpha(image, 0, Duration).SetEase(Ease::InOutQuad));
    } else {
        // Without a cover the completion still comes after the same 0.3 s.
        sequence.AppendInterval(Duration);
    }
    sequence.SetLink(gameObject());
    sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared before `onComplete`: a new PlayShow started from there stores its own sequence,
        // which must not be wiped afterwards.
        _animation = {};
        if (Image* cover = _animationImage.Get()) {
            cover->gameObject()->SetActive(false);
        }
        if (onComplete) {
            onComplete();
        }
    });
    _animation = sequence;
}

} // namespace Corvane::Tallyrun::Events::Preparation
