/*
 * Drives EventsUiWindows, and the sub-controller in front of it, against a windows manager that
 * builds real popup and loading screen controllers but never shows them. A test opens a window,
 * reads the data the controller was handed, presses its buttons by calling their callbacks, and
 * then compares the manager's recorded calls, the analytics events and the support desk. The
 * fixture wires these together once per test. Work that waits for later frames runs when the test
 * steps the host. The remaining tests cover adapters that yield no manager, the order in which
 * window templates are looked up, and the forwarding done by the sub-controller.
 */
#include "base/Exceptions.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/Gamehost.h"
#include "engine/TemplateRegistry.h"
#include "engine/Transform.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/settings_scene/EventCoreSettingsSceneScriptable.h"
#include "events/framework/ui/windows/EventsUiWindows.h"
#include "events/framework/ui/windows/ManagerAdapterUi.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FakeWindowsManager.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/native/ScriptedNativeHost.h"
#include "platform/api/NoSupportDesk.h"
#include "platform/native/INativeRuntime.h"
#include "platform/support/VaneZendesk.h"
#include "support/TempFiles.h"
#include "ui/elements/popups/LoadingScreens.h"
#include "ui/elements/popups/VanePopupController.h"
#include "ui/windows/UiSceneSettingsLookupOnly.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Analytics::EventsAlertPopupType;
using Analytics::OpenPlacement;
using UiElements::LoadingScreen;
using UiElements::VanePopupController;

// Hands arguments over to the windows it makes, without showing them (the
// kit's windows need their views to show); Refuse makes every open fail.
class HandingWindowsManager final : public Fakes::FakeWindowsManager {
public:
    // Checked after the call is recorded, so a refused open still leaves an entry in Calls.
    bool Refuse = false;
    // Newest window at the back. The shared pointers keep each controller alive, and with it the
    // button callbacks a test presses, until Close erases it.
    std::vector<VaneUI::WindowControllerPtr> Opened;

    // Builds a controller for exactly two types and answers null for the rest. The argument is
    // handed over before the controller joins Opened, so an entry found there already has its
    // data.
    VaneUI::WindowControllerPtr
    OpenWithArgument(const Corvane::Core::TypeKey& type,
                     const std::function<void(VaneUI::IWindowController&)>& handOver,
                     std::shared_ptr<VaneUI::IWindowTransition>, bool isPopup) override {
        // The suffix is how tests tell the two kinds of open apart: a popup gives "Open
        // VanePopupController popup", while a plain window's entry ends with the type name.
        Calls.push_back("Open " + type.ShortName() + (isPopup ? " popup" : ""));
        if (Refuse)
            return nullptr;
        VaneUI::WindowControllerPtr made;
        if (type == Corvane::Core::TypeKey::Of<VanePopupController>())
            made = std::make_shared<VanePopupController>();
        else if (type == Corvane::Core::TypeKey::Of<LoadingScreen>())
            made = std::make_shared<LoadingScreen>();
        if (!made)
            return nullptr;
        handOver(*made);
        Opened.push_back(made);
        return made;
    }
    bool IsOpened(const Corvane::Core::TypeKey& type) const override {
        return std::ranges::any_of(Opened, [&](const auto& c) { return type.IsInstanceOfType(c.get()); });
    }
    // Erases every open controller of the type, not just the newest, and answers true only if at
    // least one went. A second close in a row therefore answers false.
    bool Close(const Corvane::Core::TypeKey& type, bool withOpenPrevious) override {
        Calls.push_back("Close " + type.ShortName() + (withOpenPrevious ? " previous" : ""));
        return std::erase_if(Opened, [&](const auto& c) { return type.IsInstanceOfType(c.get()); }) > 0;
    }
};

// The desk before its module is initialised.
class NotReadyDesk final : public Platform::NoSupportDesk {
public:
    bool IsInitialized() const override { return false; }
    // Throwing makes a ticket call that ignores IsInitialized visible, where a silent no-op would
    // let it pass unnoticed.
    void ShowUserTickets(std::int32_t) override { throw std::logic_error("support desk is not initialised"); }
};

