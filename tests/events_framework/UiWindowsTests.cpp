#include <gtest/gtest.h>

#include "engine/Gamehost.h"
#include "events/framework/ui/windows/EventsUiWindows.h"
#include "events/framework/ui/windows/ManagerAdapterUi.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FakeWindowsManager.h"
#include "fakes/RecordingAnalytics.h"
#include "platform/api/NoSupportDesk.h"
#include "ui/elements/popups/LoadingScreens.h"
#include "ui/elements/popups/VanePopupController.h"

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
    bool Refuse = false;
    std::vector<VaneUI::WindowControllerPtr> Opened;

    VaneUI::WindowControllerPtr OpenWithArgument(const Corvane::Core::TypeKey& type, const std::function<void(VaneUI::IWindowController&)>& handOver,
                                                 std::shared_ptr<VaneUI::IWindowTransition>, bool isPopup) override {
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
    bool Close(const Corvane::Core::TypeKey& type, bool withOpenPrevious) override {
        Calls.push_back("Close " + type.ShortName() + (withOpenPrevious ? " previous" : ""));
        return std::erase_if(Opened, [&](const auto& c) { return type.IsInstanceOfType(c.get()); }) > 0;
    }
};

// The desk before its module is initialised.
class NotReadyDesk final : public Platform::NoSupportDesk {
public:
    bool IsInitialized() const override { return false; }
    void ShowUserTickets(std::int32_t) override { throw std::logic_error("support desk is not initialised"); }
};

class EventsUiWindowsTest : public ::testing::Test {
protected:
    EventsUiWindowsTest() {
        manager = managerObject->AddComponent<HandingWindowsManager>();
        adapter = std::make_unique<ManagerAdapterUi>(*manager);
        ui.Initialize(nullptr, adapter.get(), &desk);
    }

    bool Alert(EventsAlertPopupType kind, bool useBack = false) {
        return ui.ShowAlertPopup(
            kind, [this] { log.push_back("ok action"); }, [this] { log.push_back("contact action"); }, OpenPlacement::g_startscreen, meta, 3, {},
            true, 7, useBack);
    }
    const UiElements::VanePopupData& Shown() const {
        return *std::dynamic_pointer_cast<VanePopupController>(manager->Opened.back())->Data();
    }

    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Engine::GameObject* managerObject = Engine::GameObject::Create("Windows");
    HandingWindowsManager* manager;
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
        bool contactUs;
    };
    const Case cases[] = {
        {EventsAlertPopupType::SomethingWrong, "um_smth_wrong_popup_title", "um_smth_wrong_popup_text", "smth_wrong_popup", "g_event_smth_wrong", true},
        {EventsAlertPopupType::NoInternet, "um_no_internet_popup_title", "um_no_internet_popup_text", "no_internet_popup", "g_event_no_connection", false},
        {EventsAlertPopupType::NoDiskSpace, "um_storage_full_popup_title", "um_storage_full_popup_text", "storage_full_popup", "g_event_full_storage",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenId);
        analytics->Clear();
        ASSERT_TRUE(Alert(c.kind));
        const auto& data = Shown();
        EXPECT_EQ(data.TitleKey, c.title);
        EXPECT_EQ(data.TextKey, c.text);
        EXPECT_EQ(data.ScreenId, c.screenId);
        EXPECT_EQ(data.Button1Data.ButtonTextKey, "common_ok");
        EXPECT_EQ(data.Button2Data.has_value(), c.contactUs);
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
    EXPECT_FALSE(Alert(static_cast<EventsAlertPopupType>(3)));
    EXPECT_TRUE(manager->Calls.empty());

    analytics->Clear();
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
    Shown().Button2Data->ButtonClick();
    const auto sent = analytics->EventsNamed("lo_screen_action");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param("type"), "g_event_smth_wrong");
    EXPECT_EQ(sent[0].Param("action"), "contact_us");
    EXPECT_EQ(log, std::vector<std::string>{"contact action"});
    EXPECT_TRUE(desk.Screens.empty());
    host.StepFrames(3, 0.016f);  // 0.048 s of real time
    EXPECT_TRUE(desk.Screens.empty());
    host.StepFrames(1, 0.016f);
    EXPECT_EQ(desk.Screens, std::vector<std::string>{"tickets"});
}

TEST_F(EventsUiWindowsTest, ContactUsWithADeskNotReadyOpensNothing) {
    NotReadyDesk notReady;
    ui.Initialize(nullptr, adapter.get(), &notReady);
    ASSERT_TRUE(Alert(EventsAlertPopupType::SomethingWrong));
    Shown().Button2Data->ButtonClick();
    EXPECT_NO_THROW(host.StepFrames(10, 0.016f));
}

TEST_F(EventsUiWindowsTest, LoadingScreenOpensSendsAndCloses) {
    EXPECT_FALSE(ui.CloseLoadingScreen());
    manager->Refuse = true;
    EXPECT_FALSE(ui.ShowLoadingScreen([] {}, meta));
    EXPECT_TRUE(analytics->EventsNamed("lo_show_loading").empty());
    manager->Refuse = false;
    ASSERT_TRUE(ui.ShowLoadingScreen([] {}, meta));
    EXPECT_EQ(analytics->EventsNamed("lo_show_loading").size(), 1u);
    EXPECT_TRUE(manager->Calls.back().ends_with(" popup") == false);
    EXPECT_TRUE(ui.CloseLoadingScreen());
    EXPECT_TRUE(manager->Calls.back().ends_with(" previous"));
    EXPECT_FALSE(ui.CloseLoadingScreen());
}

struct SamplePromoSettings {
    int Value = 0;
};

TEST_F(EventsUiWindowsTest, CommonPopupClearsTheAnimationFlagForOneAsker) {
    manager->Refuse = true;
    EXPECT_FALSE((ui.OpenCommonPopup<VanePopupController>(UiElements::VanePopupData("t", "x", "s", UiElements::VanePopupButtonData{}, std::nullopt),
                                                          false)));
    EXPECT_TRUE(ui.IsAnimatedOpen());
    manager->Refuse = false;
    EXPECT_TRUE((ui.OpenCommonPopup<VanePopupController>(UiElements::VanePopupData("t", "x", "s", UiElements::VanePopupButtonData{}, std::nullopt),
                                                         false)));
    EXPECT_FALSE(ui.IsAnimatedOpen());
    EXPECT_TRUE(ui.IsAnimatedOpen());
    EXPECT_TRUE(ui.CloseCommonPopup<VanePopupController>(false));
}

TEST(EventsUiWindowsWithoutManager, EveryOpenAndCloseAnswersFalse) {
    EventsUiWindows ui;
    const Analytics::AnalyticsEventMeta meta{"", 0, "", ""};
    EXPECT_FALSE(ui.ShowAlertPopup(EventsAlertPopupType::NoInternet, {}, {}, OpenPlacement::g_startscreen, meta, 0, {}, false, 0, false));
    EXPECT_FALSE(ui.ShowLoadingScreen({}, meta));
    EXPECT_FALSE(ui.CloseLoadingScreen());
    EXPECT_FALSE((ui.OpenCommonPopup<VanePopupController>(SamplePromoSettings{}, false)));
    EXPECT_TRUE(ui.IsAnimatedOpen());
    EXPECT_FALSE(ui.CloseCommonPopup<VanePopupController>(true));
    EXPECT_EQ(ui.GetOverrideSettings(), (std::pair{false, 0}));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
