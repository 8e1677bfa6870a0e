/*
 * Runs the window manager on a headless engine through opening, going back, rotating, popups,
 * changes of scene settings and swipe transitions. The ManagerTest constructor registers the
 * templates and puts them in two scene settings, but leaves the manager uninitialised, so a test
 * can replace the settings before it calls Initialize. Open and close events and captured engine
 * errors share one log. TakeLog returns its lines and empties it, so a comparison covers only what
 * happened since the last call. Size changes and deferred destruction are checked after the
 * harness has been stepped.
 */
#include "FakeWindows.h"
#include "TestWindows.h"
#include "base/Event.h"
#include "base/Exceptions.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HeadlessHarness.h"
#include "engine/Input.h"
#include "engine/core/ScreenUtils.h"
#include "l10n/api/ILocalizationListener.h"
#include "ui/windows/DefaultBackButtonListener.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowSwipeTransitionBack.h"
#include "ui/windows/WindowSwipeTransitionForward.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/CanvasScalerUtil.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::VaneUI::Testing {
namespace {

using Engine::DeviceProfile;
using Engine::GameObject;
using Engine::TemplateReference;
using Engine::Vector3;
using Engine::TemplateRegistry::Register;
using O = VaneScreenOrientation;

// Gives the constructor's answer whatever device profile the harness has.
class FixedDevice : public Core::IDeviceTypeProvider {
public:
    explicit FixedDevice(bool tablet) : _tablet(tablet) {}
    bool IsTablet() const override { return _tablet; }

private:
    bool _tablet;
};

// A manager on a canvas of a 375 x 667 phone with a back-key listener and a
// canvas scaler utility; the log holds the open and close events and the
// engine's errors.
class ManagerTest : public ::testing::Test {
protected:
    explicit ManagerTest(const DeviceProfile& device = DeviceProfile::ForWindow(375, 667, 160))
        : harness(device), errors(log) {
        Register<MenuView>("Menu", ViewBuilder<MenuView>("Menu"));
        Register<DialogView>("Dialog", ViewBuilder<DialogView>("Dialog"));
        Register<BannerWindow>("Banner", ViewBuilder<BannerWindow>("Banner"));
        // The menu and the banner belong to `main`, the dialog alone to `extra`. Removing `extra`
        // therefore takes away the dialog's template and nothing else.
        main->Phone().AddWindow(TemplateReference::ByName("Menu"));
        main->Phone().AddViewController(TemplateReference::ByName("Banner"));
        extra->Phone().AddWindow(TemplateReference::ByName("Dialog"));
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>();
        manager = canvas->AddComponent<WindowsManager>();
        canvas->AddComponent<DefaultBackButtonListener>();
        scaler = canvas->AddComponent<CanvasScalerUtil>();
        opened = manager->OpenWindow().Subscribe(
            [this](const WindowControllerPtr& c) { log.Add("open " + c->ScreenId()); });
        closed = manager->WindowClosed().Subscribe(
            [this](const WindowControllerPtr& c) { log.Add("closed " + c->ScreenId()); });
        // The canvas's first size is recorded, not reported.
        harness.Step(1);
    }
    ~ManagerTest() override {
        // Runs while the log still exists, since closing windows here may call the handlers above,
        // which write to it.
        Engine::Object::DestroyImmediate(canvas);
        // A test may leave this static setting off, so it is turned on again here.
        Engine::Input::SetMultiTouchEnabled(true);
    }
    void Initialize(std::shared_ptr<Localization::ILocalizationListener> listener = nullptr) {
        manager->Initialize(settings, std::make_shared<FixedDevice>(false), std::move(listener),
                            manager->MakeStack());
    }
    // The new size is applied first and the step then gives the manager a frame in which to notice
    // it. Whether this is a rotation depends on the two numbers: 667 to 668 in width is only a
    // size change.
    void Rotate(int width, int height) {
        harness.ApplyDeviceProfile(DeviceProfile::ForWindow(width, height, 160));
        harness.Step(1);
    }
    std::vector<std::string> TakeLog() { return std::exchange(log.Lines, {}); }

