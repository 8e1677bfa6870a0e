/*
 * Applies device-dependent layout values to engine objects when they wake and again when the
 * screen turns. The components differ in what they write to, but share one lookup of the windows
 * manager whose orientation changes they follow. In the two components defined in full here,
 * OnAwake applies at once unless ManualApply leaves that to the owner, and OnOrientationChanged
 * repeats the application.
 */
#include "daily_challenge/ui/layout/DailyChallengeLayoutComponents.h"

#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/DailyChallengeAdapterUi.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

// The windows manager the game's UI adapter gives the module's root.
std::shared_ptr<VaneUI::IWindowsManager> ModuleWindowsManager() {
    const auto root = DailyChallengeContext::GetInstance<DailyChallengeController>();
    // Each step of the chain may be null, and a null at any of them ends in an empty pointer
    // instead of a dereference.
    IDailyChallengeAdapterUi* adapter = root ? root->AdapterUi().get() : nullptr;
    VaneUI::IWindowsManager* manager = adapter ? adapter->GetWindowsManager() : nullptr;
    // Not owned: the manager holds the windows this component lives in, so
    // it outlives it, and the orientation subscription only watches it.
    return manager ? std::shared_ptr<VaneUI::IWindowsManager>(std::shared_ptr<void>(), manager) : nullptr;
}

} // namespace

void DailyChallengeLayoutComponent::DescribeCopy(Engine::CopyDescription<DailyChallengeLayoutComponent>& d) {
    d.Base<UiElements::DeviceSpecificComponent>();
}

std::shared_ptr<VaneUI::IWindowsManager> DailyChallengeLayoutComponent::FindWindowManager() const {
    return ModuleWindowsManager();
}

void SerializedLayoutElementComponent::DescribeCopy(
    Engine::CopyDescription<SerializedLayoutElementComponent>& d) {
    // Value and ManualApply are the settings to carry over; _layoutElement and _applied belong to
    // one object's run and are left out.
    d.Base<DailyChallengeLayoutComponent>()
        .Field(&SerializedLayoutElementComponent::Value)
        .Field(&SerializedLayoutElementComponent::ManualApply);
}

// Null until the first Apply, which is where the handle is filled.
Engine::LayoutElement* SerializedLayoutElementComponent::LayoutElement() const {
    return _layoutElement.Get();
}

void SerializedLayoutElementComponent::Apply() {
    _layoutElement = gameObject()->GetComponent<Engine::LayoutElement>();
    // Set even when the element or the value is missing, so a later orientation change tries again
    // with whatever is there by then.
    _applied = true;
    if (Engine::LayoutElement* element = _layoutElement.Get(); element && Value) {
        Value->Apply(*element);
    }
}

void SerializedLayoutElementComponent::OnAwake() {
    if (!ManualApply) {
        Apply();
    }
}

void SerializedLayoutElementComponent::OnOrientationChanged(VaneUI::VaneScreenOrientation) {
    // With ManualApply, a turn before the owner's first Apply must not apply the value early.
    if (_applied) {
        Apply();
    }
}

void SerializedLayoutGroupComponent::DescribeCopy(
    Engine::CopyDescription<SerializedLayoutGroupComponent>& d) {
    d.Base<UiElements::DeviceSpecificLayoutGroupComponent>();
}

std::shared_ptr<VaneUI::IWindowsManager> SerializedLayoutGroupComponent::FindWindowManager() const {
    return ModuleWindowsManager();
}

void SerializedRectTransformComponent::DescribeCopy(
    Engine::CopyDescription<SerializedRectTransformComponent>& d) {
    d.Base<DailyChallengeLayoutComponent>()
        .Field(&SerializedRectTransformComponent::Value)
        .Field(&SerializedRectTransformComponent::ManualApply);
}

void SerializedRectTransformComponent::Initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _rect = gameObject()->rectTransform();
}

void SerializedRectTransformComponent::Apply() {
    // The handle is empty until Initialize has run, so an Apply before it does nothing. This also
    // keeps OnOrientationChanged quiet on a manual component not yet initialised, without a test
    // of the flag.
    if (Engine::RectTransform* rect = _rect.Get(); rect && Value) {
        Value->Apply(*rect);
    }
}

void SerializedRectTransformComponent::OnAwake() {
    if (!ManualApply) {
        // Must come before Apply, which would otherwise find no rectangle.
        Initialize();
        Apply();
    }
}

void SerializedRectTransformComponent::OnOrientationChanged(VaneUI::VaneScreenOrientation) {
    Apply();
}

} // namespace Corvane::Tallyrun::DailyChallenge
