/*
 * Implements the windows-manager interface as if no window were ever open: opening and going back
 * give null, closing gives false, and settings passed in are dropped. The one live path is the
 * orientation event, which subscribers reach through OrientationChanged and a test raises on the
 * public member; both are the same object.
 */
#pragma once

#include "base/Event.h"
#include "core/di/Bindable.h"
#include "ui/windows/IWindowsManager.h"

#include <functional>
#include <memory>

namespace Corvane::Fakes {

// A windows manager for the project context that only raises its
// orientation event (`Orientation_`, invoked by the test); the rest answers
// nothing.
class OrientationWindowsManager final : public Core::Bindable, public VaneUI::IWindowsManager {
public:
    bool IsTablet() const override { return true; }
    // Both window events share one object, which exists so that there is something to return by
    // reference; this class never raises it.
    Base::Event<const VaneUI::WindowControllerPtr&>& OpenWindow() override { return _windowEvent; }
    Base::Event<const VaneUI::WindowControllerPtr&>& WindowClosed() override { return _windowEvent; }
    Base::Event<VaneUI::VaneScreenOrientation>& OrientationChanged() override { return Orientation_; }
    // Stays Portrait whatever value the event is raised with, so a listener has to take the new
    // orientation from the event's argument.
    VaneUI::VaneScreenOrientation Orientation() const override {
        return VaneUI::VaneScreenOrientation::Portrait;
    }
    // Stays empty because SetOnEscape drops its argument, so a caller has to test it before
    // calling it.
    const std::function<void()>& OnEscape() const override { return _escape; }
    void SetOnEscape(std::function<void()>) override {}
    bool IsOpened(const Core::TypeKey&) const override { return false; }
    VaneUI::WindowControllerPtr GetTop() const override { return nullptr; }
    bool IsTopPopup() const override { return false; }
    VaneUI::WindowControllerPtr Open(const Core::TypeKey&, std::shared_ptr<VaneUI::IWindowTransition>,
                                     bool) override {
        return nullptr;
    }
    VaneUI::WindowControllerPtr Back(std::shared_ptr<VaneUI::IWindowTransition>) override { return nullptr; }
    VaneUI::WindowControllerPtr Back(int, std::shared_ptr<VaneUI::IWindowTransition>) override {
        return nullptr;
    }
    VaneUI::WindowControllerPtr BackToSelectWindow(const Core::TypeKey&,
                                                   std::shared_ptr<VaneUI::IWindowTransition>) override {
        return nullptr;
    }
    bool Close(const Core::TypeKey&, bool) override { return false; }
    bool CloseTopmost(bool) override { return false; }
    VaneUI::IWindowView* GetView(const Core::TypeKey&) override { return nullptr; }
    void AddUiSceneSettings(std::shared_ptr<VaneUI::UiSceneSettingsBase>) override {}
    void RemoveSceneSettings(const std::shared_ptr<VaneUI::UiSceneSettingsBase>&) override {}
    void Unload() override {}

    Base::Event<VaneUI::VaneScreenOrientation> Orientation_;

private:
    Base::Event<const VaneUI::WindowControllerPtr&> _windowEvent;
    std::function<void()> _escape;
};

} // namespace Corvane::Fakes
