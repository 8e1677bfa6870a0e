/*
 * Supplies the window classes that tests register, open and close, and a factory for the objects
 * that carry their views. Each controller that derives from AbstractWindowController names its
 * view class as the template argument, and MenuView and DialogView each serve two controllers. The
 * fixed ScreenId strings are what tests read back from event logs and from the top window.
 * ViewBuilder defers all work: it returns a builder, and each call of that builder with a parent
 * creates a new object.
 */
#pragma once

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/WindowControllerBase.h"

#include <functional>
#include <string>

// Views, controllers and their templates for the registry and manager tests.
namespace Corvane::VaneUI::Testing {

class MenuView : public AbstractWindowView {
public:
    static void DescribeCopy(Engine::CopyDescription<MenuView>& d) { d.Base<AbstractWindowView>(); }

protected:
    void OnUnsubscribe() override {}
};
class WideMenuView : public MenuView {
public:
    static void DescribeCopy(Engine::CopyDescription<WideMenuView>& d) { d.Base<MenuView>(); }
};
class DialogView : public AbstractWindowView {
public:
    static void DescribeCopy(Engine::CopyDescription<DialogView>& d) { d.Base<AbstractWindowView>(); }

protected:
    void OnUnsubscribe() override {}
};
// ManagerTest registers no template for this view, which is what makes opening LostController
// fail.
class LostView : public AbstractWindowView {
public:
    static void DescribeCopy(Engine::CopyDescription<LostView>& d) { d.Base<AbstractWindowView>(); }

protected:
    void OnUnsubscribe() override {}
};

class MenuController : public AbstractWindowController<MenuView> {
public:
    std::string ScreenId() const override { return "Menu"; }
    // Gives the view in its own type, so a test can compare instances before and after a rotation.
    MenuView* Current() const { return View(); }

protected:
    void OnSubscribe() override {}
};
class DialogController : public AbstractWindowController<DialogView> {
public:
    std::string ScreenId() const override { return "Dialog"; }

protected:
    void OnSubscribe() override {}
};
class LostController : public AbstractWindowController<LostView> {
public:
    std::string ScreenId() const override { return "Lost"; }

protected:
    void OnSubscribe() override {}
};
// A window that takes a number before it opens.
class CountController : public AbstractWindowController<DialogView>, public IOpen<int> {
public:
    std::string ScreenId() const override { return "Count"; }
    void Open(const int& value) override { Value = value; }
    // Starts at 0, so a test that passes 7 can tell whether the argument arrived.
    int Value = 0;

protected:
    void OnSubscribe() override {}
};
// No public parameterless constructor.
class NeedsArgumentController : public AbstractWindowController<MenuView> {
public:
    // Declaring this constructor suppresses the implicit default one.
    explicit NeedsArgumentController(int) {}
    std::string ScreenId() const override { return "NeedsArgument"; }

protected:
    void OnSubscribe() override {}
};
// Has a type key but no window interface, so an Open by key must reject it at run time.
class NotAWindow : public Core::Bindable {};

// A window that is its own view.
class BannerWindow : public AbstractWindowViewController {
public:
    static void DescribeCopy(Engine::CopyDescription<BannerWindow>& d) {
        d.Base<AbstractWindowViewController>();
    }
    std::string ScreenId() const override { return "Banner"; }
};

// A full-screen object under `parent` with a V on it, for `orientation`.
template <typename V>
Engine::TemplateBuilder
ViewBuilder(std::string name, VaneScreenOrientation orientation = VaneScreenOrientation::Everything,
            std::function<void(Engine::GameObject&, V&)> extra = {}, int* builds = nullptr) {
    // Captures by value, so the builder stays usable after ViewBuilder returns. Only the pointer
    // `builds` is copied, so its counter must outlive the builder's calls.
    return [=](Engine::Transform* parent) {
        if (builds)
            ++*builds;
        Engine::GameObject* go = Engine::GameObject::Create(name, parent);
        go->rectTransform()->SetAnchorMin({0, 0});
        go->rectTransform()->SetAnchorMax({1, 1});
        go->rectTransform()->SetSizeDelta({0, 0});
        V* view = go->AddComponent<V>();
        // For a V outside AbstractWindowView the call is discarded at compile time and
        // `orientation` has no effect.
        if constexpr (std::is_base_of_v<AbstractWindowView, V>)
            view->SetOrientation(orientation);
        // Runs last, so the hook can override what was set above.
        if (extra)
            extra(*go, *view);
        return go;
    };
}

} // namespace Corvane::VaneUI::Testing
