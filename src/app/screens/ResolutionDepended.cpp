/*
 * Shrinks rectangle heights at start, for one object or for a list. Both Start methods get the
 * scale from CanvasScale, which asks ScreenUtils about a scaler found among the parents, and pass
 * it with each rectangle to DivideHeight. An empty optional ends them with nothing changed.
 */
#include "app/screens/ResolutionDependedObject.h"
#include "app/screens/ResolutionDependedObjects.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"

#include <optional>

namespace Corvane::Tallyrun {

namespace {

// The scale of the canvas above `from`, when it has a canvas scaler.
std::optional<float> CanvasScale(const Engine::Behaviour& from) {
    const auto* scaler = from.GetComponentInParent<Engine::CanvasScaler>();
    if (!scaler) {
        return std::nullopt;
    }
    return Utils::ScreenUtils::GetScaleForExpandMode(*scaler);
}

// Works from the current height, so a second call shrinks it again: 30 at scale 1.5 becomes 20,
// then about 13.3.
void DivideHeight(Engine::RectTransform* rect, float scale) {
    if (rect) {
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, rect->rect().height / scale);
    }
}

} // namespace

void ResolutionDependedObjects::DescribeCopy(Engine::CopyDescription<ResolutionDependedObjects>& d) {
    d.Base<Engine::Behaviour>().Reference(&ResolutionDependedObjects::_verticalScale);
}

void ResolutionDependedObjects::SetVerticalScale(std::vector<Engine::RectTransform*> rects) {
    _verticalScale.assign(rects.begin(), rects.end());
}

void ResolutionDependedObjects::Start() {
    if (const auto scale = CanvasScale(*this)) {
        // One scale, found from this object's parents, serves the whole list. A handle without a
        // target is skipped, and a rectangle listed twice is divided twice.
        for (const auto& rect : _verticalScale) {
            DivideHeight(rect.Get(), *scale);
        }
    }
}

void ResolutionDependedObject::DescribeCopy(Engine::CopyDescription<ResolutionDependedObject>& d) {
    d.Base<Engine::Behaviour>();
}

void ResolutionDependedObject::Start() {
    if (const auto scale = CanvasScale(*this)) {
        DivideHeight(gameObject()->rectTransform(), *scale);
    }
}

} // namespace Corvane::Tallyrun