// Member order matters here. The host comes first, so it exists when managerObject's initialiser
// creates a game object and it is destroyed last; ui comes after the adapter and the desk whose
// pointers it is given, so it goes before them.
class EventsUiWindowsTest : public ::testing::Test {
protected:
    EventsUiWindowsTest() {
        manager = managerObject->AddComponent<HandingWindowsManager>();
        adapter = std::make_unique<ManagerAdapterUi>(*manager);
        ui.Initialize(nullptr, nullptr, adapter.get(), &desk);
    }

    // Opens an alert with fixed arguments and returns ShowAlertPopup's answer. Both callbacks
    // write to log, so a test can see which one ran. The sorting pair (true, 7) is what the popup
    // data is later expected to carry.
    bool Alert(EventsAlertPopupType kind, bool useBack = false) {
        return ui.ShowAlertPopup(
            kind, [this] { log.push_back("ok action"); }, [this] { log.push_back("contact action"); },
            OpenPlacement::g_startscreen, meta, 3, {}, true, 7, useBack);
    }
    // Needs the newest entry in Opened to be a popup: an empty list, or a loading screen at the
    // back, leaves nothing valid to dereference. Assert that the alert opened before calling it.
    const UiElements::VanePopupData& Shown() const {
        return *std::dynamic_pointer_cast<VanePopupController>(manager->Opened.back())->Data();
    }

    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Engine::GameObject* managerObject = Engine::GameObject::Create("Windows");
    HandingWindowsManager* manager;
    // Held by pointer because it takes the manager by reference, and the manager exists only once
    // the constructor body has added the component.
    std::unique_ptr<ManagerAdapterUi> adapter;
    Fakes::FakeSupportDesk desk;
    Fakes::ScopedRecordingAnalytics analytics;
    Analytics::AnalyticsEventMeta meta{"ev_42", 42, "sample", "1.0.0"};
    EventsUiWindows ui;
    std::vector<std::string> log;
};

TEST_F(EventsUiWindowsTest, EachAlertKindCarriesItsKeysButtonsAndSorting) {
    struct Case {
        EventsAlertPopupType kind;
        const char* title;
        const char* text;
        const char* screenId;
        const char* analyticsScreen;
        // Whether a second button is expected; of the three kinds only SomethingWrong has one.
        bool contactUs;
    };
    const Case cases[] = {
        {EventsAlertPopupType::SomethingWrong, "um_smth_wrong_popup_title", "um_smth_wrong_popup_text",
         "smth_wrong_popup", "g_event_smth_wrong", true},
        {EventsAlertPopupType::NoInternet, "um_no_internet_popup_title", "um_no_internet_popup_text",
         "no_internet_popup", "g_event_no_connection", false},
        {EventsAlertPopupType::NoDiskSpace, "um_storage_full_popup_title", "um_storage_full_popup_text",
         "storage_full_popup", "g_event_full_storage", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenId);
        // The recorder spans the whole test, so without this the second kind would find two
        // "lo_screen" events where exactly one is expected.
        analytics->Clear();
        // Must stop the test on failure: Shown would otherwise return the previous kind's popup,
        // or read an empty list on the first pass.
        ASSERT_TRUE(Alert(c.kind));
        const auto& data = Shown();
        EXPECT_EQ(data.TitleKey, c.title);
        EXPECT_EQ(data.TextKey, c.text);
        EXPECT_EQ(data.ScreenId, c.screenId);
        EXPECT_EQ(data.Button1Data.ButtonTextKey, "common_ok");
        EXPECT_EQ(data.Button2Data.has_value(), c.contactUs);
        // The second button is an optional, so it is read only for the kind that should have it.
        if (c.contactUs) {
            EXPECT_EQ(data.Button2Data->ButtonTextKey, "um_smth_wrong_popup_button");
        }
        EXPECT_TRUE(data.OverrideSorting);
        EXPECT_EQ(data.SortingOrder, 7);
        const auto sent = analytics->EventsNamed("lo_screen");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Param("type"), c.analyticsScreen);
        EXPECT_EQ(sent[0].Param("placement"), "g_startscreen");
    }
    manager->Calls.clear();
    // The value 3 matches none of the kinds above and is turned down before the manager is asked,
    // which is why Calls stays empty as well.
    EXPECT_FALSE(Alert(static_cast<EventsAlertPopupType>(3)));
    EXPECT_TRUE(manager->Calls.empty());

    analytics->Clear();
    // Here the manager is asked and answers null. No event may go out, so the screen event depends
    // on the window having opened.
    manager->Refuse = true;
    EXPECT_FALSE(Alert(EventsAlertPopupType::NoInternet));
    EXPECT_TRUE(analytics->Events().empty());
}

