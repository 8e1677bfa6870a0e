/*
 * Animates one image for a cell being selected or unselected, along with the digit's image when
 * one is given. Both animations go through NewSequence, which stops the earlier run and wires up
 * the callback; they then set their own start state and insert their tweens. AnimateSelect ends at
 * scale 1, radius 0 and the pale colour, which is exactly where AnimateUnselect begins, so the
 * second can follow the first without a jump.
 */
#include "game_ui/board/overlays/CellViewSelectAnimationOverlay.h"

#include "engine/tween/Tweens.h"
#include "game_ui/board/cells/DesignCurves.h"
#include "ui/helpers/Curves.h"
#include "ui/helpers/ImageUtils.h"

namespace Corvane::Tallyrun::GameUi {

void CellViewSelectAnimationOverlay::DescribeCopy(
    Engine::CopyDescription<CellViewSelectAnimationOverlay>& d) {
    d.Base<Engine::Behaviour>().Reference(&CellViewSelectAnimationOverlay::_image);
}

namespace {
// These three curves are each built on first use and then shared between overlays.
const std::shared_ptr<const Engine::EaseCurve>& ScaleInCurve() {
    static const auto curve = DesignCurves::Make(0.42f, 0, 0.58f, 1.6f);
    return curve;
}
const std::shared_ptr<const Engine::EaseCurve>& ScaleOutCurve() {
    static const auto curve = DesignCurves::Make(0.2f, 1.8f, 0.5f, 1.5f);
    return curve;
}
const std::shared_ptr<const Engine::EaseCurve>& ScaleUnselectCurve() {
    static const auto curve = DesignCurves::Make(0.2f, 1.5f, 0.5f, 2);
    return curve;
}
} // namespace

Engine::RectTransform* CellViewSelectAnimationOverlay::RectTransform() {
    if (!_rect) {
        _rect = rectTransform();
    }
    return _rect;
}

// The former run is stopped without its `onComplete`. The returned value and _seq must stand for
// the same sequence: callers add tweens through the one and KillAnimations stops it through the
// other.
Engine::Sequence CellViewSelectAnimationOverlay::NewSequence(std::function<void()> onComplete) {
    KillAnimations(false);
    _seq = Engine::Tweens::NewSequence();
    _seq.SetLink(gameObject());
    _seq.OnComplete([this, onComplete = std::move(onComplete)] {
        _seq = {};
        if (onComplete) {
            onComplete();
        }
    });
    return _seq;
}

void CellViewSelectAnimationOverlay::AnimateSelect(Engine::Image* numberImage, Engine::Color textTargetColor,
                                                   Engine::Color textTransitionColor,
                                                   std::function<void()> onComplete) {
    Engine::Sequence seq = NewSequence(std::move(onComplete));
    Engine::RectTransform* rect = RectTransform();
    // Half the height turns a square image into a circle, for example radius 30 at height 60; the
    // second phase takes the radius down to 0.
    UI::ImageUtils::SetRadius(*_image, rect->rect().height / 2);
    rect->SetLocalScale({0, 0, 1});
    _image->SetColor(_ScaleInColorFrom);
    namespace T = Engine::Tweens;
    // Two phases of 0.2 s: up to scale 1.25 while turning blue, then back to 1 and the pale
    // colour.
    seq.Insert(0, T::LocalScale(rect, _ScaleSelect, _ScaleSelectTime).SetEase(ScaleInCurve()));
    seq.Insert(0, T::GraphicColor(_image, _ScaleInColorTo, _ScaleSelectTime).SetEase(UI::Curves::Default()));
    seq.Insert(_ScaleSelectTime, T::LocalScale(rect, 1, _ScaleSelectTime).SetEase(ScaleOutCurve()));
    seq.Insert(_ScaleSelectTime,
               T::GraphicColor(_image, _ScaleOutColorTo, _ScaleSelectTime).SetEase(UI::Curves::EaseBoth()));
    seq.Insert(_ScaleSelectTime,
               UI::ImageUtils::DORadius(*_image, 0, _ScaleSelectTime).SetEase(UI::Curves::EaseBoth()));
    if (numberImage) {
        seq.Insert(_TextTransitionInDelay,
                   T::GraphicColor(numberImage, textTransitionColor, _TextTransitionInTime)
                       .SetEase(UI::Curves::Default()));
        // Starts at 0.02 + 0.18 + 0.05 = 0.25 s and ends at 0.35 s, within the 0.4 s of the
        // image's own tweens, so the digit does not put off `onComplete`.
        seq.Insert(_TextTransitionInDelay + _TextTransitionInTime + _TextTransitionOutDelay,
                   T::GraphicColor(numberImage, textTargetColor, _TextTransitionOutTime)
                       .SetEase(UI::Curves::Default()));
    }
}

void CellViewSelectAnimationOverlay::AnimateUnselect(std::function<void()> onComplete) {
    Engine::Sequence seq = NewSequence(std::move(onComplete));
    Engine::RectTransform* rect = RectTransform();
    UI::ImageUtils::SetRadius(*_image, 0);
    rect->SetLocalScale({1, 1, 1});
    _image->SetColor(_ScaleOutColorTo);
    namespace T = Engine::Tweens;
    seq.Insert(0, T::LocalScale(rect, _ScaleUnselect, _ScaleUnselectTime).SetEase(ScaleUnselectCurve()));
    seq.Insert(0, T::Alpha(_image, 0, _ScaleUnselectTime).SetEase(UI::Curves::EaseBoth()));
    // The image is fully round after 0.08 s, about a third of the 0.25 s that the growth and the
    // fade take.
    seq.Insert(0, UI::ImageUtils::DORadius(*_image, rect->rect().height / 2, _RadiusUnselectTime)
                      .SetEase(UI::Curves::Default()));
}

// Completing runs the callback, which may start another animation on this overlay. _seq is emptied
// before Kill for that reason; emptying it afterwards would drop the new sequence.
void CellViewSelectAnimationOverlay::KillAnimations(bool complete) {
    Engine::Sequence seq = _seq;
    _seq = {};
    seq.Kill(complete);
}

} // namespace Corvane::Tallyrun::GameUi
