/*
 * Builds the tween sequences that fade an overlay image between transparent and a theme colour.
 * The four public methods choose the colour key, the sorting order and the direction, then pass a
 * ready tween to Fade, which adds the preparation, the finishing step and the kill handler.
 * Without an image they return a sequence that has no tween, so a caller can still use the result.
 * The deferred steps hold a handle to the component and check it before touching it.
 */
#include "events/water_sort/ui/garden/WaterSortEventScreenFade.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

constexpr Engine::Color Shade{0, 0, 0, 0.5f};

// Keeps red, green and blue, so a fade changes opacity only and does not drift through another
// hue: {0.2, 0.4, 0.6, 0.5} becomes {0.2, 0.4, 0.6, 0}.
Engine::Color Clear(Engine::Color c) {
    return {c.r, c.g, c.b, 0};
}

} // namespace

void WaterSortEventScreenFade::DescribeCopy(Engine::CopyDescription<WaterSortEventScreenFade>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WaterSortEventScreenFade::_image)
        .Reference(&WaterSortEventScreenFade::_canvas)
        .Field(&WaterSortEventScreenFade::_themeKeyOpenScreen)
        .Field(&WaterSortEventScreenFade::_themeKeyAnimation)
        .Field(&WaterSortEventScreenFade::_sortingOrderAnimation)
        .Field(&WaterSortEventScreenFade::_sortingOrderShow);
}

Engine::Color WaterSortEventScreenFade::ColorOf(const std::string& key) const {
    // The function is tested first because calling an empty std::function throws. An unset
    // function and an unanswered key then share the same fallback.
    const std::optional<Engine::Color> themed = _themeColor ? _themeColor(key) : std::nullopt;
    return themed.value_or(Shade);
}

void WaterSortEventScreenFade::Show(bool show) {
    if (Engine::Image* image = _image.Get()) {
        image->gameObject()->SetActive(show);
    }
}

// `setAtStart` decides when the colour and sorting order are applied: false does it during this
// call and shows the image, true leaves it to the sequence's first step and does not show the
// image.
Engine::Sequence WaterSortEventScreenFade::Fade(const std::string& key, int sorting, bool fromClear,
                                                Engine::Tween tween, bool hideAtEnd,
                                                std::function<void()> onComplete, bool setAtStart) {
    const Engine::Color c = ColorOf(key);
    const Engine::Handle<WaterSortEventScreenFade> self(this);
    // The start colour is worked out now and stored by value, so a theme change before the
    // sequence plays does not affect it.
    const auto prepare = [self, sorting, start = fromClear ? Clear(c) : c] {
        WaterSortEventScreenFade* fade = self.Get();
        if (!fade) {
            return;
        }
        if (Engine::Canvas* canvas = fade->_canvas.Get()) {
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(sorting);
        }
        if (Engine::Image* image = fade->_image.Get()) {
            image->SetColor(start);
        }
    };
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    if (setAtStart) {
        sequence.AppendCallback(prepare);
    } else {
        // Colour and order are set before the image is shown, so it does not appear with values
        // left by an earlier fade.
        prepare();
        Show(true);
    }
    sequence.Append(tween);
    // Hides first and calls back second, so this step cannot hide an overlay that `onComplete` has
    // just shown again. `onComplete` runs even if the component is gone.
    sequence.AppendCallback([self, hideAtEnd, onComplete = std::move(onComplete)] {
        if (hideAtEnd && self.Get()) {
            self.Get()->Show(false);
        }
        if (onComplete) {
            onComplete();
        }
    });
    // Needed for a sequence stopped before its finishing step, which would otherwise leave the
    // overlay on screen. It hides whatever `hideAtEnd` says and does not call `onComplete`.
    sequence.OnKill([self] {
        if (self.Get()) {
            self.Get()->Show(false);
        }
    });
    return sequence;
}

Engine::Sequence WaterSortEventScreenFade::OpenScreenFadeShow(float duration, Engine::Ease ease) {
    Engine::Image* image = _image.Get();
    if (!image) {
        return Engine::Tweens::NewSequence();
    }
    // The same key is passed to Fade, so the tween's target and the start colour come from one
    // theme colour. With the default shade, alpha runs from 0 to 0.5, after which the finishing
    // step hides the image.
    const Engine::Color c = ColorOf(_themeKeyOpenScreen);
    return Fade(_themeKeyOpenScreen, _sortingOrderShow, true,
                Engine::Tweens::GraphicColor(image, c, duration).SetEase(ease), true, {}, false);
}

Engine::Sequence WaterSortEventScreenFade::OpenScreenFadeHide(float duration, Engine::Ease ease) {
    Engine::Image* image = _image.Get();
    if (!image) {
        return Engine::Tweens::NewSequence();
    }
    const Engine::Color c = ColorOf(_themeKeyOpenScreen);
    // Starts from the full colour, and since `setAtStart` is false the image is covered as soon as
    // this is called, not when the sequence plays.
    return Fade(_themeKeyOpenScreen, _sortingOrderShow, false,
                Engine::Tweens::GraphicColor(image, Clear(c), duration).SetEase(ease), true, {}, false);
}

Engine::Sequence WaterSortEventScreenFade::AnimationShowFade(float duration,
                                                             std::shared_ptr<const Engine::EaseCurve> curve) {
    Engine::Image* image = _image.Get();
    if (!image) {
        return Engine::Tweens::NewSequence();
    }
    const Engine::Color c = ColorOf(_themeKeyAnimation);
    // `hideAtEnd` is false, so the finishing step leaves the darkened image for AnimationHideFade
    // to take over.
    return Fade(_themeKeyAnimation, _sortingOrderAnimation, true,
                Engine::Tweens::GraphicColor(image, c, duration).SetEase(std::move(curve)), false, {}, false);
}

Engine::Sequence WaterSortEventScreenFade::AnimationHideFade(float duration,
                                                             std::shared_ptr<const Engine::EaseCurve> curve,
                                                             std::function<void()> onComplete) {
    Engine::Image* image = _image.Get();
    if (!image) {
        // With no image there is nothing to fade, but the callback still goes into the sequence,
        // so a caller waiting for it is not left hanging.
        Engine::Sequence none = Engine::Tweens::NewSequence();
        if (onComplete) {
            none.AppendCallback(std::move(onComplete));
        }
        return none;
    }
    const Engine::Color c = ColorOf(_themeKeyAnimation);
    // Preparation is put off to the sequence's first step, so this fade can be built ahead and
    // queued behind others without changing the overlay before its turn.
    return Fade(_themeKeyAnimation, _sortingOrderAnimation, false,
                Engine::Tweens::GraphicColor(image, Clear(c), duration).SetEase(std::move(curve)), true,
                std::move(onComplete), true);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
