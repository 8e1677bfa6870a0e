/*
 * Plays an endless loop of a hand pressing a cell. Enabling the component resets both images and
 * builds a fresh sequence, and disabling or destroying it kills that sequence. Images and
 * positions must be set before the component is enabled, or Play has nothing to animate.
 */
#include "events/postcard/ui/PostcardTutorialStep1.h"

#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "events/shared/ui/EventAnimationCurves.h"

#include <memory>

namespace Corvane::Tallyrun::Events::Postcard {

// The running sequence is left out on purpose of the list: a copy builds its own in Play when it
// is enabled.
void PostcardTutorialStep1::DescribeCopy(Engine::CopyDescription<PostcardTutorialStep1>& d) {
    using T = PostcardTutorialStep1;
    d.Base<Engine::Behaviour>()
        .Reference(&T::_hand)
        .Reference(&T::_cell)
        .Field(&T::_handPos0)
        .Field(&T::_handPos1)
        .Field(&T::_handPos2)
        .Field(&T::_handPos3)
        .Field(&T::_handScale)
        .Field(&T::_durationFadeOn)
        .Field(&T::_durationMove)
        .Field(&T::_durationScaleClick)
        .Field(&T::_durationCellFadeOn)
        .Field(&T::_durationFadeOff)
        .Field(&T::_fixHandOnArabic)
        .Field(&T::_ease)
        .Field(&T::_isArabic);
}

void PostcardTutorialStep1::Play() {
    namespace Tweens = Engine::Tweens;
    // Comes before the null check, so an old loop stops even when an image is gone, and two loops
    // never drive the same images.
    _sequence.Kill();
    Engine::Image* hand = _hand.Get();
    Engine::Image* cell = _cell.Get();
    if (!hand || !cell) {
        return;
    }
    Engine::Vector3 normal{1, 1, 1};
    Engine::Vector3 pressed = _handScale;
    // Both scales change sign together: 1 becomes -1 and 0.825 becomes -0.825. If only one did,
    // the press would flip the hand over.
    if (_fixHandOnArabic && _isArabic && _isArabic()) {
        normal.x = -normal.x;
        pressed.x = -pressed.x;
    }
    const Engine::Color white = Engine::Color::white();
    // White with zero alpha, so the fades change the opacity alone.
    const Engine::Color clear{1, 1, 1, 0};
    Engine::RectTransform* handRt = hand->rectTransform();
    handRt->SetLocalScale(normal);
    handRt->SetAnchoredPosition(_handPos0);
    hand->SetColor(clear);
    cell->SetColor(clear);

    const auto curve = std::make_shared<const Engine::EaseCurve>(
        Shared::EventAnimationCurves::CreateCurve(0.25f, 0.1f, 0.25f, 1));
    const auto eased = [&curve](Engine::Tween tween) {
        tween.SetEase(curve);
        return tween;
    };
    _sequence = Tweens::NewSequence();
    _sequence.Append(eased(Tweens::GraphicColor(hand, white, _durationFadeOn)));
    for (const Engine::Vector2 at : {_handPos1, _handPos2, _handPos3}) {
        _sequence.Append(eased(Tweens::AnchoredPosition(handRt, at, _durationMove)));
    }
    _sequence.Append(eased(Tweens::LocalScale(handRt, pressed, _durationScaleClick)));
    // Join runs beside the tween just appended. With the defaults the press and the lighting both
    // start at 0.3 + 3 × 0.5 = 1.8 s.
    _sequence.Join(eased(Tweens::GraphicColor(cell, white, _durationCellFadeOn)));
    _sequence.Append(eased(Tweens::LocalScale(handRt, normal, _durationScaleClick)));
    _sequence.Join(eased(Tweens::GraphicColor(cell, clear, _durationFadeOff)));
    _sequence.Append(eased(Tweens::GraphicColor(hand, clear, _durationFadeOff)));
    // -1 repeats without end, so the loop stops by a Kill or through its link to the game object.
    _sequence.SetLoops(-1);
    _sequence.SetLink(gameObject());
}

} // namespace Corvane::Tallyrun::Events::Postcard
