/*
 * Builds the tweens that show, hide and move a cell and its digit: a scale, two fades, a flight
 * from another cell and a slide of the whole cell. The functions keep no state of their own; what
 * must be put back after an animation is captured by its completion callback. Each returned tween
 * is linked to the cell's game object. The scale and the fades take an easing curve and use the
 * default one for null, while the flight and the slide have fixed easings.
 */
#include "game_ui/board/copies/CellAnimations.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/style/IBoardStyle.h"
#include "ui/helpers/Curves.h"
#include "ui/helpers/RectTransformUtils.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// Fades the digit in from a transparent version of `color`, so the hue stays put and just the
// alpha changes. The result is empty when the cell gives no tween, and callers must check for
// that.
std::optional<Engine::Tween> FadeDigit(CellView& cell, Engine::Color color, float duration,
                                       float additionalDelay,
                                       std::shared_ptr<const Engine::EaseCurve> curve) {
    // The running digit tween ends first, so it cannot overwrite the start.
    Engine::Tweens::KillTarget(cell.NumberImage, true);
    Engine::Color transparent = color;
    transparent.a = 0;
    cell.NumberImage->SetColor(transparent);
    std::optional<Engine::Tween> tween = cell.AnimateTextColor(
        color, duration, additionalDelay, true, {}, curve ? std::move(curve) : UI::Curves::Default());
    if (tween) {
        tween->SetLink(cell.gameObject());
    }
    return tween;
}

// The anchored position, for anchors at the top centre of `parent`, of a
// child whose pivot lies at the world point.
Engine::Vector2 TopCentreAnchoredPosition(Engine::Vector3 world, const Engine::RectTransform& parent) {
    // The local point is measured from the parent's pivot, so the rect's top centre is subtracted.
    // With xMin 0, width 100 and yMax 0, local (30, -20) becomes (-20, -20): 20 left of the centre
    // and 20 below the top edge.
    const Engine::Vector2 local = UI::RectTransformUtils::WorldToAnchorPos(world, parent);
    const Engine::Rect rect = parent.rect();
    return {local.x - (rect.xMin() + rect.width / 2), local.y - rect.yMax()};
}

} // namespace

// Scales the digit's transform, not the cell's, so the cell's own rect keeps its size.
Engine::Tween CellAnimations::ScaleUp(CellView& cell, float duration,
                                      std::shared_ptr<const Engine::EaseCurve> curve, float startValue) {
    Engine::Transform* digit = cell.NumberImage->transform();
    digit->SetLocalScale({startValue, startValue, startValue});
    Engine::Tweens::KillTarget(digit, true);
    return Engine::Tweens::LocalScale(digit, 1.0f, duration)
        .SetEase(curve ? std::move(curve) : UI::Curves::Default())
        .SetLink(cell.gameObject());
}

std::optional<Engine::Tween> CellAnimations::Appearing(CellView& cell, const IBoardStyle& style,
                                                       float duration, float additionalDelay,
                                                       std::shared_ptr<const Engine::EaseCurve> curve) {
    return FadeDigit(cell, style.GetColor(BoardStyleColorKey::PreviewTextColor), duration, additionalDelay,
                     std::move(curve));
}

std::optional<Engine::Tween> CellAnimations::Disappearing(CellView& cell, float duration,
                                                          float additionalDelay,
                                                          std::shared_ptr<const Engine::EaseCurve> curve) {
    Engine::Color target = cell.NumberImage->color();
    target.a = 0;
    // The digit starts from its own colour, so only the alpha moves.
    std::optional<Engine::Tween> tween = cell.AnimateTextColor(
        target, duration, additionalDelay, true, {}, curve ? std::move(curve) : UI::Curves::Default());
    if (tween) {
        tween->SetLink(cell.gameObject());
    }
    return tween;
}