    Engine::HeadlessHarness harness;
    CallLog log;
    // Declared after `log`, which its constructor takes, so it is also destroyed before the log.
    ErrorCapture errors;
    std::shared_ptr<UiSceneSettings> main = std::make_shared<UiSceneSettings>();
    std::shared_ptr<UiSceneSettings> extra = std::make_shared<UiSceneSettings>();
    // The manager works on this same list. Assigning to *settings before Initialize changes what
    // it finds, and registries added through the manager show up in the list's size. The order
    // matters too, as `main` is searched ahead of `extra` between equally good matches.
    std::shared_ptr<UiSceneSettingsList> settings =
        std::make_shared<UiSceneSettingsList>(UiSceneSettingsList{main, extra});
    GameObject* canvas;
    WindowsManager* manager;
    CanvasScalerUtil* scaler;
    Base::Subscription opened, closed;
};

TEST_F(ManagerTest, OneControllerPerTypeAndItsViewUnderTheManager) {
    Initialize();
    auto menu = manager->Open<MenuController>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Current()->transform()->parent(), canvas->transform());
    EXPECT_TRUE(menu->IsShown());
    EXPECT_TRUE(menu->IsSubscribed());
    // Opening the window that is already on top returns the same controller and makes no second
    // view, hence one child of the canvas. It still counts as a new opening and logs "closed Menu"
    // and "open Menu".
    EXPECT_EQ(manager->Open<MenuController>(), menu);
    EXPECT_EQ(manager->GetController<MenuController>(), menu);
    EXPECT_EQ(canvas->transform()->childCount(), 1);
    // Opened as a popup, so the menu below is not closed and the log holds no second "closed Menu"
    // before "open Banner".
    auto banner = manager->Open<BannerWindow>(true);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->transform()->parent(), canvas->transform());
    EXPECT_TRUE(manager->IsTopPopup());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"open Menu", "closed Menu", "open Menu", "open Banner"}))
        << "the stack pushes the same window again";
}

// The fixture's menu template is made for Everything, so one view fits both 667 x 375 and 375 x
// 667, and the canvas keeps a single child.
TEST_F(ManagerTest, AnEverythingViewKeepsItsInstanceOnRotation) {
    Initialize();
    auto menu = manager->Open<MenuController>();
    MenuView* before = menu->Current();
    Rotate(667, 375);
    EXPECT_EQ(manager->Orientation(), O::Landscape);
    EXPECT_EQ(menu->Current(), before);
    Rotate(375, 667);
    EXPECT_EQ(menu->Current(), before);
    EXPECT_EQ(canvas->transform()->childCount(), 1);
}

TEST_F(ManagerTest, PortraitAndLandscapeTemplatesGiveTwoViewsReusedAndTheSwapKeepsInput) {
    Register<MenuView>("MenuTall",
                       ViewBuilder<MenuView>("MenuTall", O::Portrait, [](GameObject& go, MenuView&) {
                           // The raycaster shows which view takes input: after a swap it must be
                           // enabled on the new view and disabled on the old.
                           go.AddComponent<Engine::GraphicRaycaster>();
                       }));
    Register<MenuView>("MenuWide",
                       ViewBuilder<MenuView>("MenuWide", O::Landscape, [](GameObject& go, MenuView&) {
                           go.AddComponent<Engine::GraphicRaycaster>();
                       }));
    // Replaces both default registries, because the fixture's Everything menu would fit either
    // orientation.
    auto rotating = std::make_shared<UiSceneSettings>();
    rotating->Phone().AddWindow(TemplateReference::ByName("MenuTall"));
    rotating->Phone().AddWindow(TemplateReference::ByName("MenuWide"));
    *settings = {rotating};
    Initialize();
    auto menu = manager->Open<MenuController>();
    MenuView* tall = menu->Current();
    // Only the start of the name is compared, as instances carry a suffix such as "(Clone)".
    ASSERT_EQ(tall->gameObject()->name().rfind("MenuTall", 0), 0u);
    Rotate(667, 375);
    MenuView* wide = menu->Current();
    ASSERT_NE(wide, tall);
    EXPECT_EQ(wide->gameObject()->name().rfind("MenuWide", 0), 0u);
    EXPECT_TRUE(menu->IsSubscribed());
    EXPECT_TRUE(wide->GetComponent<Engine::GraphicRaycaster>()->enabled());
    EXPECT_FALSE(tall->GetComponent<Engine::GraphicRaycaster>()->enabled());
    // Two more rotations must bring back the same two views. A manager that built a view per
    // rotation would leave more than two children.
    Rotate(375, 667);
    EXPECT_EQ(menu->Current(), tall);
    Rotate(667, 375);
    EXPECT_EQ(menu->Current(), wide);
    EXPECT_EQ(canvas->transform()->childCount(), 2);
}

