/*
 * Keeps a rect, layout group or layout element matched to its device-specific value. The base's
 * Awake finds the windows manager, subscribes to its orientation event and then calls OnAwake,
 * where each derived class caches its target and applies the value once. Later events reach the
 * same OnOrientationChanged override, so the first and the repeated application share one path.
 */
#include "ui/elements/DeviceSpecificComponent.h"

#include "core/di/ProjectContext.h"
#include "engine/GameObject.h"

namespace Corvane::UiElements {

void DeviceSpecificRectTransformComponent::DescribeCopy(
    Engine::CopyDescription<DeviceSpecificRectTransformComponent>& d) {
    d.Base<DeviceSpecificComponent>().Field(&DeviceSpecificRectTransformComponent::Value);
}

void DeviceSpecificLayoutGroupComponent::DescribeCopy(
    Engine::CopyDescription<DeviceSpecificLayoutGroupComponent>& d) {
    d.Base<DeviceSpecificComponent>().Field(&DeviceSpecificLayoutGroupComponent::Value);
}

void DeviceSpecificLayoutElementComponent::DescribeCopy(
    Engine::CopyDescription<DeviceSpecificLayoutElementComponent>& d) {
    d.Base<DeviceSpecificComponent>().Field(&DeviceSpecificLayoutElementComponent::Value);
}

void DeviceSpecificComponent::DescribeCopy(Engine::CopyDescription<DeviceSpecificComponent>& d) {
    d.Base<Engine::Behaviour>();
}

std::shared_ptr<VaneUI::IWindowsManager> DeviceSpecificComponent::FindWindowManager() const {
    // The context is checked first, so no instance is requested when there is none.
    return Core::DI::ProjectContext::IsProjectContext()
               ? Core::DI::ProjectContext::TryGetInstance<VaneUI::IWindowsManager>()
               : nullptr;
}

void DeviceSpecificComponent::Awake() {
    // Holding the shared pointer keeps the manager alive as long as this component.
    _manager = FindWindowManager();
    if (_manager) {
        _orientationSubscription = _manager->OrientationChanged().Subscribe(
            [this](VaneUI::VaneScreenOrientation orientation) { OnOrientationChanged(orientation); });
    }
    // Derived classes hook in here; one that overrides Awake instead without calling this one
    // would lose the subscription.
    OnAwake();
}

void DeviceSpecificComponent::OnDestroy() {
    // The handler captures `this`, so it must be gone before the component is.
    _orientationSubscription.Reset();
}

void DeviceSpecificLayoutElementComponent::OnAwake() {
    _layoutElement = gameObject()->GetComponent<Engine::LayoutElement>();
    // Applies the value at once, without waiting for an event. `Nothing` is only a filler: the
    // override ignores its argument, and Apply gets just the target.
    OnOrientationChanged(VaneUI::VaneScreenOrientation::Nothing);
}

void DeviceSpecificLayoutElementComponent::OnOrientationChanged(VaneUI::VaneScreenOrientation) {
    if (Engine::LayoutElement* element = _layoutElement.Get(); element && Value) {
        Value->Apply(*element);
    }
}

void DeviceSpecificLayoutGroupComponent::OnAwake() {
    _group = gameObject()->GetComponent<Engine::HorizontalOrVerticalLayoutGroup>();
    OnOrientationChanged(VaneUI::VaneScreenOrientation::Nothing);
}

void DeviceSpecificLayoutGroupComponent::OnOrientationChanged(VaneUI::VaneScreenOrientation) {
    // The handle is resolved on each event, so a group destroyed in the meantime is skipped, as is
    // an unset Value.
    if (Engine::HorizontalOrVerticalLayoutGroup* group = _group.Get(); group && Value) {
        Value->Apply(*group);
    }
}

void DeviceSpecificRectTransformComponent::OnAwake() {
    _rect = gameObject()->rectTransform();
    OnOrientationChanged(VaneUI::VaneScreenOrientation::Nothing);
}

void DeviceSpecificRectTransformComponent::OnOrientationChanged(VaneUI::VaneScreenOrientation) {
    if (Engine::RectTransform* rect = _rect.Get(); rect && Value) {
        Value->Apply(*rect);
    }
}

} // namespace Corvane::UiElements
