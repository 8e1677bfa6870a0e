/*
 * Runs the ordinary content fit for an axis and then corrects the resulting size if it breaks that
 * axis's limits. The setters store the limits and request a layout pass, in which the overrides
 * apply them.
 */
#include "menus/kit/RestrictedContentSizeFitter.h"

#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::UI {

void RestrictedContentSizeFitter::DescribeCopy(Engine::CopyDescription<RestrictedContentSizeFitter>& d) {
    d.Base<Engine::ContentSizeFitter>()
        .Field(&RestrictedContentSizeFitter::_minWidth)
        .Field(&RestrictedContentSizeFitter::_maxWidth)
        .Field(&RestrictedContentSizeFitter::_minHeight)
        .Field(&RestrictedContentSizeFitter::_maxHeight);
}

void RestrictedContentSizeFitter::SetVerticalRestrictions(float min, float max) {
    _minHeight = min;
    _maxHeight = max;
    Engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void RestrictedContentSizeFitter::SetHorizontalRestrictions(float min, float max) {
    _minWidth = min;
    _maxWidth = max;
    Engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void RestrictedContentSizeFitter::SetLayoutHorizontal() {
    // The base fit must come first, because Restrict measures the rectangle that it leaves behind.
    ContentSizeFitter::SetLayoutHorizontal();
    Restrict(0, _minWidth, _maxWidth);
}

void RestrictedContentSizeFitter::SetLayoutVertical() {
    ContentSizeFitter::SetLayoutVertical();
    Restrict(1, _minHeight, _maxHeight);
}

void RestrictedContentSizeFitter::Restrict(int axis, float min, float max) {
    // With the default limits of -1 on both sides the axis behaves as in the base class.
    if (min <= 0 && max <= 0) {
        return;
    }
    Engine::RectTransform* rect = rectTransform();
    const float size = axis == 0 ? rect->rect().width : rect->rect().height;
    float restricted = size;
    if (min > 0 && size < min) {
        restricted = min;
    } else if (max > 0 && size > max) {
        restricted = max;
    }
    // With no minimum and a maximum of 30, a size of 50 becomes 30, while 25 stays equal and the
    // rectangle is not written.
    if (restricted != size) {
        rect->SetSizeWithCurrentAnchors(static_cast<Engine::RectTransform::Axis>(axis), restricted);
    }
}

} // namespace Corvane::Tallyrun::UI