// Landscape needs a width strictly greater than the height: 500 x 500 is portrait, 501 x 500 is
// landscape.
TEST_F(ManagerTest, ASquareScreenIsPortrait) {
    harness.ApplyDeviceProfile(DeviceProfile::ForWindow(500, 500, 160));
    Initialize();
    EXPECT_EQ(manager->Orientation(), O::Portrait);
    Rotate(501, 500);
    EXPECT_EQ(manager->Orientation(), O::Landscape);
}

TEST_F(ManagerTest, RotationRaisesTheEventsAndAppliesTheReferenceResolution) {
    Initialize();
    // Both the manager's own event and the static one write here, so one rotation gives two
    // entries. The subscriptions are declared later than this vector, which their handlers capture
    // by reference, and so are destroyed before it.
    std::vector<O> seen;
    auto own = manager->OrientationChanged().Subscribe([&](O o) { seen.push_back(o); });
    auto shared = WindowsManager::OrientationChangedStatic().Subscribe([&](O o) { seen.push_back(o); });
    auto* canvasScaler = canvas->GetComponent<Engine::CanvasScaler>();
    EXPECT_EQ(canvasScaler->referenceResolution(), Engine::Vector2(375, 667));
    Rotate(667, 375);
    EXPECT_EQ(canvasScaler->referenceResolution(), Engine::Vector2(667, 375));
    Rotate(668, 375);
    EXPECT_EQ(seen, (std::vector<O>{O::Landscape, O::Landscape})) << "a size change alone raises nothing";
}

// The device kind is decided once per runtime, so the tablet is one from the
// start.
class TabletManagerTest : public ManagerTest {
protected:
    TabletManagerTest() : ManagerTest(DeviceProfile::TabletPortrait()) {}
};

TEST_F(TabletManagerTest, TheReferenceResolutionOfATabletInPortrait) {
    // Asks the scaler directly, with no Initialize. The result is the tablet size, 768 x 1024,
    // instead of the 375 x 667 of the phone tests.
    scaler->ApplyDefaultReferenceResolution();
    EXPECT_EQ(canvas->GetComponent<Engine::CanvasScaler>()->referenceResolution(),
              Engine::Vector2(768, 1024));
}

TEST_F(ManagerTest, OnEscapeReplacesBackUntilTheNextOpenOrBack) {
    Initialize();
    manager->Open<MenuController>();
    manager->Open<DialogController>(true);
    TakeLog();
    int escapes = 0;
    manager->SetOnEscape([&] { ++escapes; });
    // While a handler is set, the key calls it and closes nothing, so the dialog stays on top.
    harness.PressKey(Engine::KeyCode::Escape);
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(manager->GetTop()->ScreenId(), "Dialog");
    // Opening a window drops the handler, so the next Escape goes back: it closes the banner and
    // uncovers the dialog.
    manager->Open<BannerWindow>(true);
    EXPECT_FALSE(manager->OnEscape());
    harness.PressKey(Engine::KeyCode::Escape);
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(manager->GetTop()->ScreenId(), "Dialog");
    // Set again to show that Back drops the handler as Open does, without calling it.
    manager->SetOnEscape([&] { ++escapes; });
    manager->Back();
    EXPECT_FALSE(manager->OnEscape());
    EXPECT_EQ(manager->GetTop()->ScreenId(), "Menu");
    // Going back reports the uncovered window as opened, even one that lay under a popup, as "open
    // Dialog" after "closed Banner" shows.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"open Banner", "closed Banner", "open Dialog",
                                                   "closed Dialog", "open Menu"}));
}

// Through the interface every subsystem holds: a popup counts while it is
// the top window only.
TEST_F(ManagerTest, IsTopPopupAnswersForTheTopWindowOnly) {
    Initialize();
    IWindowsManager& windows = *manager;
    EXPECT_FALSE(windows.IsTopPopup()) << "no window";
    manager->Open<DialogController>(true);
    EXPECT_TRUE(windows.IsTopPopup());
    manager->Open<MenuController>();
    EXPECT_FALSE(windows.IsTopPopup()) << "the popup lies under a full window";
    manager->Open<BannerWindow>(true);
    EXPECT_TRUE(windows.IsTopPopup());
    // Back uncovers the menu, a full window, so the answer is false although a popup still lies
    // further down the stack.
    manager->Back();
    EXPECT_EQ(windows.GetTop()->ScreenId(), "Menu");
    EXPECT_FALSE(windows.IsTopPopup());
}

