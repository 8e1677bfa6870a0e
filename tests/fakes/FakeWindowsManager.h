/*
 * Keeps a stack of window controllers in memory and answers the windows-manager calls from it at
 * once, without views or transitions. Open finds the factory registered for a type, pushes the new
 * controller, shows it and raises the open event; the backward calls pop entries from the top, and
 * Close takes one out at whatever depth it lies. The stack, its events and the `Calls` log belong
 * to one manager object and have no lock. A factory has to be registered with Add before its type
 * can be opened.
 */
#pragma once

// Header-only, so that only the test programs that link the window system
// (tallyrun_ui_windows) and the engine include it.

#include "base/Event.h"
#include "core/di/TypeKey.h"
#include "engine/Behaviour.h"
#include "ui/windows/IWindowsManager.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Fakes {

// A window controller that only has a screen id; test window classes
// derive from it.
class FakeWindowController : public VaneUI::IWindowController {
public:
    explicit FakeWindowController(std::string screenId) : _screenId(std::move(screenId)) {}

    VaneUI::VaneUiMultiTouch MultiTouch() const override { return VaneUI::VaneUiMultiTouch::Ignore; }
    bool IsStatusBar() const override { return false; }
    Core::StatusBarStyle StatusBar() const override { return {}; }
    // Follows the shown flag, since Subscribe and Unsubscribe do nothing here.
    bool IsSubscribed() const override { return _shown; }
    bool IsShown() const override { return _shown; }
    bool IsOneOff() const override { return false; }
    VaneUI::SafeAreaBase* SafeArea() const override { return nullptr; }
    std::shared_ptr<VaneUI::IWindowTransition> DefaultOpenTransaction() const override { return nullptr; }
    void SetDefaultOpenTransaction(std::shared_ptr<VaneUI::IWindowTransition>) override {}
    std::shared_ptr<VaneUI::IWindowTransition> DefaultCloseTransaction() const override { return nullptr; }
    void SetDefaultCloseTransaction(std::shared_ptr<VaneUI::IWindowTransition>) override {}
    Core::TypeKey ViewType() const override { return {}; }
    void Init(VaneUI::IWindowsManager*, VaneUI::IWindowView*,
              std::shared_ptr<Localization::ILocalizationListener>) override {}
    Engine::GameObject* GetView() const override { return nullptr; }
    std::string ScreenId() const override { return _screenId; }
    void Subscribe() override {}
    void Unsubscribe() override {}
    void Show(bool, std::function<void()> onComplete) override {
        // The flag changes before the callback, which runs before Show returns, so the callback
        // already sees IsShown as true. The callback may be empty, as in the manager's own calls,
        // and calling an empty std::function would throw.
        _shown = true;
        if (onComplete) {
            onComplete();
        }
    }
    void Hide(bool, bool, std::function<void()> onComplete) override {
        _shown = false;
        if (onComplete) {
            onComplete();
        }
    }
    void Unload() override {}

private:
    std::string _screenId;
    bool _shown = false;
};

// A windows manager over a plain stack of controllers, as a component (the
// scene's manager is one), with a log of the calls that change the stack.
// Controllers come from the factories registered with Add; Back answers
// null while `RefuseBacks` is set, as the real one does during a transition.
class FakeWindowsManager : public Engine::Behaviour, public VaneUI::IWindowsManager {
public:
    // Wraps the typed factory in one that returns the base pointer, so that all of them fit one
    // map. Adding the same type again replaces its factory. The factory runs at each Open, not
    // here.
    template <typename T> void Add(std::function<std::shared_ptr<T>()> make) {
        _factories[Core::TypeKey::Of<T>()] = [make = std::move(make)] {
            return VaneUI::WindowControllerPtr(make());
        };
    }
    template <typename T> std::shared_ptr<T> Push(bool isPopup = false) {
        // Null when no factory is registered for T, because Open then returns null and the cast
        // passes it on.
        return std::dynamic_pointer_cast<T>(Open(Core::TypeKey::Of<T>(), nullptr, isPopup));
    }

    int RefuseBacks = 0; // the next this many Back calls answer null, changing nothing
    // Back, Close and BackToSelectWindow are logged even when they change nothing; an Open without
    // a factory is not logged, and neither is Unload.
    std::vector<std::string> Calls;

    bool IsTopPopup() const override { return !_stack.empty() && _stack.back().Popup; }
    std::size_t Depth() const { return _stack.size(); }

    bool IsTablet() const override { return false; }
    Base::Event<const VaneUI::WindowControllerPtr&>& OpenWindow() override { return _openWindow; }
    Base::Event<const VaneUI::WindowControllerPtr&>& WindowClosed() override { return _windowClosed; }
    Base::Event<VaneUI::VaneScreenOrientation>& OrientationChanged() override { return _orientationChanged; }
    VaneUI::VaneScreenOrientation Orientation() const override {
        return VaneUI::VaneScreenOrientation::Portrait;
    }
    const std::function<void()>& OnEscape() const override { return _onEscape; }
    // The handler is only stored; a test that wants an escape press calls what OnEscape returns.
    void SetOnEscape(std::function<void()> onEscape) override { _onEscape = std::move(onEscape); }