// Flies the digit from `appearFrom`'s digit to its own place. A null source gives no sequence and
// leaves the cell untouched, and `updateNumber` is then not called.
std::optional<Engine::Sequence> CellAnimations::Appearing(CellView& cell, const IBoardStyle& style,
                                                          CellView* appearFrom,
                                                          std::function<void()> updateNumber,
                                                          float additionalDelay) {
    if (!appearFrom) {
        return std::nullopt;
    }
    // The layout is read before the digit changes parent and anchors, because the completion
    // callback needs the original values.
    Engine::RectTransform* digit = cell.NumberImage->rectTransform();
    const Engine::Vector2 flightSize = digit->rect().size();
    const Engine::Vector2 sizeDelta = digit->sizeDelta();
    const Engine::Vector2 anchorMin = digit->anchorMin();
    const Engine::Vector2 anchorMax = digit->anchorMax();

    // The cell must have a parent, and it must be a RectTransform: the cast is unchecked and the
    // result is dereferenced.
    auto* parent = static_cast<Engine::RectTransform*>(cell.RectTransform->parent());
    const Engine::Vector2 start =
        TopCentreAnchoredPosition(appearFrom->NumberImage->rectTransform()->position(), *parent);
    const Engine::Vector2 end = TopCentreAnchoredPosition(digit->position(), *parent);

    digit->SetParent(parent, true);
    digit->SetAnchorMin({0.5f, 1});
    digit->SetAnchorMax({0.5f, 1});
    // With both anchors at one point, the size delta is the full size, so the measured size keeps
    // the digit from changing size in flight.
    digit->SetSizeDelta(flightSize);
    digit->SetAnchoredPosition(start);
    // Hides the digit through the delay, until the callback below gives it the start colour.
    cell.NumberImage->SetColor({0, 0, 0, 0});

    Engine::Image* image = cell.NumberImage;
    const Engine::Color startColor = style.GetColor(BoardStyleColorKey::AppearingToPreviewStartColor);
    const Engine::Color endColor = style.GetColor(BoardStyleColorKey::PreviewTextColor);
    constexpr float ColorDelay = 0.1f;
    constexpr float FlightTime = 0.15f;

    // With an additional delay of 0.2, the number and start colour are set at 0.2, the digit rests
    // on the source until 0.3, and the flight ends at 0.45.
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(additionalDelay);
    sequence.AppendCallback([image, startColor, updateNumber = std::move(updateNumber)] {
        if (updateNumber) {
            updateNumber();
        }
        image->SetColor(startColor);
    });
    sequence.AppendInterval(ColorDelay);
    sequence.Append(
        Engine::Tweens::GraphicColor(image, endColor, AppearChangeColorTime).SetEase(Engine::Ease::Linear));
    // Joined, so the flight starts together with the colour change.
    sequence.Join(Engine::Tweens::AnchoredPosition(digit, end, FlightTime).SetEase(Engine::Ease::OutCubic));
    Engine::RectTransform* cellRect = cell.RectTransform;
    sequence.OnComplete([digit, cellRect, sizeDelta, anchorMin, anchorMax] {
        // Back under the cell, the anchors and size delta are restored together, since the delta
        // is relative to the anchors.
        digit->SetParent(cellRect, true);
        digit->SetAnchorMin(anchorMin);
        digit->SetAnchorMax(anchorMax);
        digit->SetSizeDelta(sizeDelta);
        digit->SetAnchoredPosition({0, 0});
    });
    sequence.SetLink(cell.gameObject());
    return sequence;
}

// The cell jumps to `fromPos` and loses its background at once, even when a delay follows. With
// delay 0.1 and duration 0.3, the background returns at 0.4.
Engine::Sequence CellAnimations::MoveCell(CellView& cell, Engine::Vector2 fromPos, Engine::Vector2 toPos,
                                          float duration, float additionalDelay) {
    Engine::RectTransform* rect = cell.RectTransform;
    Engine::Image* background = cell.Background;
    rect->SetAnchoredPosition(fromPos);
    background->SetEnabled(false);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(additionalDelay);
    sequence.Append(Engine::Tweens::AnchoredPosition(rect, toPos, duration)
                        .SetEase(Engine::Ease::OutCubic)
                        .OnComplete([background] { background->SetEnabled(true); }));
    sequence.SetLink(cell.gameObject());
    return sequence;
}

} // namespace Corvane::Tallyrun::GameUi
