#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "ui/elements/DeviceSpecificValue.h"
#include "ui/windows/IWindowsManager.h"

#include <memory>

namespace Corvane::UiElements {

// Applies a device-specific value to a target on its own object when it
// wakes and again after each orientation change the windows manager bound
// in the project context reports. Without a project context or a manager it
// applies once. A missing target or value applies nothing.
class DeviceSpecificComponent : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DeviceSpecificComponent>& d);

    const std::shared_ptr<VaneUI::IWindowsManager>& Manager() const { return _manager; }

protected:
    virtual void OnAwake() {}
    // The manager whose orientation changes it follows: by default the one
    // bound in the project context.
    virtual std::shared_ptr<VaneUI::IWindowsManager> FindWindowManager() const;
    virtual void OnOrientationChanged(VaneUI::VaneScreenOrientation) {}

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<VaneUI::IWindowsManager> _manager;
    Base::Subscription _orientationSubscription;
};

class DeviceSpecificLayoutElementComponent final : public DeviceSpecificComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<DeviceSpecificLayoutElementComponent>& d);
    std::shared_ptr<const DeviceSpecificLayoutElementSettings> Value;

protected:
    void OnAwake() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation) override;

private:
    Engine::Handle<Engine::LayoutElement> _layoutElement;
};

// Open so that a module whose windows live under a windows manager of its
// own follows that one (its FindWindowManager).
class DeviceSpecificLayoutGroupComponent : public DeviceSpecificComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<DeviceSpecificLayoutGroupComponent>& d);
    std::shared_ptr<const DeviceSpecificLayoutGroupSettings> Value;

protected:
    void OnAwake() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation) override;

private:
    Engine::Handle<Engine::HorizontalOrVerticalLayoutGroup> _group;
};

class DeviceSpecificRectTransformComponent final : public DeviceSpecificComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<DeviceSpecificRectTransformComponent>& d);
    std::shared_ptr<const DeviceSpecificRectTransform> Value;

protected:
    void OnAwake() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation) override;

private:
    Engine::Handle<Engine::RectTransform> _rect;
};

} // namespace Corvane::UiElements