TEST_F(ManagerTest, BackOfTheOnlyWindowLeavesNoTopAndRaisesNoOpen) {
    Initialize();
    // Going back on an empty stack gives null and does not throw.
    EXPECT_EQ(manager->Back(), nullptr);
    manager->Open<MenuController>();
    TakeLog();
    EXPECT_EQ(manager->Back(), nullptr);
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"closed Menu"}));
    manager->Open<MenuController>();
    // The false result does not mean that nothing closed: the menu was the only window and there
    // is no top afterwards.
    EXPECT_FALSE(manager->CloseTopmost(false));
    EXPECT_EQ(manager->GetTop(), nullptr);
}

TEST_F(ManagerTest, ASecondInitializeUnloadsEverythingOfTheFirst) {
    Initialize();
    auto menu = manager->Open<MenuController>();
    Engine::Handle<GameObject> view = menu->Current()->gameObject();
    TakeLog();
    // The settings are the same, so only the repeated call can account for the closed window, the
    // destroyed view and the new controller made below.
    Initialize();
    // Gives a deferred destruction of the old view a frame to complete before its handle is
    // checked.
    harness.Step(1);
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_FALSE(view.Get());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"closed Menu"}));
    auto again = manager->Open<MenuController>();
    EXPECT_NE(again, menu);
    EXPECT_TRUE(again->IsShown());
}

// The listener starts in Arabic, so the view is mirrored as soon as it opens, without any switch.
TEST_F(ManagerTest, AnArabicListenerMirrorsShownViewsAndBack) {
    auto listener = std::make_shared<FakeListener>();
    Initialize(listener);
    auto menu = manager->Open<MenuController>();
    EXPECT_EQ(menu->Current()->transform()->localScale(), Vector3(-1, 1, 1));
    listener->Switch("en");
    EXPECT_EQ(menu->Current()->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(ManagerTest, ACanvasGroupViewHidesByAlphaStaysActiveAndShowsAsLastSibling) {
    Register<MenuView>("GroupedMenu",
                       ViewBuilder<MenuView>("GroupedMenu", O::Everything, [](GameObject& go, MenuView&) {
                           go.AddComponent<Engine::CanvasGroup>();
                       }));
    // Takes the place of `main`, so the menu resolves to the template with a CanvasGroup, while
    // the dialog still comes from `extra`.
    auto grouped = std::make_shared<UiSceneSettings>();
    grouped->Phone().AddWindow(TemplateReference::ByName("GroupedMenu"));
    *settings = {grouped, extra};
    Initialize();
    auto menu = manager->Open<MenuController>();
    GameObject* menuObject = menu->Current()->gameObject();
    auto* group = menuObject->GetComponent<Engine::CanvasGroup>();
    // Opened as a full window, not a popup, so that the menu is really hidden.
    manager->Open<DialogController>();
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(menuObject->activeSelf());
    manager->Back();
    EXPECT_EQ(group->alpha(), 1.0f);
    // The dialog's view was added after the menu's, so the menu is last only because showing it
    // moved it there.
    EXPECT_EQ(menuObject->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);
}

TEST_F(ManagerTest, MultiTouchDisabledIsRestoredOnUnsubscribeAndIgnoreLeavesItAlone) {
    Register<MenuView>("OneTouchMenu",
                       ViewBuilder<MenuView>("OneTouchMenu", O::Everything, [](GameObject&, MenuView& v) {
                           v.SetMultiTouch(VaneUiMultiTouch::Disabled);
                       }));
    auto oneTouch = std::make_shared<UiSceneSettings>();
    oneTouch->Phone().AddWindow(TemplateReference::ByName("OneTouchMenu"));
    *settings = {oneTouch, extra};
    Initialize();
    Engine::Input::SetMultiTouchEnabled(true);
    // Subscribing saves the current value, true, and turns multi-touch off; opening the dialog
    // unsubscribes the menu and restores true.
    manager->Open<MenuController>();
    EXPECT_FALSE(Engine::Input::multiTouchEnabled());
    manager->Open<DialogController>();
    EXPECT_TRUE(Engine::Input::multiTouchEnabled());
    // Changed while the menu is not subscribed. Back makes the menu save false this time, so the
    // next dialog must find false. A value saved once and for all would give true.
    Engine::Input::SetMultiTouchEnabled(false);
    manager->Back();
    manager->Open<DialogController>();
    EXPECT_FALSE(Engine::Input::multiTouchEnabled())
        << "restored to what it was when the menu subscribed again";
}

TEST_F(ManagerTest, RemovingTheRegistryOfTheTopWindowClosesItAndReturnsToTheOneBelow) {
    Initialize();
    auto menu = manager->Open<MenuController>();
    auto dialog = manager->Open<DialogController>();
    TakeLog();
    // Closes the dialog, whose template lives in this registry, and then reports the menu as
    // opened again, since it becomes the top.
    manager->RemoveSceneSettings(extra);
    EXPECT_EQ(manager->GetTop(), menu);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_TRUE(menu->IsSubscribed());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"closed Dialog", "open Menu"}));
    EXPECT_EQ(manager->Open<DialogController>(), nullptr) << "its template went with the registry";
    manager->AddUiSceneSettings(extra);
    // Adding the same registry twice keeps one entry: `main` and `extra` make 2.
    manager->AddUiSceneSettings(extra);
    EXPECT_EQ(settings->size(), 2u);
    auto remade = manager->Open<DialogController>();
    ASSERT_NE(remade, nullptr);
    // The earlier controller is not revived with its registry; the window gets a new one.
    EXPECT_NE(remade, dialog);
}