    bool IsOpened(const Core::TypeKey& type) const override { return FindLast(type) >= 0; }
    VaneUI::WindowControllerPtr GetTop() const override {
        return _stack.empty() ? nullptr : _stack.back().Controller;
    }
    VaneUI::WindowControllerPtr Open(const Core::TypeKey& type, std::shared_ptr<VaneUI::IWindowTransition>,
                                     bool isPopup) override {
        const auto found = _factories.find(type);
        if (found == _factories.end()) {
            return nullptr;
        }
        Calls.push_back("Open " + type.ShortName() + (isPopup ? " popup" : ""));
        VaneUI::WindowControllerPtr controller = found->second();
        // Pushed before Show and the event, so a subscriber to OpenWindow already finds the new
        // controller through GetTop.
        _stack.push_back({controller, isPopup});
        controller->Show(false, {});
        _openWindow.Invoke(controller);
        return controller;
    }
    VaneUI::WindowControllerPtr Back(std::shared_ptr<VaneUI::IWindowTransition> = {}) override {
        Calls.push_back("Back");
        // Tested before the empty check, so a refused call uses up one refusal even when there is
        // nothing to close.
        if (RefuseBacks > 0) {
            --RefuseBacks;
            return nullptr;
        }
        if (_stack.empty()) {
            return nullptr;
        }
        PopTop();
        // The result is the window now on top. It is null after the last window closes, as it is
        // for a refusal or an empty stack, so null alone does not tell these apart.
        return GetTop();
    }
    VaneUI::WindowControllerPtr Back(int count,
                                     std::shared_ptr<VaneUI::IWindowTransition> transition = {}) override {
        VaneUI::WindowControllerPtr top;
        // Each step is a full Back with its own log entry and its own refusal check. With four
        // windows, a count of 3 and `RefuseBacks` at 1, the first step does nothing and the other
        // two leave two windows. A count of 0 or less returns null.
        for (int i = 0; i < count; ++i) {
            top = Back(transition);
        }
        return top;
    }
    VaneUI::WindowControllerPtr BackToSelectWindow(const Core::TypeKey& type,
                                                   std::shared_ptr<VaneUI::IWindowTransition> = {}) override {
        Calls.push_back("BackToSelectWindow " + type.ShortName());
        const int index = FindLast(type);
        if (index < 0) {
            return nullptr;
        }
        // Keeps the found window and all below it: with four windows and index 1, two are popped.
        // The pops bypass Back, so they add no "Back" entries and ignore `RefuseBacks`.
        while (static_cast<int>(_stack.size()) > index + 1) {
            PopTop();
        }
        return GetTop();
    }
    bool Close(const Core::TypeKey& type, bool = true) override {
        Calls.push_back("Close " + type.ShortName());
        const int index = FindLast(type);
        if (index < 0) {
            return false;
        }
        // This copy keeps the controller alive after its entry is erased, so the event can still
        // pass it on.
        VaneUI::WindowControllerPtr closed = _stack[static_cast<std::size_t>(index)].Controller;
        _stack.erase(_stack.begin() + index);
        _windowClosed.Invoke(closed);
        return true;
    }
    // Goes through Back, so it is logged as "Back" and obeys `RefuseBacks`.
    bool CloseTopmost(bool = false) override { return Back() != nullptr; }
    VaneUI::IWindowView* GetView(const Core::TypeKey&) override { return nullptr; }
    void AddUiSceneSettings(std::shared_ptr<VaneUI::UiSceneSettingsBase>) override {}
    void RemoveSceneSettings(const std::shared_ptr<VaneUI::UiSceneSettingsBase>&) override {}
    void Unload() override {
        // Closes from the top down, with a Hide and a closed event for each window.
        while (!_stack.empty()) {
            PopTop();
        }
    }

private:
    struct Entry {
        VaneUI::WindowControllerPtr Controller;
        bool Popup;
    };
    int FindLast(const Core::TypeKey& type) const {
        // Searches from the top, so the most recently opened match wins. The index is signed so
        // that the loop can run past 0 and end.
        for (int i = static_cast<int>(_stack.size()) - 1; i >= 0; --i) {
            if (type.IsInstanceOfType(_stack[static_cast<std::size_t>(i)].Controller.get())) {
                return i;
            }
        }
        return -1;
    }
    void PopTop() {
        // The stack must not be empty, which each caller checks first. The entry is removed before
        // Hide and the event, so handlers see the stack without it, while this copy keeps the
        // controller alive.
        VaneUI::WindowControllerPtr closed = _stack.back().Controller;
        _stack.pop_back();
        closed->Hide(false, false, {});
        _windowClosed.Invoke(closed);
    }

    std::map<Core::TypeKey, std::function<VaneUI::WindowControllerPtr()>,
             bool (*)(const Core::TypeKey&, const Core::TypeKey&)>
        _factories{[](const Core::TypeKey& a, const Core::TypeKey& b) { return a.Hash() < b.Hash(); }};
    std::vector<Entry> _stack;
    Base::Event<const VaneUI::WindowControllerPtr&> _openWindow;
    Base::Event<const VaneUI::WindowControllerPtr&> _windowClosed;
    Base::Event<VaneUI::VaneScreenOrientation> _orientationChanged;
    std::function<void()> _onEscape;
};

} // namespace Corvane::Fakes
