/*
 * Turns points and elements of a scrolled content into normalised scroll positions. Each
 * calculation first measures content and viewport; element targets are converted to a point in
 * content units and then go through the same point formula. Nothing here moves the view: the
 * caller applies the returned value.
 */
#include "ui/helpers/ScrollRectExtensions.h"

#include "base/Exceptions.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"

#include <algorithm>

namespace Corvane::Tallyrun::UI::ScrollRectExtensions {

namespace {

struct Extents {
    // Borrowed from the scroll view, so a measurement is meant to be used at once and not stored.
    const Engine::RectTransform* Content;
    Engine::Vector2 Scale;
    Engine::Vector2 ContentSize; // scaled
    Engine::Vector2 ViewportSize;
};

Extents Measure(const Engine::ScrollRect& scroll) {
    const Engine::RectTransform* content = scroll.content();
    // A missing content, or a parent that is not a RectTransform, both end in the exception below.
    const auto* viewport = content ? dynamic_cast<const Engine::RectTransform*>(content->parent()) : nullptr;
    if (!viewport) {
        throw Base::InvalidOperationException("The scroll view needs a content inside a viewport.");
    }
    const Engine::Vector3 scale3 = content->localScale();
    const Engine::Vector2 scale{scale3.x, scale3.y};
    const Engine::Rect contentRect = content->rect();
    const Engine::Rect viewportRect = viewport->rect();
    return {content,
            scale,
            {contentRect.width * scale.x, contentRect.height * scale.y},
            {viewportRect.width, viewportRect.height}};
}

// Goes through world space, so the target may be nested at any depth below the content. The
// inverse transform answers relative to the content's pivot, and adding size times pivot moves the
// origin to the lower-left corner: with width 400 and pivot 0.5, local x -50 becomes 150.
Engine::Vector2 TargetPoint(const Extents& e, const Engine::RectTransform& target) {
    const Engine::Rect rect = target.rect();
    const Engine::Vector3 world = target.TransformPoint({rect.center().x, rect.center().y, 0});
    const Engine::Vector3 local = e.Content->InverseTransformPoint(world);
    const Engine::Rect contentRect = e.Content->rect();
    const Engine::Vector2 pivot = e.Content->pivot();
    return {local.x + contentRect.width * pivot.x, local.y + contentRect.height * pivot.y};
}

} // namespace

Engine::Vector2 CalculateNormalizedScrollPosition(const Engine::ScrollRect& scroll,
                                                  Engine::Vector2 position) {
    const Extents e = Measure(scroll);
    const Engine::Vector2 current = scroll.normalizedPosition();
    auto axis = [](float pos, float scale, float content, float viewport, float now) {
        if (viewport < content) {
            // Half the viewport is taken off to centre the point, and the rest is divided by the
            // distance the content can travel. At scale 1 with content 1000 and viewport 400,
            // position 600 gives (600 - 200) / 600, about 0.67, while position 100 gives a
            // negative value and clamps to 0.
            return std::clamp((pos * scale - viewport * 0.5f) / (content - viewport), 0.0f, 1.0f);
        }
        return now;
    };
    return {axis(position.x, e.Scale.x, e.ContentSize.x, e.ViewportSize.x, current.x),
            axis(position.y, e.Scale.y, e.ContentSize.y, e.ViewportSize.y, current.y)};
}

Engine::Vector2 CalculateNormalizedScrollPositionDelta(const Engine::ScrollRect& scroll,
                                                       Engine::Vector2 delta) {
    const Extents e = Measure(scroll);
    auto axis = [](float d, float scale, float content, float viewport) {
        // Not clamped, so a sum with the current position can leave 0..1. At scale 1, a delta of
        // 300 with content 1000 and viewport 400 gives 0.5.
        return viewport < content ? d * scale / (content - viewport) : 0.0f;
    };
    return {axis(delta.x, e.Scale.x, e.ContentSize.x, e.ViewportSize.x),
            axis(delta.y, e.Scale.y, e.ContentSize.y, e.ViewportSize.y)};
}

Engine::Vector2 CalculateNormalizedScrollPosition(const Engine::ScrollRect& scroll,
                                                  const Engine::RectTransform& target) {
    return CalculateNormalizedScrollPosition(scroll, TargetPoint(Measure(scroll), target));
}

float CalculateNormalizedScrollPositionAtTop(const Engine::ScrollRect& scroll,
                                             const Engine::RectTransform& target, float offset) {
    const Extents e = Measure(scroll);
    const Engine::Vector2 point = TargetPoint(e, target);
    // The centring formula subtracts half a viewport, so taking off another half here puts the
    // point at the top edge. At scale 1 with content 1000, viewport 400, centre y 700 and offset
    // 0, the shifted y is 500 and the result 0.5: the viewport then spans 300 to 700.
    const Engine::Vector2 shifted{point.x - e.ViewportSize.x * 0.5f,
                                  point.y - e.ViewportSize.y * 0.5f + offset};
    return CalculateNormalizedScrollPosition(scroll, shifted).y;
}

} // namespace Corvane::Tallyrun::UI::ScrollRectExtensions