TEST_F(ManagerTest, RemovingARegistryBelowTheTopClosesItsWindowAndLeavesTheTop) {
    Initialize();
    manager->Open<DialogController>();
    // The menu goes on top as a popup, so the dialog is still open beneath it when its registry is
    // removed.
    auto menu = manager->Open<MenuController>(true);
    TakeLog();
    manager->RemoveSceneSettings(extra);
    EXPECT_EQ(manager->GetTop(), menu);
    // No "open Menu" here: the top did not change, so nothing is uncovered.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"closed Dialog"}));
    // The registry is already out of the list; the repeated call passes by not throwing.
    manager->RemoveSceneSettings(extra);
}

// A richer view derived from another window's view, as a store's purchase
// popup is a message popup with a price.
class PricedDialogView final : public DialogView {
public:
    static void DescribeCopy(Engine::CopyDescription<PricedDialogView>& d) { d.Base<DialogView>(); }
};
class PricedDialogController final : public AbstractWindowController<PricedDialogView> {
public:
    std::string ScreenId() const override { return "PricedDialog"; }

protected:
    void OnSubscribe() override {}
};

// `main` comes first and offers the derived priced view, `extra` comes second with the exact
// DialogView. The exact class must win over the earlier place in the list. With `extra` removed,
// the derived view is the only match left and is used.
TEST_F(ManagerTest, AWindowOpensInAViewOfItsOwnClassBeforeAnEarlierDerivedOne) {
    Register<PricedDialogView>("PricedDialog", ViewBuilder<PricedDialogView>("PricedDialog"));
    main->Phone().AddWindow(TemplateReference::ByName("PricedDialog"));
    Initialize();
    auto dialog = manager->Open<DialogController>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetView()->name(), "Dialog(Clone)") << "not the earlier registry's priced view";
    auto priced = manager->Open<PricedDialogController>();
    ASSERT_NE(priced, nullptr);
    EXPECT_EQ(priced->GetView()->name(), "PricedDialog(Clone)");
    manager->RemoveSceneSettings(extra);
    auto fallback = manager->Open<DialogController>();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->GetView()->name(), "PricedDialog(Clone)")
        << "a derived view still serves when it is the only one";
}

TEST_F(ManagerTest, AnArgumentReachesTheWindowBeforeItShows) {
    Register<DialogView>("CountDialog", ViewBuilder<DialogView>("CountDialog"));
    Initialize();
    // The 7 goes to the controller's own Open(const int&) and true is the popup flag.
    auto count = manager->Open<CountController>(7, true);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Value, 7);
}

