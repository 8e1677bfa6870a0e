/*
 * Plays the two styles of points marker, each as one tween sequence that ends by calling the
 * completion callback. Init first puts text, position and scale back to their starting values,
 * because a marker may be reused after an earlier run left it shrunk or faded. The new style also
 * shares one default font size through the current runtime, read from the first marker that has a
 * text.
 */
#include "game_ui/window/score/PointsViewBase.h"

#include "base/Format.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::GameUi {

void PointsViewOld::DescribeCopy(Engine::CopyDescription<PointsViewOld>& d) {
    d.Base<PointsViewBase>().Reference(&PointsViewOld::_pointsText);
}

void PointsView::DescribeCopy(Engine::CopyDescription<PointsView>& d) {
    d.Base<PointsViewBase>().Reference(&PointsView::_pointsText).Reference(&PointsView::_backgroundRect);
}

void PointsViewBase::DescribeCopy(Engine::CopyDescription<PointsViewBase>& d) {
    d.Base<Engine::Behaviour>();
}

namespace {

std::string PointsText(std::int32_t point) {
    return Base::Format("+{0}", point);
}

// The first template's size, kept by the current runtime.
struct DefaultFontSize {
    // 0 means that no size has been read yet.
    float Value = 0;
};
// Returns a reference, so Init stores the size by assigning to the result.
float& DefaultSize() {
    return Core::Runtime::Current().GetOrCreate<DefaultFontSize>().Value;
}

} // namespace

// 99 points still use the shared size; 100 points get FontSizeOver100.
float PointsView::GetFontSize(std::int32_t point) {
    return point > 99 ? FontSizeOver100 : DefaultSize();
}

void PointsView::Init(std::int32_t point, Engine::Vector2 from, Engine::Vector2 to,
                      std::function<void()> onComplete) {
    // Must come before SetFontSize below: once a marker has shown 100 points or more, its text
    // holds the large size and no longer the template's own.
    if (DefaultSize() == 0 && _pointsText) {
        DefaultSize() = _pointsText->fontSize();
    }
    if (_pointsText) {
        _pointsText->SetText(PointsText(point));
        _pointsText->SetFontSize(GetFontSize(point));
    }
    auto* rect = gameObject()->rectTransform();
    rect->SetAnchoredPosition(from);
    rect->SetLocalScale({1, 1, 1});
    if (_backgroundRect) {
        _backgroundRect->SetAnchoredPosition({0, BackgroundDeltaY});
    }
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // The course lasts 0.85 s: 0.15 s growing to 1.3, 0.15 s back to 1, 0.25 s of rest, then 0.3 s
    // in which the joined tweens move, shrink and recentre the background together.
    sequence.Append(
        Engine::Tweens::LocalScale(rect, BounceScale, BounceTime / 2).SetEase(Engine::Ease::OutCubic));
    sequence.Append(Engine::Tweens::LocalScale(rect, 1.0f, BounceTime / 2).SetEase(Engine::Ease::InCubic));
    sequence.AppendInterval(DelayTime);
    sequence.Append(Engine::Tweens::AnchoredPosition(rect, to, FlyTime).SetEase(Engine::Ease::InOutCubic));
    sequence.Join(Engine::Tweens::LocalScale(rect, 0.0f, FlyTime).SetEase(Engine::Ease::InOutCubic));
    if (_backgroundRect) {
        sequence.Join(
            Engine::Tweens::AnchoredPositionY(_backgroundRect, 0, FlyTime).SetEase(Engine::Ease::InOutCubic));
    }
    sequence.AppendCallback(std::move(onComplete));
    sequence.SetLink(gameObject());
}

// The target position is ignored; this style rises from where it starts.
void PointsViewOld::Init(std::int32_t point, Engine::Vector2 from, Engine::Vector2,
                         std::function<void()> onComplete) {
    auto* rect = gameObject()->rectTransform();
    if (_pointsText) {
        _pointsText->SetText(PointsText(point));
        Engine::Color color = _pointsText->color();
        // The fade at the end of a run leaves alpha at 0, so a reused marker needs it restored.
        color.a = 1;
        _pointsText->SetColor(color);
    }
    rect->SetAnchoredPosition(from);
    rect->SetLocalScale({0, 0, 0});
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::LocalScale(rect, 1.0f, ScaleTime).SetEase(Engine::Ease::InBack));
    // Relative, so MoveY is added to the start: from y 100 the marker rises to 124.
    sequence.Append(
        Engine::Tweens::AnchoredPositionY(rect, MoveY, MoveTime).SetRelative().SetEase(Engine::Ease::InBack));
    if (_pointsText) {
        sequence.Append(Engine::Tweens::Alpha(_pointsText, 0, FadeTime));
    } else {
        // Keeps the course at 0.9 s without a text, so the callback comes at the same time.
        sequence.AppendInterval(FadeTime);
    }
    sequence.AppendCallback(std::move(onComplete));
    sequence.SetLink(gameObject());
}

} // namespace Corvane::Tallyrun::GameUi
