#pragma once

#include "daily_challenge/ui/layout/SerializedValue.h"
#include "ui/elements/DeviceSpecificComponent.h"

#include <memory>

namespace Corvane::Engine {
class LayoutElement;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::DailyChallenge {

// The module's layout components follow the orientation changes of the
// windows manager the game's UI adapter gives the module's root (found in
// the module's service map when the object wakes); without a root, an
// adapter or a manager they apply once and follow nothing.
class DailyChallengeLayoutComponent : public UiElements::DeviceSpecificComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeLayoutComponent>& d);

protected:
    std::shared_ptr<VaneUI::IWindowsManager> FindWindowManager() const override;
};

// Applies its value to its object's layout element as it wakes (unless
// `ManualApply`: its owner calls Apply, as often as it likes) and again at
// each orientation change once applied.
class SerializedLayoutElementComponent final : public DailyChallengeLayoutComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<SerializedLayoutElementComponent>& d);

    std::shared_ptr<const SerializedLayoutElementSettings> Value;
    bool ManualApply = false;

    void Apply();
    Engine::LayoutElement* LayoutElement() const;

protected:
    void OnAwake() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation) override;

private:
    Engine::Handle<Engine::LayoutElement> _layoutElement;
    bool _applied = false;
};

// The UI kit's layout group component (its value applied to its object's
// horizontal or vertical layout group as it wakes and at each orientation
// change), following the module's windows manager as the others here do.
class SerializedLayoutGroupComponent final : public UiElements::DeviceSpecificLayoutGroupComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<SerializedLayoutGroupComponent>& d);

protected:
    std::shared_ptr<VaneUI::IWindowsManager> FindWindowManager() const override;
};

// Applies its value to its object's rectangle: as it wakes unless
// `ManualApply` (its owner then calls Initialize and Apply), and at each
// orientation change once initialised. A missing value or rectangle
// applies nothing.
class SerializedRectTransformComponent final : public DailyChallengeLayoutComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<SerializedRectTransformComponent>& d);

    std::shared_ptr<const SerializedRectTransform> Value;
    bool ManualApply = false;

    // Once: takes its object's rectangle.
    void Initialize();
    void Apply();

protected:
    void OnAwake() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation) override;

private:
    Engine::Handle<Engine::RectTransform> _rect;
    bool _isInitialized = false;
};

} // namespace Corvane::Tallyrun::DailyChallenge
