/*
 * Tests the window base classes without a real window stack. FakeManager only answers with an
 * orientation and the view stored for it, and its Rotate raises the event that makes a controller
 * fetch its view again. Hooks overridden in the test classes append to the shared `calls` list, so
 * one vector comparison checks both which hooks ran and in what order. Tests that show or
 * subscribe a window call Init on it first, with the manager and, where mirroring matters, a
 * language listener.
 */
#include "FakeWindows.h"
#include "base/Event.h"
#include "base/Exceptions.h"
#include "engine/CanvasGroup.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "l10n/api/ILocalizationListener.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/WindowControllerBase.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Corvane::VaneUI {
namespace {

using Testing::FakeListener;

using Engine::GameObject;
using Engine::Vector3;

// File-wide because views and controllers hold no reference to the running test. The fixture's
// constructor empties it; otherwise lines of an earlier test in the same process would show up in
// the next comparison.
std::vector<std::string> calls;

class TestView : public AbstractWindowView {
protected:
    // The prefix tells this line from the controller's own "OnUnsubscribe", which follows it in
    // the same list.
    void OnUnsubscribe() override { calls.push_back("view:OnUnsubscribe"); }
};
// Shares only the base class with TestView, so a cast from it to TestView has to fail.
class OtherView : public AbstractWindowView {
protected:
    void OnUnsubscribe() override {}
};

class TestController : public AbstractWindowController<TestView> {
public:
    std::string ScreenId() const override { return "Test"; }
    TestView* Current() const { return View(); }

protected:
    void OnSubscribe() override { calls.push_back("OnSubscribe"); }
    void OnUnsubscribe() override { calls.push_back("OnUnsubscribe"); }
    void AfterShow() override { calls.push_back("AfterShow"); }
    void AfterHide() override { calls.push_back("AfterHide"); }
    void OnLanguageChanged(const std::string& code) override { calls.push_back("OnLanguageChanged " + code); }
    void OnViewChange(IWindowView*, IWindowView*) override { calls.push_back("OnViewChange"); }
    void OnFinalize() override { calls.push_back("OnFinalize"); }
};

// Only what the window bases ask of a manager: its orientation and a view
// per orientation.
class FakeManager : public IWindowsManager {
public:
    bool IsTablet() const override { return false; }
    Base::Event<const WindowControllerPtr&>& OpenWindow() override { return _open; }
    Base::Event<const WindowControllerPtr&>& WindowClosed() override { return _closed; }
    Base::Event<VaneScreenOrientation>& OrientationChanged() override { return _rotated; }
    VaneScreenOrientation Orientation() const override { return _orientation; }
    const std::function<void()>& OnEscape() const override { return _escape; }
    void SetOnEscape(std::function<void()> onEscape) override { _escape = std::move(onEscape); }
    bool IsOpened(const Core::TypeKey&) const override { return false; }
    WindowControllerPtr GetTop() const override { return nullptr; }
    bool IsTopPopup() const override { return false; }
    WindowControllerPtr Open(const Core::TypeKey&, std::shared_ptr<IWindowTransition>, bool) override {
        return nullptr;
    }
    WindowControllerPtr Back(std::shared_ptr<IWindowTransition>) override { return nullptr; }
    WindowControllerPtr Back(int, std::shared_ptr<IWindowTransition>) override { return nullptr; }
    WindowControllerPtr BackToSelectWindow(const Core::TypeKey&,
                                           std::shared_ptr<IWindowTransition>) override {
        return nullptr;
    }
    bool Close(const Core::TypeKey&, bool) override { return false; }
    bool CloseTopmost(bool) override { return false; }
    // Ignores the type key, so the fake serves one window class at a time. An orientation without
    // an entry yields null, because operator[] inserts a null pointer.
    IWindowView* GetView(const Core::TypeKey&) override { return Views[_orientation]; }
    void AddUiSceneSettings(std::shared_ptr<UiSceneSettingsBase>) override {}
    void RemoveSceneSettings(const std::shared_ptr<UiSceneSettingsBase>&) override {}
    void Unload() override {}

