/*
 * Runs a picture's alpha through two tweens, a fade-in and then an endless pulse started by the
 * fade's completion; OnDisable stops both.
 */
#include "events/holiday/ui/effects/EventPreparationItemShine.h"

#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Events::Preparation {

void EventPreparationItemShine::DescribeCopy(Engine::CopyDescription<EventPreparationItemShine>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EventPreparationItemShine::_image)
        .Field(&EventPreparationItemShine::_pulsationDuration)
        .Field(&EventPreparationItemShine::_pulsationAlpha);
}

void EventPreparationItemShine::Kill() {
    _sowSequence.Kill();
    _loopSequence.Kill();
}

void EventPreparationItemShine::OnEnable() {
    Engine::Image* image = _image.Get();
    if (!image) {
        return;
    }
    Engine::Color c = image->color();
    c.a = 0;
    image->SetColor(c);
    // Both tweens must end before a new fade starts, or an old pulse would fight it over the same
    // alpha.
    Kill();
    _sowSequence = Engine::Tweens::Alpha(image, 1, ShowDuration);
    _sowSequence.SetLink(image).OnComplete([this, image] {
        // With the defaults alpha goes from 1 to 0.5 in 1 s and back in the next; Yoyo reverses
        // each loop, so there is no jump.
        _loopSequence = Engine::Tweens::Alpha(image, _pulsationAlpha, _pulsationDuration);
        _loopSequence.SetLoops(-1, Engine::LoopType::Yoyo).SetLink(image);
    });
}

void EventPreparationItemShine::OnDisable() {
    Kill();
}

} // namespace Corvane::Tallyrun::Events::Preparation
