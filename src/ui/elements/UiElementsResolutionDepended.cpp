/*
 * Divides authored heights by the canvas scale once, when the object starts. Both components get
 * the divisor from ScaleForExpandMode, which always returns a positive number.
 */
#include "ui/elements/UiElementsResolutionDepended.h"

#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/core/ScreenUtils.h"

namespace Corvane::UiElements {

void UiElementsResolutionDependedObject::DescribeCopy(
    Engine::CopyDescription<UiElementsResolutionDependedObject>& d) {
    d.Base<Engine::Behaviour>();
}

void UiElementsResolutionDependedLayoutElement::DescribeCopy(
    Engine::CopyDescription<UiElementsResolutionDependedLayoutElement>& d) {
    d.Base<Engine::Behaviour>().Reference(&UiElementsResolutionDependedLayoutElement::_layoutElement);
}

float ScaleForExpandMode(const Engine::GameObject* object) {
    const Engine::CanvasScaler* scaler =
        object ? object->GetComponentInParent<Engine::CanvasScaler>(true) : nullptr;
    if (!scaler) {
        return 1;
    }
    const float scale = Utils::ScreenUtils::GetScaleForExpandMode(*scaler);
    // The result is used as a divisor, so zero or a negative scale is replaced by 1.
    return scale > 0 ? scale : 1;
}

void UiElementsResolutionDependedLayoutElement::Start() {
    // A reference set beforehand wins; otherwise the element on the same object is used, and
    // without either nothing is changed.
    if (!_layoutElement.Get()) {
        _layoutElement = gameObject()->GetComponent<Engine::LayoutElement>();
    }
    Engine::LayoutElement* element = _layoutElement.Get();
    if (!element) {
        return;
    }
    // Both authored heights are kept before either is overwritten. With scale 2, a preferred
    // height of 100 becomes 50.
    _minHeight = element->minHeight();
    _preferredHeight = element->preferredHeight();
    const float scale = ScaleForExpandMode(gameObject());
    element->SetMinHeight(_minHeight / scale);
    element->SetPreferredHeight(_preferredHeight / scale);
}

// Works from the current height, so a second run would shrink it again: at scale 2, 100 becomes 50
// and then 25.
void UiElementsResolutionDependedObject::Start() {
    Engine::RectTransform* rect = gameObject()->rectTransform();
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                    rect->rect().height / ScaleForExpandMode(gameObject()));
}

} // namespace Corvane::UiElements