    // The orientation is stored before the event is raised, since a subscriber that calls GetView
    // from its handler must already get the view of the new orientation.
    void Rotate(VaneScreenOrientation orientation) {
        _orientation = orientation;
        _rotated(orientation);
    }
    std::map<VaneScreenOrientation, IWindowView*> Views;

private:
    Base::Event<const WindowControllerPtr&> _open, _closed;
    Base::Event<VaneScreenOrientation> _rotated;
    VaneScreenOrientation _orientation = VaneScreenOrientation::Portrait;
    std::function<void()> _escape;
};

class WindowBaseTest : public ::testing::Test {
protected:
    WindowBaseTest() : host(Engine::DeviceProfile::ForWindow(400, 800, 160)) {
        calls.clear();
        root = GameObject::Create("Windows");
        // Takes index 0 under the root, so views created later do not begin at the front.
        GameObject::Create("Sibling", root->transform());
        portrait = MakeView<TestView>("Portrait");
        manager.Views[VaneScreenOrientation::Portrait] = portrait;
        // Both orientations share one view by default; a test that needs a real swap replaces this
        // entry.
        manager.Views[VaneScreenOrientation::Landscape] = portrait;
    }
    ~WindowBaseTest() override {
        // The handle gives null if the object is already gone, so nothing is destroyed twice. This
        // body runs before the members are destroyed, so the controller outlives its view here.
        if (auto* alive = root.Get())
            Engine::Object::DestroyImmediate(alive);
    }
    template <typename V> V* MakeView(const char* name) {
        auto* view = GameObject::Create(name, root->transform())->AddComponent<V>();
        view->Init();
        return view;
    }

    // Declared first, so the engine host exists before the constructor body creates objects and is
    // destroyed after the other members.
    Engine::Gamehost host;
    Engine::Handle<GameObject> root;
    TestView* portrait;
    FakeManager manager;
    std::shared_ptr<FakeListener> listener = std::make_shared<FakeListener>();
    // Declared after the manager, whose address it receives in Init, so it is destroyed before the
    // manager is.
    TestController controller;
};

// The listener starts in Arabic, so Show mirrors by an x scale of -1 before AfterShow runs. Once
// hidden, the window no longer reacts: the switch back to "ar" leaves the scale at 1 and adds no
// line to the list.
TEST_F(WindowBaseTest, ArabicMirrorsTheShownViewAndAnotherLanguageSetsItBack) {
    controller.Init(&manager, portrait, listener);
    controller.Show();
    EXPECT_EQ(portrait->transform()->localScale(), Vector3(-1, 1, 1));
    listener->Switch("de");
    EXPECT_EQ(portrait->transform()->localScale(), Vector3(1, 1, 1));
    controller.Hide(false, false);
    listener->Switch("ar");
    EXPECT_EQ(portrait->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(calls, (std::vector<std::string>{"OnLanguageChanged ar", "AfterShow", "OnLanguageChanged de",
                                               "AfterHide"}));
}

// The first Show logs AfterShow and then its callback. The second finds the window already shown,
// so its callback comes first and AfterShow follows. Hide with a first argument of true still runs
// AfterHide and its callback, yet IsShown stays true.
TEST_F(WindowBaseTest, ShowOfAShownWindowCompletesBeforeItsAfterShow) {
    controller.Init(&manager, portrait, nullptr);
    controller.Show(true, [] { calls.push_back("done"); });
    controller.Show(true, [] { calls.push_back("done again"); });
    controller.Hide(true, true, [] { calls.push_back("hidden"); });
    EXPECT_TRUE(controller.IsShown());
    EXPECT_EQ(calls, (std::vector<std::string>{"AfterShow", "done", "done again", "AfterShow", "AfterHide",
                                               "hidden"}));
}

TEST_F(WindowBaseTest, ACanvasGroupViewHidesByAlphaStaysActiveAndShowsAsLastSibling) {
    auto* grouped = GameObject::Create("Grouped", root->transform());
    auto* group = grouped->AddComponent<Engine::CanvasGroup>();
    auto* view = grouped->AddComponent<TestView>();
    view->Init();
    // Created last, the object would already be the last sibling. Moving it to the front makes the
    // later index check prove that Show reorders it.
    grouped->transform()->SetAsFirstSibling();
    view->Hide(false);
    EXPECT_TRUE(grouped->activeSelf());
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    view->Show(false);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_EQ(grouped->transform()->GetSiblingIndex(), root->transform()->childCount() - 1);

    // Without a CanvasGroup, hiding deactivates the object instead of making it transparent.
    portrait->Hide(false);
    EXPECT_FALSE(portrait->gameObject()->activeSelf());
}

TEST_F(WindowBaseTest, MultiTouchDisabledIsRestoredOnUnsubscribeAndIgnoreIsUntouched) {
    Engine::Input::SetMultiTouchEnabled(true);
    portrait->SetMultiTouch(VaneUiMultiTouch::Disabled);
    controller.Init(&manager, portrait, nullptr);
    // Subscribe turns multi-touch off for this view and Unsubscribe brings back the earlier value,
    // here true.
    controller.Subscribe();
    EXPECT_FALSE(Engine::Input::multiTouchEnabled());
    controller.Unsubscribe();
    EXPECT_TRUE(Engine::Input::multiTouchEnabled());

    portrait->SetMultiTouch(VaneUiMultiTouch::Ignore);
    controller.Subscribe();
    // Changed between the two calls on purpose: if Ignore also saved and restored the value,
    // Unsubscribe would set it back to true.
    Engine::Input::SetMultiTouchEnabled(false);
    controller.Unsubscribe();
    EXPECT_FALSE(Engine::Input::multiTouchEnabled());
    // Multi-touch is a static engine setting, so the test does not leave its own change behind.
    Engine::Input::SetMultiTouchEnabled(true);
}

TEST_F(WindowBaseTest, AViewSwapOnRotationKeepsTheSubscribedState) {
    auto* landscape = MakeView<TestView>("Landscape");
    manager.Views[VaneScreenOrientation::Landscape] = landscape;
    controller.Init(&manager, portrait, nullptr);
    controller.Show(false);
    controller.Subscribe();
    // Read after Show, so any reordering by that call is already counted; the swap itself must not
    // move the view.
    const int place = landscape->transform()->GetSiblingIndex();
    calls.clear();
    manager.Rotate(VaneScreenOrientation::Landscape);
    EXPECT_EQ(controller.Current(), landscape);
    EXPECT_TRUE(controller.IsSubscribed());
    EXPECT_TRUE(controller.IsShown());
    EXPECT_FALSE(portrait->gameObject()->activeSelf());
    EXPECT_TRUE(landscape->gameObject()->activeSelf());
    EXPECT_EQ(landscape->transform()->GetSiblingIndex(), place);
    // The old view is let go completely, unsubscribed and hidden, before the new one is shown and
    // subscribed. OnViewChange comes ahead of all of it.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnViewChange", "view:OnUnsubscribe", "OnUnsubscribe",
                                               "AfterHide", "AfterShow", "OnSubscribe"}));

    // The swap also works while unsubscribed, but then it must not subscribe the window.
    controller.Unsubscribe();
    manager.Rotate(VaneScreenOrientation::Portrait);
    EXPECT_EQ(controller.Current(), portrait);
    EXPECT_FALSE(controller.IsSubscribed());
}