TEST_F(EventsUiWindowsTest, OkSendsRunsThenGoesBackOnlyWithUseBack) {
    for (const bool useBack : {false, true}) {
        SCOPED_TRACE(useBack);
        analytics->Clear();
        log.clear();
        manager->Calls.clear();
        ASSERT_TRUE(Alert(EventsAlertPopupType::NoDiskSpace, useBack));
        // Drops the entry written by the open itself, leaving only what the press causes: exactly
        // "Back" with useBack, nothing without it.
        manager->Calls.clear();
        Shown().Button1Data.ButtonClick();
        const auto sent = analytics->EventsNamed("lo_screen_action");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Param("type"), "g_event_full_storage");
        EXPECT_EQ(sent[0].Param("action"), "ok");
        EXPECT_EQ(log, std::vector<std::string>{"ok action"});
        EXPECT_EQ(manager->Calls, useBack ? std::vector<std::string>{"Back"} : std::vector<std::string>{});
    }
}

TEST_F(EventsUiWindowsTest, ContactUsOpensTheTicketsAFewFramesLater) {
    ASSERT_TRUE(Alert(EventsAlertPopupType::SomethingWrong));
    // The event and the caller's action happen during the press itself; only the ticket screen
    // waits for later frames.
    Shown().Button2Data->ButtonClick();
    const auto sent = analytics->EventsNamed("lo_screen_action");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param("type"), "g_event_smth_wrong");
    EXPECT_EQ(sent[0].Param("action"), "contact_us");
    EXPECT_EQ(log, std::vector<std::string>{"contact action"});
    EXPECT_TRUE(desk.Screens.empty());
    host.StepFrames(3, 0.016f); // 0.048 s of real time
    EXPECT_TRUE(desk.Screens.empty());
    // The fourth frame brings the total to 0.064 s. The wait thus ends after 0.048 s and no later
    // than 0.064 s at this step, and a change to the delay has to move these frame counts too.
    host.StepFrames(1, 0.016f);
    EXPECT_EQ(desk.Screens, std::vector<std::string>{"tickets"});
}

TEST_F(EventsUiWindowsTest, ContactUsWithADeskNotReadyOpensNothing) {
    NotReadyDesk notReady;
    // A second Initialize swaps the desk the fixture gave for this one, while the adapter stays
    // the same.
    ui.Initialize(nullptr, nullptr, adapter.get(), &notReady);
    ASSERT_TRUE(Alert(EventsAlertPopupType::SomethingWrong));
    Shown().Button2Data->ButtonClick();
    // Ten frames make 0.16 s, well past the fourth frame at which a ready desk is called, so the
    // delayed step has run while notReady still exists.
    EXPECT_NO_THROW(host.StepFrames(10, 0.016f));
}

