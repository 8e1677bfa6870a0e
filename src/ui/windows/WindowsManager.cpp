/*
 * Opens windows by controller type and keeps the controllers, view copies and template registries
 * behind them. Navigation goes to a stack, while GetController answers a cached controller or
 * builds one, with a view that is reused or copied from the first fitting template. Initialize
 * must run before a window opens, and it unloads what an earlier call left. When the screen turns,
 * or changes between phone and tablet layout, the manager updates its own state and the layout
 * first and then raises the orientation events, on which shown controllers ask GetView for a view
 * that fits.
 */
#include "ui/windows/WindowsManager.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/extensions/CoreListExt.h"
#include "core/log/EngineConsole.h"
#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/CanvasSystem.h"
#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/core/DeviceTypeProvider.h"
#include "l10n/api/ILocalizationListener.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/DefaultBackButtonListener.h"
#include "ui/windows/UiSceneSettingsBase.h"
#include "ui/windows/utils/CanvasScalerUtil.h"

#include <algorithm>

namespace Corvane::VaneUI {

namespace {

const char* OrientationName(VaneScreenOrientation orientation) {
    switch (orientation) {
    case VaneScreenOrientation::Nothing:
        return "Nothing";
    case VaneScreenOrientation::Portrait:
        return "Portrait";
    case VaneScreenOrientation::Landscape:
        return "Landscape";
    case VaneScreenOrientation::Everything:
        return "Everything";
    }
    return "Nothing";
}

// The name a template is recorded under: its own class's full name.
template <typename T> std::string ClassNameOf(const T& component) {
    // typeid of a reference to a polymorphic object gives its run-time class, so a view found
    // through the AbstractWindowView base is named after its derived class.
    return Core::Detail::KeyOfClass(typeid(component)).FullName();
}

} // namespace

WindowsManager::~WindowsManager() = default;

namespace {
// The current runtime's.
struct StaticEvents {
    Base::Event<const WindowControllerPtr&, IWindowsManager&> OpenWindow;
    Base::Event<const WindowControllerPtr&, IWindowsManager&> WindowClosed;
    Base::Event<VaneScreenOrientation> OrientationChanged;
};
// The three static accessors below read this one object, so managers in the same runtime share
// their listeners.
StaticEvents& Events() {
    return Core::Runtime::Current().GetOrCreate<StaticEvents>();
}
} // namespace

Base::Event<const WindowControllerPtr&, IWindowsManager&>& WindowsManager::OpenWindowStatic() {
    return Events().OpenWindow;
}

Base::Event<const WindowControllerPtr&, IWindowsManager&>& WindowsManager::WindowClosedStatic() {
    return Events().WindowClosed;
}

Base::Event<VaneScreenOrientation>& WindowsManager::OrientationChangedStatic() {
    return Events().OrientationChanged;
}

VaneScreenOrientation WindowsManager::ScreenOrientation() {
    // The comparison is strict: 1920 wide by 1080 high is Landscape, while a square screen counts
    // as Portrait.
    return Engine::Screen::height() < Engine::Screen::width() ? VaneScreenOrientation::Landscape
                                                              : VaneScreenOrientation::Portrait;
}

// ---- initialisation ----

void WindowsManager::Initialize(std::shared_ptr<Localization::ILocalizationListener> localization) {
    // Starts again with the registries already held; Unload drops controllers and records but
    // leaves _settings alone.
    Initialize(_settings, nullptr, std::move(localization));
}

void WindowsManager::Initialize(std::shared_ptr<UiSceneSettingsBase> settings,
                                std::shared_ptr<Localization::ILocalizationListener> localization) {
    Initialize(std::move(settings), nullptr, std::move(localization));
}

void WindowsManager::Initialize(std::shared_ptr<UiSceneSettingsBase> settings,
                                std::shared_ptr<Core::IDeviceTypeProvider> deviceType,
                                std::shared_ptr<Localization::ILocalizationListener> localization) {
    // A null registry becomes a list with one null element, which the loops over the registries
    // skip.
    Initialize(std::make_shared<UiSceneSettingsList>(UiSceneSettingsList{std::move(settings)}),
               std::move(deviceType), std::move(localization));
}

void WindowsManager::Initialize(std::shared_ptr<UiSceneSettingsList> settings,
                                std::shared_ptr<Localization::ILocalizationListener> localization) {
    Initialize(std::move(settings), nullptr, std::move(localization));
}

void WindowsManager::Initialize(std::shared_ptr<UiSceneSettingsList> settings,
                                std::shared_ptr<Core::IDeviceTypeProvider> deviceType,
                                std::shared_ptr<Localization::ILocalizationListener> localization) {
    Initialize(std::move(settings), std::move(deviceType), std::move(localization), nullptr);
}

void WindowsManager::Initialize(std::shared_ptr<UiSceneSettingsList> settings,
                                std::shared_ptr<Core::IDeviceTypeProvider> deviceType,
                                std::shared_ptr<Localization::ILocalizationListener> localization,
                                std::shared_ptr<NavigationStack> stack) {
    // The scaler and the back button listener are looked up on this manager's own object; either
    // may be absent.
    Initialize(std::move(settings), std::move(deviceType), std::move(localization), std::move(stack),
               GetComponent<CanvasScalerUtil>(), GetComponent<IBackButtonListener>());
}

// The overload in which the others end, and the only one that changes state.
void WindowsManager::Initialize(std::shared_ptr<UiSceneSettingsList> settings,
                                std::shared_ptr<Core::IDeviceTypeProvider> deviceType,
                                std::shared_ptr<Localization::ILocalizationListener> localization,
                                std::shared_ptr<NavigationStack> stack, CanvasScalerUtil* canvasScaler,
                                IBackButtonListener* backButton) {
    // Must come before the assignments below: it closes the old windows through the old stack and
    // controller cache, which are replaced or cleared afterwards.
    Unload();
    _orientation = ScreenOrientation();
    // Null gets a default here: an empty registry list, a stack from MakeStack and the standard
    // device provider. Localization, scaler and back button may stay null and are tested where
    // they are used.
    _settings = settings ? std::move(settings) : std::make_shared<UiSceneSettingsList>();
    _stack = stack ? std::move(stack) : MakeStack();
    _deviceTypeProvider = deviceType ? std::move(deviceType) : std::make_shared<Core::DeviceTypeProvider>();
    _localizationProvider = std::move(localization);
    _canvasScalerUtil = canvasScaler;
    // Needs the provider set above. The answer is kept so that a later resize can be compared with
    // it.
    _isTabletLayout = IsTablet();
    _windowControllers.clear();
    _viewTypesPerSettings.clear();
    _windowViews.clear();
    // A listener that is being replaced loses its handler, or it would go on calling this manager.
    // The same listener passed again just gets a new handler below.
    if (_backButtonListener && _backButtonListener != backButton)
        _backButtonListener->SetBackClick({});
    _backButtonListener = backButton;
    // Set on a caller's stack too, so that its closings reach both closing events.
    _stack->WindowClosed = [this](const WindowControllerPtr& controller) { OnWindowClosed(controller); };
    if (_backButtonListener)
        _backButtonListener->SetBackClick([this] { OnBack(); });
    _isInitialized = true;
}

Engine::Canvas* WindowsManager::Canvas() {
    // Looked up on first use, and again on each call for as long as none is found.
    if (!_canvas)
        _canvas = GetComponent<Engine::Canvas>();
    return _canvas;
}

bool WindowsManager::IsTablet() const {
    return _deviceTypeProvider && _deviceTypeProvider->IsTablet();
}

// ---- queries ----

bool WindowsManager::IsOpened(const Core::TypeKey& controllerType) const {
    return _stack && _stack->IsOpened(controllerType);
}

WindowControllerPtr WindowsManager::GetTop() const {
    return _stack ? _stack->GetTop() : nullptr;
}

bool WindowsManager::IsTopPopup() const {
    return _stack && _stack->IsTopPopup();
}

// ---- open, back, close ----

NavigationStack& WindowsManager::InitializedStack() const {
    // The queries above answer false or null without a stack; the calls that need one end here
    // with an exception instead.
    if (!_stack)
        throw Base::InvalidOperationException("The windows manager needs Initialize before windows open.");
    return *_stack;
}

void WindowsManager::RaiseOpened(const WindowControllerPtr& controller) {
    // This manager's listeners hear of the window before the static ones.
    _openWindow.Invoke(controller);
    OpenWindowStatic().Invoke(controller, *this);
}

// Raises the opened events for a real controller and hands it on; null passes through silently.
// Back and BackToSelectWindow use it too, so a window that navigation returns to is announced just
// like a new one.
WindowControllerPtr WindowsManager::Opened(WindowControllerPtr controller) {
    if (controller)
        RaiseOpened(controller);
    return controller;
}

WindowControllerPtr WindowsManager::Open(const Core::TypeKey& controllerType,
                                         std::shared_ptr<IWindowTransition> transition, bool isPopup) {
    // A type that is no window controller is refused before the escape handler or the stack is
    // touched.
    if (!Core::TypeKey::Of<IWindowController>().IsAssignableFrom(controllerType))
        throw Base::ArgumentException(std::string(Tag) + " " +
                                          (controllerType ? controllerType.ShortName() : "null") +
                                          " not implements IWindowController",
                                      "type");
    // Each navigation call drops the escape handler, so that one set for the window being left
    // does not catch back presses in the next. It is cleared before the push, so a handler set
    // while the new window opens stays.
    _onEscape = nullptr;
    return Opened(InitializedStack().Push(controllerType, isPopup, std::move(transition)));
}

WindowControllerPtr WindowsManager::OpenWithArgument(const Core::TypeKey& controllerType,
                                                     const std::function<void(IWindowController&)>& handOver,
                                                     std::shared_ptr<IWindowTransition> transition,
                                                     bool isPopup) {
    if (!Core::TypeKey::Of<IWindowController>().IsAssignableFrom(controllerType))
        throw Base::ArgumentException(std::string(Tag) + " " +
                                          (controllerType ? controllerType.ShortName() : "null") +
                                          " not implements IWindowController",
                                      "type");
    _onEscape = nullptr;
    return Opened(InitializedStack().Push(controllerType, handOver, isPopup, std::move(transition)));
}

WindowControllerPtr WindowsManager::Back(std::shared_ptr<IWindowTransition> transition) {
    _onEscape = nullptr;
    // With no window on top there is nothing to pop: the caller gets null and no event is raised.
    if (!_stack || !_stack->GetTop())
        return nullptr;
    return Opened(_stack->Pop(std::move(transition), true));
}

WindowControllerPtr WindowsManager::Back(int count, std::shared_ptr<IWindowTransition> transition) {
    _onEscape = nullptr;
    if (!_stack || !_stack->GetTop())
        return nullptr;
    return Opened(_stack->Pop(count, std::move(transition)));
}

WindowControllerPtr WindowsManager::BackToSelectWindow(const Core::TypeKey& controllerType,
                                                       std::shared_ptr<IWindowTransition> transition) {
    _onEscape = nullptr;
    // Unlike Back, this throws before Initialize, since it goes through InitializedStack.
    return Opened(InitializedStack().BackToSelectedWindow(controllerType, std::move(transition)));
}

bool WindowsManager::Close(const Core::TypeKey& controllerType, bool withOpenPrevious) {
    _onEscape = nullptr;
    return InitializedStack().Close(controllerType, withOpenPrevious);
}

bool WindowsManager::CloseTopmost(bool withOpenPrevious) {
    _onEscape = nullptr;
    return InitializedStack().Pop(nullptr, withOpenPrevious) != nullptr;
}

void WindowsManager::CloseAll() {
    _onEscape = nullptr;
    if (_stack)
        _stack->CloseAll();
}

void WindowsManager::OnBack() {
    // An escape handler takes the press in place of navigation and is not cleared here, so it also
    // gets the next press unless it removes itself or navigates.
    if (_onEscape) {
        // A copy: the handler may clear or replace the slot.
        auto handler = _onEscape;
        handler();
        return;
    }
    Back();
}

void WindowsManager::OnWindowClosed(const WindowControllerPtr& controller) {
    _windowClosed.Invoke(controller);
    WindowClosedStatic().Invoke(controller, *this);
}

// ---- templates ----

void WindowsManager::Record(const std::shared_ptr<UiSceneSettingsBase>& settings, const std::string& name) {
    // Names are kept per registry, and RemoveSceneSettings compares them with the view types of
    // live controllers. They form a set, so recording the same template again changes nothing.
    auto it = std::ranges::find_if(_viewTypesPerSettings,
                                   [&](const Recorded& r) { return r.Settings == settings; });
    if (it == _viewTypesPerSettings.end()) {
        _viewTypesPerSettings.push_back({settings, {}});
        // push_back may move the elements, so the iterator is taken anew.
        it = _viewTypesPerSettings.end() - 1;
    }
    it->Names.insert(name);
}

AbstractWindowView* WindowsManager::FindViewTemplate(const Core::TypeKey& type) {
    const bool isTablet = IsTablet();
    // A registry answers with a view of the class or of a class derived from
    // it; a later registry's view of the class itself wins over an earlier
    // derived one, so a window never opens in another window's richer view.
    AbstractWindowView* derived = nullptr;
    std::shared_ptr<UiSceneSettingsBase> derivedSettings;
    for (const auto& settings : *_settings) {
        if (!settings)
            continue;
        if (AbstractWindowView* found = settings->GetView(type, isTablet, _orientation)) {
            const std::string name = ClassNameOf(*found);
            // An exact class ends the search. If registry A holds a view derived from the type and
            // B, after it, the type itself, A's view is only remembered and B's is returned;
            // without B, the loop ends and A's view serves.
            if (name == type.FullName()) {
                Record(settings, name);
                return found;
            }
            // Only the first derived view is kept, so among derived ones the earlier registry
            // wins.
            if (!derived) {
                derived = found;
                derivedSettings = settings;
            }
        }
    }
    if (derived) {
        Record(derivedSettings, ClassNameOf(*derived));
        return derived;
    }
    Log::EngineConsole::LogError(Base::Format("[VaneUI] No template of type: {0} for orientation: {1}",
                                              type ? type.ShortName() : "null",
                                              OrientationName(_orientation)));
    return nullptr;
}

// Here the first registry with an answer wins, with no preference for the exact class, and
// orientation plays no part. The template itself stays untouched; the caller gets a copy placed
// under this manager's transform.
Engine::GameObject* WindowsManager::InstantiateViewController(const Core::TypeKey& type) {
    const bool isTablet = IsTablet();
    for (const auto& settings : *_settings) {
        if (!settings)
            continue;
        if (AbstractWindowViewController* found = settings->GetViewController(type, isTablet)) {
            Record(settings, ClassNameOf(*found));
            return Engine::Object::Instantiate(found->gameObject(), transform());
        }
    }
    Log::EngineConsole::LogError(std::string("[VaneUI] No template of type: ") + type.ShortName());
    return nullptr;
}

AbstractWindowView* WindowsManager::MakeView(const Core::TypeKey& type,
                                             const AbstractWindowView& viewTemplate) {
    Engine::GameObject* copy = Engine::Object::Instantiate(viewTemplate.gameObject(), transform());
    auto* view = copy ? copy->GetComponent<AbstractWindowView>() : nullptr;
    // A copy without a view component is of no use, so it is destroyed rather than left under the
    // manager.
    if (!view) {
        Engine::Object::Destroy(copy);
        return nullptr;
    }
    view->Init();
    // Kept under the requested type, not the copy's own class, so that the same request finds a
    // derived view again. The orientation is the one the copy was made in, not the flags of its
    // template.
    _windowViews.push_back({type, view, copy, _orientation});
    return view;
}

WindowControllerPtr WindowsManager::CachedController(const Core::TypeKey& type) const {
    // The key must be equal: a controller cached for a derived class does not answer for its base.
    for (const auto& [key, controller] : _windowControllers)
        if (key == type)
            return controller;
    return nullptr;
}

// ---- controllers ----

WindowControllerPtr WindowsManager::GetController(const Core::TypeKey& type) {
    if (auto cached = CachedController(type))
        return cached;
    if (!type)
        return nullptr;
    WindowControllerPtr controller;
    IWindowView* view = nullptr;
    if (Core::TypeKey::Of<IWindowViewController>().IsAssignableFrom(type)) {
        Engine::GameObject* copy = InstantiateViewController(type);
        if (!copy)
            return nullptr;
        for (const auto& component : copy->components()) {
            auto candidate = std::dynamic_pointer_cast<IWindowController>(component);
            // Other window controllers on the same object are passed over; the first component of
            // the requested type is taken.
            if (candidate && type.IsInstanceOfType(candidate.get())) {
                controller = std::move(candidate);
                break;
            }
        }
        if (!controller) {
            // The copy already hangs under this manager, so it must go when no component in it
            // fits.
            Engine::Object::Destroy(copy);
            return nullptr;
        }
    } else {
        const auto& constructors = type.Constructors();
        // The type is known only at run time, so it is built through its listed constructors, and
        // one without parameters is required.
        const auto parameterless = std::ranges::find_if(
            constructors, [](const Core::ConstructorInfo& c) { return c.Parameters.empty(); });
        if (parameterless == constructors.end()) {
            Log::EngineConsole::LogError(std::string("[VaneUI] IWindowController: ") + type.ShortName() +
                                         " hasn't public parameterless constructor");
            return nullptr;
        }
        controller = std::dynamic_pointer_cast<IWindowController>(parameterless->Invoke({}));
        if (!controller)
            return nullptr;
        // Asked of the new object before Init, so a controller must be able to name its view type
        // without manager or view.
        const Core::TypeKey viewType = controller->ViewType();
        for (const auto& instance : _windowViews) {
            // Reuses a copy that still exists and was made in a matching orientation: one made in
            // Portrait (1) serves Portrait again, but for Landscape 1 & 2 is 0 and the search goes
            // on.
            if (instance.Type == viewType && instance.Object.Get() &&
                Matches(instance.Orientation, _orientation)) {
                view = instance.Instance;
                break;
            }
        }
        if (!view) {
            AbstractWindowView* viewTemplate = FindViewTemplate(viewType);
            if (!viewTemplate)
                return nullptr;
            view = MakeView(viewType, *viewTemplate);
            if (!view)
                return nullptr;
        }
    }
    // Init throws for a view of the wrong class, so the controller is cached only after it
    // returns.
    controller->Init(this, view, _localizationProvider);
    _windowControllers.emplace_back(type, controller);
    return controller;
}

// A shown controller calls this after a turn, and getting its current view back means that it need
// not swap.
IWindowView* WindowsManager::GetView(const Core::TypeKey& viewType) {
    AbstractWindowView* viewTemplate = FindViewTemplate(viewType);
    if (!viewTemplate)
        return nullptr;
    // Compares with the template's flags, not the present orientation. A template for Everything
    // (3) matches a copy made in Portrait (1), so that copy also serves Landscape; a template for
    // Landscape (2) alone does not, and a new copy is made.
    for (const auto& instance : _windowViews)
        if (instance.Type == viewType && instance.Object.Get() &&
            Matches(instance.Orientation, viewTemplate->Orientation()))
            return instance.Instance;
    return MakeView(viewType, *viewTemplate);
}

void WindowsManager::UnloadController(const WindowControllerPtr& controller) {
    if (!controller)
        return;
    auto cached =
        std::ranges::find_if(_windowControllers, [&](const auto& kv) { return kv.second == controller; });
    if (cached != _windowControllers.end()) {
        // A view controller brings its own object, for which GetController adds no entry to
        // _windowViews.
        if (!dynamic_cast<IWindowViewController*>(controller.get())) {
            // Asked before Unload below, after which the controller no longer has its view.
            Engine::GameObject* object = controller->GetView();
            auto instance = std::ranges::find_if(_windowViews, [&](const WindowViewInstance& i) {
                return object && i.Object.Get() == object;
            });
            if (instance != _windowViews.end())
                _windowViews.erase(instance);
        }
        _windowControllers.erase(cached);
        const Core::TypeKey viewType = controller->ViewType();
        if (viewType)
            for (auto& recorded : _viewTypesPerSettings)
                recorded.Names.erase(viewType.FullName());
    }
    // Outside the test above, so a controller that is not in the cache is unloaded too.
    controller->Unload();
}

// ---- registries ----

void WindowsManager::AddUiSceneSettings(std::shared_ptr<UiSceneSettingsBase> sceneSettings) {
    Extensions::CoreListExt::AddOnce(*_settings, std::move(sceneSettings));
}

void WindowsManager::RemoveSceneSettings(const std::shared_ptr<UiSceneSettingsBase>& sceneSettings) {
    auto it = std::ranges::find(*_settings, sceneSettings);
    if (!sceneSettings || it == _settings->end())
        return;
    // Taken out first, so that a window reopened further down cannot get its template from the
    // registry being removed.
    _settings->erase(it);
    auto recorded = std::ranges::find_if(_viewTypesPerSettings,
                                         [&](const Recorded& r) { return r.Settings == sceneSettings; });
    // None of its templates was used, so there are no windows to unload.
    if (recorded == _viewTypesPerSettings.end())
        return;
    const std::set<std::string> names = recorded->Names;
    // Gathered before anything is unloaded, because UnloadController erases from
    // _windowControllers and would break a loop over it. The copies also keep the controllers
    // alive meanwhile.
    std::vector<WindowControllerPtr> owned;
    for (const auto& [key, controller] : _windowControllers) {
        const Core::TypeKey viewType = controller->ViewType();
        if (viewType && names.contains(viewType.FullName()))
            owned.push_back(controller);
    }
    // Must be asked while the top window is still on the stack. With no top, GetTop gives null,
    // which is never among the gathered controllers.
    const bool topWasOwned = std::ranges::find(owned, GetTop()) != owned.end();
    for (const auto& controller : owned) {
        // The stack lets go of the window before its controller and view are taken down.
        if (_stack)
            _stack->Unload(controller);
        UnloadController(controller);
    }
    // The window that was below the removed one takes the screen and input
    // again, as after a return.
    if (topWasOwned && _stack && !_stack->GetTop() && !_stack->Entries().empty())
        RaiseOpened(_stack->ReopenLast());
    // Searched again rather than erased through the iterator found earlier: reopening a window may
    // record a template and move the elements.
    std::erase_if(_viewTypesPerSettings, [&](const Recorded& r) { return r.Settings == sceneSettings; });
}

bool WindowsManager::ReplaceInAll(ReplaceOperation replace, const Core::TypeKey& type,
                                  const Engine::TemplateReference& replacement, bool isTablet) {
    // Changes registries only: views already copied, shown or cached, stay as they are. The result
    // is true when at least one registry replaced something.
    bool any = false;
    // The call stands to the left of ||, so each registry is asked even after an earlier one has
    // answered true; the other way round, the first success would cut off the rest.
    for (const auto& settings : *_settings)
        if (settings)
            any = ((*settings).*replace)(type, replacement, isTablet) || any;
    return any;
}

bool WindowsManager::ReplaceTemplate(const Core::TypeKey& type, const Engine::TemplateReference& replacement,
                                     bool isTablet) {
    return ReplaceInAll(&UiSceneSettingsBase::ReplaceTemplate, type, replacement, isTablet);
}

bool WindowsManager::ReplaceViewController(const Core::TypeKey& type,
                                           const Engine::TemplateReference& replacement, bool isTablet) {
    return ReplaceInAll(&UiSceneSettingsBase::ReplaceViewController, type, replacement, isTablet);
}

bool WindowsManager::ReplaceView(const Core::TypeKey& type, const Engine::TemplateReference& replacement,
                                 bool isTablet) {
    return ReplaceInAll(&UiSceneSettingsBase::ReplaceView, type, replacement, isTablet);
}

// ---- unload and rotation ----

void WindowsManager::Unload() {
    // The stack unloads first, while the controllers and views it refers to still exist.
    if (_stack)
        _stack->Unload();
    for (const auto& [key, controller] : _windowControllers) {
        const Core::TypeKey viewType = controller->ViewType();
        // Removes each copy of this view type, including one made for another orientation that the
        // controller no longer shows.
        std::erase_if(_windowViews, [&](const WindowViewInstance& instance) {
            if (instance.Type != viewType)
                return false;
            // The handle is empty when the object is already gone; the entry is dropped either
            // way.
            if (Engine::GameObject* object = instance.Object.Get())
                Engine::Object::Destroy(object);
            return true;
        });
        controller->Unload();
    }
    _windowControllers.clear();
    _viewTypesPerSettings.clear();
}

void WindowsManager::OnRectTransformDimensionsChange() {
    // Until Initialize has run there is no stored orientation or layout to compare with.
    if (!_isInitialized)
        return;
    const VaneScreenOrientation orientation = ScreenOrientation();
    // A window resized from a tablet's size to a phone's (or back) turns into
    // the other kind of device: its views re-lay out as for a turn.
    const bool tablet = IsTablet();
    // A resize that changes neither ends here: from 900 by 600 to 1000 by 600 on the same kind of
    // device stays Landscape.
    if (orientation == _orientation && tablet == _isTabletLayout)
        return;
    // Stored before anyone is told, because controllers read the orientation back from the manager
    // and template lookups use it.
    _orientation = orientation;
    _isTabletLayout = tablet;
    if (_canvasScalerUtil)
        _canvasScalerUtil->ApplyDefaultReferenceResolution();
    // The scale is set before this rebuild and the events come after it, so listeners that measure
    // their views find the new sizes.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform());
    if (auto* canvases = Engine::CanvasSystem::Current())
        canvases->LayoutAll();
    // A change of device kind alone is announced here too, with the orientation unchanged, so
    // shown controllers run their orientation step again.
    _orientationChanged.Invoke(orientation);
    OrientationChangedStatic().Invoke(orientation);
}

} // namespace Corvane::VaneUI
