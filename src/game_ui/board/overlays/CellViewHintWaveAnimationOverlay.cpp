/*
 * Plays a hint pulse over a cell: the image grows from nothing, settles at scale 1 with small
 * corners and fades out, while the number image, if given, turns black. AnimateSelect builds the
 * whole pulse as one sequence in _seq, and KillAnimations ends it early.
 */
#include "game_ui/board/overlays/CellViewHintWaveAnimationOverlay.h"

#include "engine/tween/Tweens.h"
#include "game_ui/board/cells/DesignCurves.h"
#include "ui/helpers/Curves.h"
#include "ui/helpers/ImageUtils.h"

namespace Corvane::Tallyrun::GameUi {

void CellViewHintWaveAnimationOverlay::DescribeCopy(
    Engine::CopyDescription<CellViewHintWaveAnimationOverlay>& d) {
    d.Base<Engine::Behaviour>().Reference(&CellViewHintWaveAnimationOverlay::_image);
}

Engine::RectTransform* CellViewHintWaveAnimationOverlay::RectTransform() {
    if (!_rect) {
        _rect = rectTransform();
    }
    return _rect;
}

void CellViewHintWaveAnimationOverlay::AnimateSelect(Engine::Image* numberImage,
                                                     std::function<void()> colorAction,
                                                     std::function<void()> onComplete) {
    static const auto scaleInCurve = DesignCurves::Make(0.42f, 0, 0.58f, 1.6f);
    // An earlier pulse must stop before the start values are set, or two sequences would drive the
    // same image.
    KillAnimations(false);
    Engine::RectTransform* rect = RectTransform();
    // Half the height rounds the ends fully: a height of 80 gives a radius of 40, which the second
    // phase brings down to 4.
    UI::ImageUtils::SetRadius(*_image, rect->rect().height / 2);
    rect->SetLocalScale({0, 0, 1});
    _image->SetColor(_ScaleInColorFrom);
    namespace T = Engine::Tweens;
    _seq = T::NewSequence();
    _seq.SetLink(gameObject());
    _seq.Insert(0, T::LocalScale(rect, _ScaleSelect, _ScaleSelectTime).SetEase(scaleInCurve));
    _seq.Insert(0, T::GraphicColor(_image, _ScaleInColorTo, _ScaleSelectTime).SetEase(UI::Curves::Default()));
    _seq.Insert(_ScaleSelectTime, T::LocalScale(rect, 1, _ScaleSelectTime).SetEase(scaleInCurve));
    _seq.Insert(_ScaleSelectTime,
                UI::ImageUtils::DORadius(*_image, 4, _ScaleSelectTime).SetEase(UI::Curves::EaseBoth()));
    // The phases are chained by start time: with a _ScaleSelectTime of 0.2, growth runs from 0 to
    // 0.2, settling from 0.2 to 0.4, and the fade and colorAction start at 0.4.
    _seq.Insert(2 * _ScaleSelectTime, T::Alpha(_image, 0, _AlphaTime).SetEase(UI::Curves::EaseOut()));
    if (numberImage) {
        _seq.Insert(_TextTransitionInDelay,
                    T::GraphicColor(numberImage, Engine::Color::black(), _TextTransitionOutTime)
                        .SetEase(UI::Curves::Default()));
    }
    _seq.InsertCallback(2 * _ScaleSelectTime, [colorAction = std::move(colorAction)] {
        if (colorAction) {
            colorAction();
        }
    });
    _seq.OnComplete([this, onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
        _seq = {};
    });
}

void CellViewHintWaveAnimationOverlay::KillAnimations(bool complete) {
    Engine::Sequence seq = _seq;
    // _seq is emptied before the kill, so a callback that the kill may run does not find the dying
    // sequence there.
    _seq = {};
    seq.Kill(complete);
}

} // namespace Corvane::Tallyrun::GameUi