TEST_F(ManagerTest, BadRequestsAreReportedAndOpenNothing) {
    EXPECT_EQ(manager->GetTop(), nullptr);
    // Before Initialize, asking for the top gives null, but opening throws.
    EXPECT_THROW(manager->Open<MenuController>(), Base::InvalidOperationException) << "not initialised";
    Initialize();
    try {
        // An Open by key compiles for any type, so the check for a window interface can only
        // happen at run time.
        manager->Open(Core::TypeKey::Of<NotAWindow>(), nullptr, false);
        ADD_FAILURE() << "no error";
    } catch (const Base::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "[VaneUI] NotAWindow not implements IWindowController");
    }
    // A missing constructor and a missing template both end in null and a logged error, not in an
    // exception.
    EXPECT_EQ(manager->Open<NeedsArgumentController>(), nullptr);
    EXPECT_EQ(manager->Open<LostController>(), nullptr);
    EXPECT_THROW(
        {
            try {
                // MenuController does not implement IOpen<int>, so the argument has nowhere to go.
                // The inner catch checks the message and rethrows, which lets EXPECT_THROW check
                // the type.
                manager->Open<MenuController>(5);
            } catch (const Base::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "This window need to inherited from IOpen<T> class for open");
                throw;
            }
        },
        Base::InvalidOperationException);
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_TRUE(manager->Stack()->Entries().empty());
    // Just the two failures that return null appear, in call order. The ones that throw are not
    // logged, and no open or close event was raised.
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{
                  "error: [VaneUI] IWindowController: NeedsArgumentController hasn't public parameterless "
                  "constructor",
                  "error: [VaneUI] No template of type: LostView for orientation: Portrait"}));
}

} // namespace
} // namespace Corvane::VaneUI::Testing

namespace Corvane::VaneUI::Testing {
namespace {

// Counts 60 steps to a second. Adding 0.5 rounds to the nearest step, so 0.2 s gives 12; plain
// truncation could lose a step when the float product falls just short of a whole number.
void Seconds(Engine::HeadlessHarness& harness, float s) {
    harness.Step(static_cast<int>(s * 60.0f + 0.5f));
}

TEST_F(ManagerTest, AWindowDestroyedMidSwipeEndsTheTransition) {
    Initialize();
    auto menu = manager->Open<MenuController>();
    auto forward = std::make_shared<WindowSwipeTransitionForward>(CSwipeAnimationType::FromRightToLeft, 0.5f);
    auto dialog = manager->Open<DialogController>(forward);
    // Stops 0.2 s into a swipe of 0.5 s, with both windows still on the move.
    Seconds(harness, 0.2f);
    ASSERT_TRUE(manager->Stack()->IsTransition());
    // Destroys the view that is sliding in. One step later the transition has ended, and the menu
    // it was replacing counts as hidden.
    Engine::Object::Destroy(dialog->GetView());
    harness.Step(1);
    EXPECT_FALSE(manager->Stack()->IsTransition());
    EXPECT_FALSE(menu->IsShown());

    // The stack takes returns again; the one sliding away goes mid-way too.
    auto back = std::make_shared<WindowSwipeTransitionBack>(CSwipeAnimationType::DownUp, 0.4f);
    EXPECT_EQ(manager->Back(back), menu);
    // Runs past the 0.4 s of the return, so this swipe ends by itself.
    Seconds(harness, 0.5f);
    EXPECT_FALSE(manager->Stack()->IsTransition());
    auto banner = manager->Open<BannerWindow>(false);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(manager->Back(back), menu);
    Seconds(harness, 0.1f);
    ASSERT_TRUE(manager->Stack()->IsTransition());
    // This time the view sliding out is destroyed, 0.1 s into the return. The menu must still end
    // up subscribed, or it would stay without input.
    Engine::Object::Destroy(banner->GetView());
    harness.Step(1);
    EXPECT_FALSE(manager->Stack()->IsTransition());
    EXPECT_TRUE(menu->IsSubscribed());
}

TEST_F(ManagerTest, UnloadingDuringASwipeRaisesNothingAfterwards) {
    Initialize();
    manager->Open<MenuController>();
    auto forward = std::make_shared<WindowSwipeTransitionForward>(CSwipeAnimationType::FromRightToLeft, 0.5f);
    auto dialog = manager->Open<DialogController>(forward);
    Seconds(harness, 0.1f);
    // Drops the lines from opening, so the counts below cover the unload and what follows.
    TakeLog();
    manager->Unload();
    // The swipe had 0.4 s left. Stepping a full second goes beyond its end, so a late completion
    // would show up as a second close line.
    Seconds(harness, 1.0f);
    EXPECT_FALSE(manager->Stack()->IsTransition());
    EXPECT_FALSE(dialog->IsSubscribed());
    const auto lines = TakeLog();
    // Counts the lines instead of comparing the whole log, so the order in which the two windows
    // close is left open.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "closed Menu"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "closed Dialog"), 1);
}

} // namespace
} // namespace Corvane::VaneUI::Testing