TEST_F(WindowBaseTest, InitRefusesAViewOfAnotherClass) {
    auto* other = MakeView<OtherView>("Other");
    EXPECT_THROW(controller.Init(&manager, other, nullptr), Base::InvalidCastException);
}

TEST_F(WindowBaseTest, UnloadDestroysTheViewAndReachesOnFinalizeOnce) {
    controller.Init(&manager, portrait, nullptr);
    Engine::Handle<GameObject> object = portrait->gameObject();
    controller.Unload();
    // The second call must add no second OnFinalize to the list.
    controller.Unload();
    // One frame passes before the check, so a destruction put off to the end of the frame has
    // taken place.
    host.StepFrames(1, 1.0f / 60.0f);
    EXPECT_FALSE(object);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnFinalize"}));
    EXPECT_EQ(controller.GetView(), nullptr);
}

class TestViewController : public AbstractWindowViewController {
public:
    std::string ScreenId() const override { return "Combined"; }

protected:
    void AfterShow() override { calls.push_back("AfterShow"); }
    void AfterHide() override { calls.push_back("AfterHide"); }
};

// Hide with a first argument of true runs AfterHide but leaves the object active and still
// following the language, so "de" resets the scale. After Hide with false the object is inactive
// and "ar" changes nothing. That gives one AfterShow and two AfterHide lines.
TEST_F(WindowBaseTest, AViewControllerStaysVisibleAndListeningUnderAPopup) {
    auto* window = GameObject::Create("Combined", root->transform())->AddComponent<TestViewController>();
    // The view argument is null because this window is its own view.
    window->Init(&manager, nullptr, listener);
    window->transform()->SetAsFirstSibling();
    window->Show(false);
    EXPECT_EQ(window->transform()->localScale(), Vector3(-1, 1, 1));
    EXPECT_EQ(window->transform()->GetSiblingIndex(), root->transform()->childCount() - 1);
    window->Hide(true, false);
    EXPECT_TRUE(window->IsShown());
    EXPECT_TRUE(window->gameObject()->activeSelf());
    listener->Switch("de");
    EXPECT_EQ(window->transform()->localScale(), Vector3(1, 1, 1));
    window->Hide(false, false);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    listener->Switch("ar");
    EXPECT_EQ(window->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(calls, (std::vector<std::string>{"AfterShow", "AfterHide", "AfterHide"}));
}

} // namespace
} // namespace Corvane::VaneUI
