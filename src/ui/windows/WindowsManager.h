#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/TemplateReference.h"
#include "ui/windows/IControllersFactory.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/NavigationStack.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Engine {
class Canvas;
}

namespace Corvane::VaneUI {

class AbstractWindowView;
class CanvasScalerUtil;
class IBackButtonListener;

using UiSceneSettingsList = std::vector<std::shared_ptr<UiSceneSettingsBase>>;

// The one object per scene that opens, closes and finds every window. A
// component on the scene's UI canvas: every window object it makes is a
// child of its object. Controllers are made once per type and views once
// per type and orientation, then reused until Unload, until a one-off
// window closes or until the registry they came from is removed. Needs
// Initialize before windows are opened. Main thread only.
class WindowsManager : public Engine::Behaviour, public IWindowsManager, public IControllersFactory {
public:
    static void DescribeCopy(Engine::CopyDescription<WindowsManager>& d) { d.Base<Engine::Behaviour>(); }
    static constexpr const char* Tag = "[VaneUI]";

    ~WindowsManager() override;

    // Each shorter form fills in what it lacks: the registries authored on
    // the manager (SetSettings), a device-type provider answering from the
    // screen, a new stack over the manager, and the canvas scaler utility
    // and back-button listener found on the manager's object. A second call
    // first unloads everything of the first. The manager keeps the very list
    // it is given and adds to and removes from it.
    void Initialize(std::shared_ptr<Localization::ILocalizationListener> localization);
    void Initialize(std::shared_ptr<UiSceneSettingsBase> settings,
                    std::shared_ptr<Localization::ILocalizationListener> localization);
    void Initialize(std::shared_ptr<UiSceneSettingsBase> settings,
                    std::shared_ptr<Core::IDeviceTypeProvider> deviceType,
                    std::shared_ptr<Localization::ILocalizationListener> localization);
    void Initialize(std::shared_ptr<UiSceneSettingsList> settings,
                    std::shared_ptr<Localization::ILocalizationListener> localization);
    void Initialize(std::shared_ptr<UiSceneSettingsList> settings,
                    std::shared_ptr<Core::IDeviceTypeProvider> deviceType,
                    std::shared_ptr<Localization::ILocalizationListener> localization);
    void Initialize(std::shared_ptr<UiSceneSettingsList> settings,
                    std::shared_ptr<Core::IDeviceTypeProvider> deviceType,
                    std::shared_ptr<Localization::ILocalizationListener> localization,
                    std::shared_ptr<NavigationStack> stack);
    // `canvasScaler` and `backButton` may be null; both must outlive the
    // manager's initialisation.
    void Initialize(std::shared_ptr<UiSceneSettingsList> settings,
                    std::shared_ptr<Core::IDeviceTypeProvider> deviceType,
                    std::shared_ptr<Localization::ILocalizationListener> localization,
                    std::shared_ptr<NavigationStack> stack, CanvasScalerUtil* canvasScaler,
                    IBackButtonListener* backButton);

    // The registries the one-argument Initialize uses.
    void SetSettings(UiSceneSettingsList settings) { *_settings = std::move(settings); }
    bool IsInitialized() const { return _isInitialized; }
    Engine::Canvas* Canvas();
    // A stack over this manager, for the longer Initialize forms.
    std::shared_ptr<NavigationStack> MakeStack() { return std::make_shared<NavigationStack>(*this); }
    NavigationStack* Stack() const { return _stack.get(); }

    // IWindowsManager
    Base::Event<const WindowControllerPtr&>& OpenWindow() override { return _openWindow; }
    Base::Event<const WindowControllerPtr&>& WindowClosed() override { return _windowClosed; }
    Base::Event<VaneScreenOrientation>& OrientationChanged() override { return _orientationChanged; }
    VaneScreenOrientation Orientation() const override { return _orientation; }
    const std::function<void()>& OnEscape() const override { return _onEscape; }
    void SetOnEscape(std::function<void()> onEscape) override { _onEscape = std::move(onEscape); }
    bool IsTablet() const override;
    bool IsOpened(const Core::TypeKey& controllerType) const override;
    WindowControllerPtr GetTop() const override;
    // Throws ArgumentException for a type that is not a window controller.
    WindowControllerPtr Open(const Core::TypeKey& controllerType,
                             std::shared_ptr<IWindowTransition> transition, bool isPopup) override;
    WindowControllerPtr OpenWithArgument(const Core::TypeKey& controllerType,
                                         const std::function<void(IWindowController&)>& handOver,
                                         std::shared_ptr<IWindowTransition> transition,
                                         bool isPopup) override;
    using IWindowsManager::Open;
    WindowControllerPtr Back(std::shared_ptr<IWindowTransition> transition = {}) override;
    WindowControllerPtr Back(int count, std::shared_ptr<IWindowTransition> transition = {}) override;
    WindowControllerPtr BackToSelectWindow(const Core::TypeKey& controllerType,
                                           std::shared_ptr<IWindowTransition> transition = {}) override;
    using IWindowsManager::BackToSelectWindow;
    bool Close(const Core::TypeKey& controllerType, bool withOpenPrevious = true) override;
    using IWindowsManager::Close;
    bool CloseTopmost(bool withOpenPrevious = false) override;
    IWindowView* GetView(const Core::TypeKey& viewType) override;
    void AddUiSceneSettings(std::shared_ptr<UiSceneSettingsBase> sceneSettings) override;
    void RemoveSceneSettings(const std::shared_ptr<UiSceneSettingsBase>& sceneSettings) override;
    void Unload() override;

