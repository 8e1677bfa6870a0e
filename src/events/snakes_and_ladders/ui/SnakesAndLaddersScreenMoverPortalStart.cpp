/*
 * Plays a looping slide and fade on three arrows with a single tween sequence.
 * StartAnimationArrows stops the old loop, puts the arrows at their starting alphas and inserts
 * the moves and fades by absolute time, so the settings' delays count from the loop's start. The
 * sequence is held in _sequenceArrows, which the next start or OnDestroy kills.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenMoverPortalStart.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersScreenMoverPortalStart::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersScreenMoverPortalStart>& d) {
    using Start = SnakesAndLaddersScreenMoverPortalStart;
    d.Base<Engine::Behaviour>()
        .Reference(&Start::_arrow1)
        .Reference(&Start::_arrow2)
        .Reference(&Start::_arrow3);
}

void SnakesAndLaddersScreenMoverPortalStart::StartAnimationArrows(const ArrowSettings& settings) {
    using namespace Engine;
    _sequenceArrows.Kill();
    Graphic* arrows[] = {_arrow1.Get(), _arrow2.Get(), _arrow3.Get()};
    // One missing arrow stops the whole animation, and the earlier loop has already been killed by
    // then.
    if (!arrows[0] || !arrows[1] || !arrows[2]) {
        return;
    }
    // Each arrow ends at the alpha where the next begins, and the last at the first's 0: with the
    // defaults 0 to 0.6, 0.6 to 0.9, 0.9 to 0. If the arrows stand MoveDistance apart, the restart
    // therefore shows no jump.
    const float alphas[] = {0, settings.AlphaMid, settings.AlphaMax};
    const Color colour = arrows[0]->color();
    _sequenceArrows = Tweens::NewSequence();
    for (int i = 0; i < 3; ++i) {
        arrows[i]->SetColor({colour.r, colour.g, colour.b, alphas[i]});
        RectTransform* rt = arrows[i]->rectTransform();
        _sequenceArrows.Insert(0,
                               Tweens::AnchoredPositionY(rt, rt->anchoredPosition().y - settings.MoveDistance,
                                                         settings.MoveDuration)
                                   .SetEase(Ease::Linear));
    }
    _sequenceArrows.Insert(
        settings.FadeDelay1,
        Tweens::Alpha(arrows[0], settings.AlphaMid, settings.FadeDuration1).SetEase(Ease::Linear));
    _sequenceArrows.Insert(
        settings.FadeDelay2,
        Tweens::Alpha(arrows[1], settings.AlphaMax, settings.FadeDuration2).SetEase(Ease::Linear));
    _sequenceArrows.Insert(settings.FadeDelay3,
                           Tweens::Alpha(arrows[2], 0, settings.FadeDuration3).SetEase(Ease::Linear));
    _sequenceArrows.SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart).SetLink(gameObject());
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