TEST_F(EventsUiWindowsTest, LoadingScreenOpensSendsAndCloses) {
    // With nothing open the manager finds no window to erase, and the close answers false.
    EXPECT_FALSE(ui.CloseLoadingScreen());
    manager->Refuse = true;
    EXPECT_FALSE(ui.ShowLoadingScreen([] {}, meta));
    EXPECT_TRUE(analytics->EventsNamed("lo_show_loading").empty());
    manager->Refuse = false;
    ASSERT_TRUE(ui.ShowLoadingScreen([] {}, meta));
    EXPECT_EQ(analytics->EventsNamed("lo_show_loading").size(), 1u);
    // The loading screen opens as a plain window, and its close below asks for the previous window
    // to come back.
    EXPECT_TRUE(manager->Calls.back().ends_with(" popup") == false);
    EXPECT_TRUE(ui.CloseLoadingScreen());
    EXPECT_TRUE(manager->Calls.back().ends_with(" previous"));
    EXPECT_FALSE(ui.CloseLoadingScreen());
}

// Passed to OpenCommonPopup only where no manager can be reached, so no window ever receives it.
struct SamplePromoSettings {
    int Value = 0;
};

TEST_F(EventsUiWindowsTest, CommonPopupClearsTheAnimationFlagForOneAsker) {
    manager->Refuse = true;
    EXPECT_FALSE((ui.OpenCommonPopup<VanePopupController>(
        UiElements::VanePopupData("t", "x", "s", UiElements::VanePopupButtonData{}, std::nullopt), false)));
    // The failed open was also passed false, yet the flag is still true: only an open that
    // succeeds may clear it.
    EXPECT_TRUE(ui.IsAnimatedOpen());
    manager->Refuse = false;
    EXPECT_TRUE((ui.OpenCommonPopup<VanePopupController>(
        UiElements::VanePopupData("t", "x", "s", UiElements::VanePopupButtonData{}, std::nullopt), false)));
    // Reading the flag also sets it back, so the order of these two checks matters: the first
    // asker gets false, the next gets true.
    EXPECT_FALSE(ui.IsAnimatedOpen());
    EXPECT_TRUE(ui.IsAnimatedOpen());
    EXPECT_TRUE(ui.CloseCommonPopup<VanePopupController>(false));
}

// The game's adapter throws while no scene with windows is open (between
// scenes, or in a scene whose windows the events do not use).
class NoSceneAdapter final : public IEventsAdapterUi {
public:
    VaneUI::IWindowsManager& GetWindowsManager() override {
        // The windows and the sub-controller have to turn this exception into false or null. If it
        // escaped, the test would fail on the exception itself.
        throw Base::InvalidOperationException("No scene with windows is open.");
    }
    void OpenStartScreen() override {}
    void ReturnToWinScreen() override {}
};

TEST(EventsUiWindowsWithoutManager, EveryOpenAndCloseAnswersFalse) {
    NoSceneAdapter noScene;
    // The casts give both list entries one type; a bare nullptr beside a NoSceneAdapter pointer
    // would leave the list's element type undeducible.
    for (IEventsAdapterUi* adapter :
         {static_cast<IEventsAdapterUi*>(nullptr), static_cast<IEventsAdapterUi*>(&noScene)}) {
        SCOPED_TRACE(adapter ? "no scene with windows" : "no adapter");
        EventsUiWindows ui;
        ui.Initialize(nullptr, nullptr, adapter, nullptr);
        const Analytics::AnalyticsEventMeta meta{"", 0, "", ""};
        EXPECT_FALSE(ui.ShowAlertPopup(EventsAlertPopupType::NoInternet, {}, {}, OpenPlacement::g_startscreen,
                                       meta, 0, {}, false, 0, false));
        EXPECT_FALSE(ui.ShowLoadingScreen({}, meta));
        EXPECT_FALSE(ui.CloseLoadingScreen());
        EXPECT_FALSE((ui.OpenCommonPopup<VanePopupController>(SamplePromoSettings{}, false)));
        // The open above was passed false but did not succeed, so the flag keeps its initial true.
        EXPECT_TRUE(ui.IsAnimatedOpen());
        EXPECT_FALSE(ui.CloseCommonPopup<VanePopupController>(true));
        // The extra parentheses keep the macro from splitting the braced pair at its comma.
        // Without UI settings the answer is no override and index 0.
        EXPECT_EQ(ui.GetOverrideSettings(), (std::pair{false, 0}));
    }
}