    bool IsTopPopup() const override;
    void CloseAll();
    // Every registry is asked, none skipped; true when any replaced.
    bool ReplaceTemplate(const Core::TypeKey& type, const Engine::TemplateReference& replacement,
                         bool isTablet);
    bool ReplaceViewController(const Core::TypeKey& type, const Engine::TemplateReference& replacement,
                               bool isTablet);
    bool ReplaceView(const Core::TypeKey& type, const Engine::TemplateReference& replacement, bool isTablet);

    // IControllersFactory
    WindowControllerPtr GetController(const Core::TypeKey& type) override;
    using IControllersFactory::GetController;
    void UnloadController(const WindowControllerPtr& controller) override;

    // Raised by every manager of the current runtime, with the manager.
    static Base::Event<const WindowControllerPtr&, IWindowsManager&>& OpenWindowStatic();
    static Base::Event<const WindowControllerPtr&, IWindowsManager&>& WindowClosedStatic();
    static Base::Event<VaneScreenOrientation>& OrientationChangedStatic();

protected:
    void OnRectTransformDimensionsChange() override;

private:
    struct WindowViewInstance {
        Core::TypeKey Type; // as asked, not necessarily the template's class
        AbstractWindowView* Instance = nullptr;
        Engine::Handle<Engine::GameObject> Object;
        VaneScreenOrientation Orientation = VaneScreenOrientation::Nothing;
    };
    struct Recorded {
        std::shared_ptr<UiSceneSettingsBase> Settings;
        std::set<std::string> Names;
    };

    using ReplaceOperation = bool (UiSceneSettingsBase::*)(const Core::TypeKey&,
                                                           const Engine::TemplateReference&, bool);
    static VaneScreenOrientation ScreenOrientation();
    bool ReplaceInAll(ReplaceOperation replace, const Core::TypeKey& type,
                      const Engine::TemplateReference& replacement, bool isTablet);
    // Throws InvalidOperationException before Initialize.
    NavigationStack& InitializedStack() const;
    WindowControllerPtr Opened(WindowControllerPtr controller);
    void RaiseOpened(const WindowControllerPtr& controller);
    void OnWindowClosed(const WindowControllerPtr& controller);
    void OnBack();
    AbstractWindowView* FindViewTemplate(const Core::TypeKey& type);
    Engine::GameObject* InstantiateViewController(const Core::TypeKey& type);
    void Record(const std::shared_ptr<UiSceneSettingsBase>& settings, const std::string& name);
    AbstractWindowView* MakeView(const Core::TypeKey& type, const AbstractWindowView& viewTemplate);
    WindowControllerPtr CachedController(const Core::TypeKey& type) const;

    std::shared_ptr<UiSceneSettingsList> _settings = std::make_shared<UiSceneSettingsList>();
    Engine::Canvas* _canvas = nullptr;
    std::vector<std::pair<Core::TypeKey, WindowControllerPtr>> _windowControllers;
    std::vector<Recorded> _viewTypesPerSettings;
    std::vector<WindowViewInstance> _windowViews;
    CanvasScalerUtil* _canvasScalerUtil = nullptr;
    std::shared_ptr<NavigationStack> _stack;
    std::shared_ptr<Core::IDeviceTypeProvider> _deviceTypeProvider;
    std::shared_ptr<Localization::ILocalizationListener> _localizationProvider;
    IBackButtonListener* _backButtonListener = nullptr;
    std::function<void()> _onEscape;
    bool _isInitialized = false;
    VaneScreenOrientation _orientation = VaneScreenOrientation::Portrait;
    // The device kind the open views were laid out for.
    bool _isTabletLayout = false;
    Base::Event<const WindowControllerPtr&> _openWindow;
    Base::Event<const WindowControllerPtr&> _windowClosed;
    Base::Event<VaneScreenOrientation> _orientationChanged;
};

} // namespace Corvane::VaneUI
