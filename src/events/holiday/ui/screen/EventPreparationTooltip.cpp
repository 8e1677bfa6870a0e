/*
 * Shows a text bubble near a given point, keeps it within its parent area and hides it again after
 * a while. ShowTooltip sizes the body with FitBody, lets Place correct the position, then plays a
 * rise and fade-in that ends by calling HideTooltip. Both directions share _sequence, and each
 * kills the running one before starting its own; _isShown keeps a hide from playing twice.
 */
#include "events/holiday/ui/screen/EventPreparationTooltip.h"

#include "engine/CanvasGroup.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "l10n/TextComponentExt.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {

namespace Tweens = Engine::Tweens;
using Engine::Vector2;

void EventPreparationTooltip::DescribeCopy(Engine::CopyDescription<EventPreparationTooltip>& d) {
    using T = EventPreparationTooltip;
    d.Base<Engine::Behaviour>()
        .Reference(&T::_parentRectTransform)
        .Reference(&T::_rectTransform)
        .Reference(&T::_contentRectTransform)
        .Reference(&T::_contentSizeFitter)
        .Reference(&T::_tooltipCanvasGroup)
        .Reference(&T::_text)
        .Field(&T::_positionOffset)
        .Field(&T::_offsetFromParentSide)
        .Field(&T::_arrowOffset)
        .Field(&T::_maxWidth);
}

// Works in the area's units, with x from 0 at the left edge to area.x at the right. Say
// _arrowOffset is 30, _offsetFromParentSide 10, the area 400 wide and the body 200: a point at x
// 20 is moved to 40, `left` is 40 - 100 - 10 = -70 and `right` is 250, so the body shifts by 70
// and its left edge lands at 10.
EventPreparationTooltip::Placement EventPreparationTooltip::Place(Vector2 anchored, float bodyWidth,
                                                                  Vector2 area, bool mirrored) const {
    Placement p;
    const float side = _arrowOffset + _offsetFromParentSide;
    // The arrow stays over the bubble's body: the bubble keeps that far
    // from either side (a narrow area pins it to the left).
    p.Anchored.x = std::max(side, std::min(anchored.x, area.x - side));
    p.Anchored.y = std::min(anchored.y, area.y);
    const float left = p.Anchored.x - bodyWidth / 2 - _offsetFromParentSide;
    const float right = area.x - (p.Anchored.x + bodyWidth / 2) - _offsetFromParentSide;
    if (left < 0 && right > 0) {
        // In a mirrored bubble the local x axis runs the other way, so the same visible shift
        // needs the opposite sign.
        p.BodyShift = mirrored ? left : -left;
    }
    return p;
}

// Returns the body's final width, which Place needs, or 0 when there is no body. The text is first
// measured at its natural width and is wrapped only if that exceeds _maxWidth.
float EventPreparationTooltip::FitBody(const std::string& text, bool needFixArabicLines) {
    Engine::TextComponent* label = _text.Get();
    Engine::RectTransform* body = _contentRectTransform.Get();
    if (label) {
        label->SetText(text);
    }
    if (!body) {
        return 0;
    }
    Engine::ContentSizeFitter* fitter = _contentSizeFitter.Get();
    if (fitter) {
        fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    }
    // The width is read right below, so the layout must be brought up to date now and not at its
    // next regular pass.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(body);
    if (body->rect().width > _maxWidth) {
        // Beyond the cap the text wraps in a body of the cap's width.
        if (fitter) {
            // The fitter has to let go of the width first, or it would set the preferred one again
            // at the next rebuild.
            fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::Unconstrained);
        }
        body->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, _maxWidth);
        if (label) {
            label->SetEnableWordWrapping(true);
        }
    }
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(body);
    // Done after the last rebuild, because where the lines break depends on the final width.
    if (label && needFixArabicLines) {
        Localization::TextComponentExt::FixArabicLines(*label, true, text);
    }
    return body->rect().width;
}

void EventPreparationTooltip::ShowTooltip(const std::string& text, bool needFixArabicLines,
                                          Engine::Vector3 position, Vector2 additionalOffset) {
    Engine::RectTransform* bubble = _rectTransform.Get();
    Engine::RectTransform* area = _parentRectTransform.Get();
    if (!bubble || !area) {
        return;
    }
    _isShown = true;
    // Also cancels the pending automatic hide of an earlier tooltip, which would otherwise close
    // this one too soon.
    _sequence.Kill();
    const float bodyWidth = FitBody(text, needFixArabicLines);
    // Setting the world position and reading back the anchored one converts the point into the
    // parent's space, where the offsets apply.
    bubble->SetPosition(position);
    const Vector2 moved = bubble->anchoredPosition() + additionalOffset + _positionOffset;
    const Placement placed =
        Place(moved, bodyWidth, {area->rect().width, area->rect().height}, bubble->lossyScale().x < 0);
    // Starts lower by Rise; the relative tween below brings it up to the placed height.
    bubble->SetAnchoredPosition({placed.Anchored.x, placed.Anchored.y - Rise});
    if (Engine::RectTransform* body = _contentRectTransform.Get()) {
        body->SetLocalPosition({placed.BodyShift, 0, 0});
    }
    Engine::CanvasGroup* group = _tooltipCanvasGroup.Get();
    if (group) {
        group->SetAlpha(0);
    }
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(bubble);
    Engine::Sequence s = Tweens::NewSequence();
    if (group) {
        s.Append(Tweens::Alpha(group, 1, 0.3f).SetEase(Engine::Ease::OutBack));
    }
    s.Join(Tweens::AnchoredPositionY(bubble, Rise, 0.3f).SetRelative().SetEase(Engine::Ease::OutBack));
    s.AppendInterval(ShowTime);
    s.AppendCallback([this] { HideTooltip(); });
    // Ties the sequence to this object, as its callback captures `this`.
    s.SetLink(gameObject());
    _sequence = s;
}

void EventPreparationTooltip::HideTooltip() {
    // The move down is relative, so a second hide would lower the bubble by another Rise. A later
    // ShowTooltip sets the position anew, so no drift builds up.
    if (!_isShown) {
        return;
    }
    _isShown = false;
    _sequence.Kill();
    Engine::RectTransform* bubble = _rectTransform.Get();
    Engine::Sequence s = Tweens::NewSequence();
    if (Engine::CanvasGroup* group = _tooltipCanvasGroup.Get()) {
        s.Append(Tweens::Alpha(group, 0, 0.3f).SetEase(Engine::Ease::OutCubic));
    }
    if (bubble) {
        s.Join(Tweens::AnchoredPositionY(bubble, -Rise, 0.3f).SetRelative().SetEase(Engine::Ease::OutCubic));
    }
    s.SetLink(gameObject());
    _sequence = s;
}

} // namespace Corvane::Tallyrun::Events::Preparation