// The contact-us press reaches the device's support desk: with the desktop
// host standing in for one, the tickets call is a line of services.log.
TEST_F(EventsUiWindowsTest, ContactUsIsAServicesLogLineOnTheDesktopHost) {
    auto folder = std::make_shared<Tests::TempDirectory>();
    // Written before the native host is made on this folder, so the support_desk entry is there
    // from the start.
    folder->Write("native/host.json", R"({"support_desk": {}})");
    auto native = std::make_shared<Fakes::ScriptedNativeHost>(folder, Fakes::ScriptedNativeHost::Options{});
    // The runtime is static state shared by the whole test program. It is set before the desk is
    // created and cleared at the end, so later tests do not inherit this host.
    Platform::NativeRuntime::Set(native);
    auto realDesk = Platform::VaneZendesk::Create();
    // A desk that is not initialised gets no ticket call, so without this step the expected log
    // line would be absent.
    realDesk->Initialize();
    ui.Initialize(nullptr, nullptr, adapter.get(), realDesk.get());
    ASSERT_TRUE(Alert(EventsAlertPopupType::SomethingWrong));
    Shown().Button2Data->ButtonClick();
    // Five frames make 0.08 s, one frame more than the delayed ticket call needs.
    host.StepFrames(5, 0.016f);
    native->Flush();
    // Repeats until nothing is pending, since a drained job may post another one.
    while (Corvane::Core::GamehostMainThreadDispatcher::PendingCount() > 0)
        Corvane::Core::GamehostMainThreadDispatcher::Drain();

    std::vector<std::string> calls;
    std::ifstream in(native->Host().ServicesLogPath());
    // Each line is a JSON document of its own. A line that does not parse, or lacks one of the two
    // keys, throws and fails the test instead of being skipped.
    for (std::string line; std::getline(in, line);) {
        const auto entry = nlohmann::json::parse(line);
        calls.push_back(entry.at("service").get<std::string>() + " " + entry.at("call").get<std::string>());
    }
    // Counts one call rather than comparing the whole list, so other service calls in the log do
    // not matter.
    EXPECT_EQ(std::ranges::count(calls, std::string("support_desk ShowUserTickets")), 1)
        << ::testing::PrintToString(calls);
    Platform::NativeRuntime::Set(nullptr);
}

// Answers view controllers from a table by type.
class TableRegistry final : public VaneUI::UiSceneSettingsLookupOnly {
public:
    // Keyed by the type's short name. The pointers do not own their controllers, which belong to
    // game objects made by the test.
    std::map<std::string, VaneUI::AbstractWindowViewController*> Vcs;
    VaneUI::AbstractWindowViewController* GetViewController(const Corvane::Core::TypeKey& type,
                                                            bool) override {
        // Uses find so that a miss adds no entry. The null answer is what sends a lookup on to the
        // next source, and the tablet flag plays no part here.
        auto it = Vcs.find(type.ShortName());
        return it == Vcs.end() ? nullptr : it->second;
    }
    Engine::GameObject* GetTemplate(const Corvane::Core::TypeKey&, bool) override { return nullptr; }
    VaneUI::AbstractWindowView* GetView(const Corvane::Core::TypeKey&, bool,
                                        VaneUI::VaneScreenOrientation) override {
        return nullptr;
    }
};

// A second kind of event window for the lookups.
class SampleEventWindow final : public VaneUI::AbstractWindowViewController {
public:
    std::string ScreenId() const override { return "sample"; }
};

// Makes a builder that creates a named object under the given parent and adds T to it. The name is
// captured by value because the builder outlives this call, and it equals the registered template
// name, so a found window tells which template it came from.
template <typename T> Engine::TemplateBuilder WindowOf(std::string name) {
    return [name](Engine::Transform* parent) {
        auto* object = Engine::GameObject::Create(name);
        object->transform()->SetParent(parent, false);
        object->AddComponent<T>();
        return object;
    };
}

