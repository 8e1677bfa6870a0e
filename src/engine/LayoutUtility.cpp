/*
 * Answers how much room a node asks for along an axis by settling on one number from its layout
 * elements. The three public queries hand a getter to one shared template, which walks the node's
 * parts and resolves competing elements by priority. Nothing is stored here, so a result reflects
 * what the elements report at the time of the call.
 */
#include "engine/LayoutUtility.h"

#include "engine/ILayoutElement.h"
#include "engine/LayoutQueries.h"
#include "engine/RectTransform.h"

#include <climits>

namespace Corvane::Engine {

namespace {

template <typename Getter>
float GetLayoutProperty(const RectTransform* rect, Getter property, float defaultValue) {
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (const LayoutQueries::Part& part : LayoutQueries::PartsOf(rect->gameObject()).parts) {
        ILayoutElement* e = part.element;
        if (!e || !part.IsLive()) {
            continue;
        }
        const int priority = e->layoutPriority();
        if (priority < maxPriority) {
            continue;
        }
        const float prop = property(e);
        // A negative value counts as no answer: the element is passed over without raising
        // maxPriority, so lower priorities still count. With 50 at priority 0, then -1 and 30 at
        // priority 1, the result is 30; without the 30 it stays 50.
        if (prop < 0) {
            continue;
        }
        if (priority > maxPriority) {
            value = prop;
            maxPriority = priority;
        } else if (prop > value) {
            value = prop;
        }
    }
    return value;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](ILayoutElement* e) { return e->minWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](ILayoutElement* e) { return e->minHeight(); }, 0);
}

// Minimum and preferred are resolved separately and may come from different elements, so the
// larger one wins: minimum 80 and preferred 50 give 80.
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    if (axis == 0) {
        return std::max(GetLayoutProperty(
                            rect, [](ILayoutElement* e) { return e->minWidth(); }, 0),
                        GetLayoutProperty(
                            rect, [](ILayoutElement* e) { return e->preferredWidth(); }, 0));
    }
    return std::max(GetLayoutProperty(
                        rect, [](ILayoutElement* e) { return e->minHeight(); }, 0),
                    GetLayoutProperty(
                        rect, [](ILayoutElement* e) { return e->preferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](ILayoutElement* e) { return e->flexibleWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](ILayoutElement* e) { return e->flexibleHeight(); }, 0);
}

} // namespace Corvane::Engine
