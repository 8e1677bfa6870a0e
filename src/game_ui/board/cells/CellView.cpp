/*
 * Paints one cell: its size, and the colours of its background and digit. The public colour
 * methods pass through AnimateColor, which ends whatever tween still runs on the image before it
 * starts another, so one image never has two of these tweens fighting over its colour. Callers get
 * the tween back to adjust it, or nothing when the colour was set at once.
 */
#include "game_ui/board/cells/CellView.h"

#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "ui/helpers/Curves.h"

namespace Corvane::Tallyrun::GameUi {

void CellView::DescribeCopy(Engine::CopyDescription<CellView>& d) {
    // A part added to the view needs its own Reference line here, or a pooled copy is made without
    // that pointer being carried over.
    d.Base<Engine::Behaviour>()
        .Reference(&CellView::Raycast)
        .Reference(&CellView::Background)
        .Reference(&CellView::BackgroundRectTransform)
        .Reference(&CellView::RectTransform)
        .Reference(&CellView::NumberImage)
        .Field(&CellView::_id);
}

namespace {

std::optional<Engine::Tween> AnimateColor(Engine::Graphic* image, Engine::Color color, float duration,
                                          float delay, bool completePreviousTween,
                                          std::function<void()> onComplete,
                                          const std::shared_ptr<const Engine::EaseCurve>& curve) {
    Engine::Tweens::KillTarget(image, completePreviousTween);
    // The sum decides, not the duration alone: 0 s with a 0.3 s delay still makes a tween and
    // waits, while 0 and 0 paints at once. The early return leaves the caller no tween, so results
    // must be tested before use.
    if (duration + delay <= 0) {
        image->SetColor(color);
        if (onComplete) {
            onComplete();
        }
        return std::nullopt;
    }
    Engine::Tween tween = Engine::Tweens::GraphicColor(image, color, duration);
    tween.SetDelay(delay);
    if (curve) {
        tween.SetEase(curve);
    }
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
    return tween;
}

} // namespace

void CellView::SetRectSize(float size) {
    RectTransform->SetSizeDelta({size, size});
    BackgroundRectTransform->SetSizeDelta({size, size});
}

std::optional<Engine::Tween> CellView::AnimateBackgroundColor(Engine::Color color, float duration,
                                                              float delay, bool completePreviousTween,
                                                              std::function<void()> onComplete) {
    return AnimateColor(Background, color, duration, delay, completePreviousTween, std::move(onComplete),
                        nullptr);
}

std::optional<Engine::Tween> CellView::AnimateTextColor(Engine::Color color, float duration, float delay,
                                                        bool completePreviousTween,
                                                        std::function<void()> onComplete,
                                                        std::shared_ptr<const Engine::EaseCurve> curve) {
    // The digit always gets an explicit curve; the background passes null above and so keeps the
    // ease a new tween starts with.
    return AnimateColor(NumberImage, color, duration, delay, completePreviousTween, std::move(onComplete),
                        curve ? curve : UI::Curves::Default());
}

void CellView::AnimateColors(Engine::Color background, Engine::Color text, float duration, float delay,
                             bool completePreviousTween, std::function<void()> onComplete) {
    AnimateBackgroundColor(background, duration, delay, completePreviousTween, std::move(onComplete));
    AnimateTextColor(text, duration, delay, completePreviousTween);
}

void CellView::EndColorTweens(bool complete) {
    // Either part may be unset, since destruction also comes through here.
    if (Background) {
        Engine::Tweens::KillTarget(Background, complete);
    }
    if (NumberImage) {
        Engine::Tweens::KillTarget(NumberImage, complete);
    }
}

} // namespace Corvane::Tallyrun::GameUi