TEST(EventsUiSceneSettings, LookupsGoCurrentEventItsTypeThenTheTabletAndPhoneLists) {
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Engine::TemplateRegistry::Register<LoadingScreen>("ev_tablet_loading",
                                                      WindowOf<LoadingScreen>("ev_tablet_loading"));
    Engine::TemplateRegistry::Register<LoadingScreen>("ev_phone_loading",
                                                      WindowOf<LoadingScreen>("ev_phone_loading"));
    Engine::TemplateRegistry::Register<SampleEventWindow>("ev_phone_popup",
                                                          WindowOf<SampleEventWindow>("ev_phone_popup"));
    // The phone list comes first, the tablet list second. No template is registered as
    // "ev_unknown", so the lookups have to cope with a listed name that leads nowhere.
    auto scene = std::make_shared<Settings::EventCoreSettingsSceneScriptable>(Settings::SceneTemplateNames{
        {"ev_phone_popup", "ev_phone_loading", "ev_unknown"}, {"ev_tablet_loading"}});
    const auto loading = Corvane::Core::TypeKey::Of<LoadingScreen>();
    const auto popup = Corvane::Core::TypeKey::Of<SampleEventWindow>();
    EXPECT_EQ(scene->GetViewController(loading, false), nullptr) << "no processor yet";

    EventsUiWindows windows;
    windows.Initialize(scene, nullptr, nullptr, nullptr);
    auto& processor = windows.SettingsProcessor();
    // Turns a lookup into the name of the object that answered, or "none" for null, so a failed
    // check prints which source won.
    const auto name = [&](const Corvane::Core::TypeKey& type, bool isTablet) {
        auto* found = scene->GetViewController(type, isTablet);
        return found ? found->gameObject()->name() : std::string("none");
    };
    EXPECT_EQ(name(loading, true), "ev_tablet_loading");
    EXPECT_EQ(name(loading, false), "ev_phone_loading");
    EXPECT_EQ(name(popup, true), "ev_phone_popup") << "the phone list after the tablet one";

    // Three controllers of one type, told apart only by their object names, so each answer below
    // shows which registry it came from.
    auto* typeVc = Engine::GameObject::Create("type")->AddComponent<LoadingScreen>();
    auto* eventVc = Engine::GameObject::Create("event")->AddComponent<LoadingScreen>();
    auto* zeroVc = Engine::GameObject::Create("event 0")->AddComponent<LoadingScreen>();
    auto typeRegistry = std::make_shared<TableRegistry>();
    typeRegistry->Vcs["LoadingScreen"] = typeVc;
    auto eventRegistry = std::make_shared<TableRegistry>();
    eventRegistry->Vcs["LoadingScreen"] = eventVc;
    auto zeroRegistry = std::make_shared<TableRegistry>();
    zeroRegistry->Vcs["LoadingScreen"] = zeroVc;
    windows.AddSceneSettingsSub(104, typeRegistry);
    windows.AddSceneSettingsEvent(104, 7, eventRegistry);
    // Registered under event id 0 on purpose: the checks below show that this entry is not
    // consulted even when 104 and 0 are current.
    windows.AddSceneSettingsEvent(104, 0, zeroRegistry);

    // Adding registries changes no answer by itself; they count only once SetCurrent names their
    // type.
    EXPECT_EQ(name(loading, false), "ev_phone_loading") << "no current event";
    windows.SetCurrent(104, 7);
    // Both registries of 104 hold a loading screen, and the event's own one wins over its type's.
    EXPECT_EQ(name(loading, false), "event");
    EXPECT_EQ(name(popup, false), "ev_phone_popup") << "neither registry has it";
    windows.SetCurrent(104, 0);
    EXPECT_EQ(name(loading, false), "type") << "id 0 asks the type's registry alone";
    EXPECT_EQ(processor.GetCurrent().Event, nullptr);
    windows.SetCurrent(104, 7);
    windows.RemoveSceneSettingsEvent(104, 7);
    EXPECT_EQ(processor.GetCurrent().Type, typeRegistry.get()) << "a removal keeps the current event";
    // With the entry for event 7 gone, the same lookup that answered "event" now falls back to the
    // type's registry.
    EXPECT_EQ(name(loading, false), "type");
    // No registry was added for type 105, so nothing of 104 may linger and the lookup ends at the
    // scene's phone list.
    windows.SetCurrent(105, 1);
    EXPECT_EQ(name(loading, false), "ev_phone_loading") << "a type without an entry";
}

// The framework's sub-controller reaches the windows through their
// interface; without windows every open answers false.
TEST(EventsSubControllerUi, ForwardsToTheWindowsItWasGiven) {
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    auto* manager = Engine::GameObject::Create("Windows")->AddComponent<HandingWindowsManager>();
    ManagerAdapterUi adapter(*manager);
    Fakes::FakeSupportDesk desk;
    Fakes::ScopedRecordingAnalytics analytics;
    EventsController controller;
    auto settingsUi = std::make_shared<Settings::EventCoreSettingsUiScriptable>();
    settingsUi->_isOverrideSorting = true;
    settingsUi->_sortingIndex = 12;
    settingsUi->_systemId = 5;
    const Analytics::AnalyticsEventMeta meta{"ev_42", 42, "sample", "1.0.0"};

    auto& ui = controller.Ui();
    // Without windows the opens answer false and never reach the manager, yet GetWindowsManager
    // still finds it, since that goes through the adapter.
    ui.Initialize(nullptr, settingsUi, adapter, desk, nullptr);
    EXPECT_FALSE(ui.ShowLoadingScreen({}, meta));
    EXPECT_TRUE(manager->Calls.empty());
    EXPECT_EQ(ui.GetWindowsManager(), manager);

    EventsUiWindows windows;
    // Initialising again with windows present is enough to make the same sub-controller work;
    // nothing has to be rebuilt.
    ui.Initialize(nullptr, settingsUi, adapter, desk, &windows);
    EXPECT_TRUE(ui.ShowAlertPopup(EventsAlertPopupType::NoInternet, {}, {}, OpenPlacement::g_startscreen,
                                  meta, 0, {}, false, 0, false));
    EXPECT_TRUE(ui.ShowLoadingScreen({}, meta));
    EXPECT_TRUE(ui.CloseLoadingScreen());
    ui.SetOffIsAnimatedOnce();
    EXPECT_FALSE(ui.IsAnimatedOpen());
    EXPECT_TRUE(ui.IsAnimatedOpen());
    EXPECT_EQ(ui.GetOverrideSettings(), (std::pair{true, 12}));
    // The windows were never initialised directly in this test, so the pair (true, 12) shows that
    // the sub-controller passed its settings on to them.
    EXPECT_EQ(windows.GetOverrideSettings(), (std::pair{true, 12}));
    EXPECT_EQ(ui.GetSystemId(), 5u);
    EXPECT_EQ(ui.GetBaseWidgetTemplate(), nullptr);

    int requests = 0;
    // The callback refers to requests, which is declared first and so outlives the subscription.
    auto sub = controller.PublicApi().Ui().ShowPopupRequest().Subscribe([&] { ++requests; });
    ui.RequestShowPopup();
    EXPECT_EQ(requests, 1) << "raised without any check, even while idle";
}

TEST(EventsSubControllerUi, AnswersNoWindowsManagerWhileTheGameHasNoSceneWithWindows) {
    NoSceneAdapter noScene;
    Fakes::FakeSupportDesk desk;
    EventsController controller;
    auto& ui = controller.Ui();
    EXPECT_EQ(ui.GetWindowsManager(), nullptr) << "before Initialize";
    EventsUiWindows windows;
    ui.Initialize(nullptr, nullptr, noScene, desk, &windows);
    // The adapter is now set but throws, and both the sub-controller and the windows answer null,
    // the same as before Initialize. Callers therefore have to check for null at any time.
    EXPECT_EQ(ui.GetWindowsManager(), nullptr);
    EXPECT_EQ(windows.GetWindowsManager(), nullptr);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
