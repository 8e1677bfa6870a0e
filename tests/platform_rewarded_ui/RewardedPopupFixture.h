/*
 * Runs the rewarded popup end to end under a headless engine, with the native host, configuration,
 * texts, device type and analytics faked around the real managers. A test sets `ready` and `fill`,
 * calls Start and then Request, and moves things on with Seconds, State and the Press helpers.
 * What the manager tells its callback lands in `reports` as text lines in order of arrival, while
 * analytics events are read from the recorder. The helpers that can leave work for the main thread
 * drain the dispatcher themselves, so a test may check results straight after them.
 */
#pragma once

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/HeadlessHarness.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FixedDeviceType.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/RewardedReports.h"
#include "fakes/native/ScriptedNativeHost.h"
#include "platform/ads/AdsManager.h"
#include "platform/native/INativeRuntime.h"
#include "platform/rewarded/RewardedManager.h"
#include "platform/ui/rewarded/RewardedButtons.h"
#include "platform/ui/rewarded/RewardedPopupContents.h"
#include "platform/ui/rewarded/RewardedPopupTemplate.h"
#include "platform/ui/rewarded/RewardedPopupVc.h"
#include "platform/ui/rewarded/RewardedUiAdapter.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Platform::Testing {

// The key matches the one Request asks for, and the count of 2 is what grants report as
// "CompletedAd 2". With showPopup true the request opens the offer; with false a popup comes only
// when no advert could be shown. A freeAfter of -1 never grants without an advert.
inline RewardedItem PopupItem(bool showPopup, int freeAfter = -1) {
    RewardedItem item;
    item.Key = "k";
    item.Placement = "p_k";
    item.FreeAfter = freeAfter;
    item.CountRewards = 2;
    item.ShowPopup = showPopup;
    item.IsGraphicPopup = true;
    item.WithCounter = true;
    item.DescriptionLocalizationKey = "desc";
    item.TitleKey = "title";
    item.ButtonOkKey = "watch";
    item.ButtonCancelKey = "cancel";
    return item;
}

// The real adverts module on the scripted host (readiness and fill as the
// test says), the real windows manager on a 375 x 667 phone, and the
// manager with the game's window adapter. The clock is stepped in quarter
// seconds; reports read as in the flow's tests.
class RewardedPopupTest : public ::testing::Test {
protected:
    RewardedPopupTest() : harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        host = std::make_shared<Fakes::ScriptedNativeHost>();
        NativeRuntime::Set(host);
        // The answer reads `ready` at each call, so a test can change it while a popup is already
        // waiting.
        host->Answer("AdsPlugin", "IsRewardedCached", [this](std::span<const NativeArg>) {
            ++readyAsks;
            return NativeValue(ready);
        });
        // Counts attempts, not adverts seen: a call answered with `fill` false still raises
        // `shows`.
        host->Answer("AdsPlugin", "ShowRewarded", [this](std::span<const NativeArg>) {
            ++shows;
            return NativeValue(fill);
        });
        ads = AdsManager::Create();
        ads->Initialize();
        host->EmitAndWait("CASdkInitialized", "");
        Drain();
        ads->SetIsRewardedEnable(true);
        for (const auto& [key, text] :
             std::vector<std::pair<const char*, const char*>>{{"noads_title", "No video"},
                                                              {"noads_tryagain_button", "Try again"},
                                                              {"noads_cancel_button", "Cancel"},
                                                              {"noads_loadingad_button", "Loading video"},
                                                              {"rewarded_rewards_count_mask", "x{0}"},
                                                              {"title", "Get hints"},
                                                              {"watch", "Watch"},
                                                              {"cancel", "No, thanks"},
                                                              {"desc", "Three hints for a video"}}) {
            localization->SetText(key, text);
        }
        RewardedPopupTemplate::Register();
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        RewardedPopupTemplate::AddTo(*scene);
        windows = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        harness.Step(1);
        windows->Initialize(std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}),
                            std::make_shared<Fakes::FixedDeviceType>(false), nullptr, windows->MakeStack());
        adapter = std::make_shared<RewardedUiAdapter>();
        adapter->SetWindows([this]() -> VaneUI::IWindowsManager* { return windows; });
        manager = std::make_shared<RewardedManager>();
    }
    ~RewardedPopupTest() override {
        // The manager was given ads.get() and &config as bare pointers, so the fixture lets go of
        // it before the adverts module. The last Drain runs what the teardown queued while the
        // native host is still installed.
        manager.reset();
        if (windows)
            Engine::Object::DestroyImmediate(windows->gameObject());
        ads.reset();
        Drain();
        NativeRuntime::Set(nullptr);
    }

    void Start(std::vector<RewardedItem> items) {
        // 7 is the length of a wait for an advert, in seconds; the timer texts and the 7.5 s steps
        // in the tests depend on it.
        manager->Init(RewardedManagerSetup{ads.get(), &config, adapter, localization.Controller()},
                      RewardedManagerSettings(7, std::move(items)));
    }
    // Asks for "k" and lets the popup's show end.
    void Request() {
        manager->GetReward("k", Recorder());
        Drain();
        // This half second counts towards a wait that began with the popup, so whole-second steps
        // after it land midway between the timer's changes.
        Seconds(0.5f);
    }
    RewardCallback Recorder() {
        return [this](RewardedState state, std::int32_t count, const std::shared_ptr<Core::IFallbackData>&,
                      const std::optional<RewardedAdditionalData>& data) {
            const std::string line = Fakes::RewardedReport(state, count, data);
            reports.push_back(line);
        };
    }
    static void Drain() {
        // Draining can queue further work, so it repeats until nothing is pending; a task that
        // always queued itself again would keep this from returning.
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0)
            Core::GamehostMainThreadDispatcher::Drain();
    }
    void Seconds(float seconds) {
        // Rounds to the nearest quarter-second step: 0.5 gives 2 steps and 7.5 gives 30.
        harness.Step(static_cast<int>(seconds * 4 + 0.5f), 0.25f);
        Drain();
    }
    void State(const char* state) {
        // Sends the advert state as the plugin's JSON, for example {"state":"shown"}, then gives
        // the popup one quarter-second step to react. That step adds to any wait being timed.
        host->EmitAndWait("CARewardedStateChanged", std::string(R"({"state":")") + state + R"("})");
        Drain();
        harness.Step(1, 0.25f);
    }
    void SetReachable(bool reachable) {
        harness.host().applicationHooks().SetReachability(
            reachable ? Utils::NetworkReachability::ReachableViaLocalAreaNetwork
                      : Utils::NetworkReachability::NotReachable);
    }

    std::shared_ptr<RewardedPopupVc> Popup() const {
        // IsOpened looks for the popup anywhere among the open windows while GetTop returns
        // whichever is uppermost, so the cast gives null when another window covers it.
        return windows->IsOpened(Core::TypeKey::Of<RewardedPopupVc>())
                   ? std::dynamic_pointer_cast<RewardedPopupVc>(windows->GetTop())
                   : nullptr;
    }
    RewardedAdButton* AdButton() const {
        const auto popup = Popup();
        return popup ? dynamic_cast<RewardedAdButton*>(popup->AdButton()) : nullptr;
    }
    std::string Timer() const {
        RewardedAdButton* button = AdButton();
        // A missing button reads as "-", so a comparison fails with a readable value instead of
        // dereferencing null.
        return button ? button->_spinnerTimerText.Get()->text() : "-";
    }
    std::string Label() const {
        RewardedAdButton* button = AdButton();
        return button ? button->_buttonText.Get()->text() : "-";
    }
    // Presses the object's button as a tap would.
    void Press(Engine::Button* button) {
        ASSERT_NE(button, nullptr);
        // The click event is invoked directly below, so whether a tap could land has to be checked
        // here. A failed assertion leaves only this helper, and the test body carries on.
        ASSERT_TRUE(button->IsInteractable()) << button->gameObject()->name();
        button->onClick().Invoke();
        Drain();
        harness.Step(1, 0.25f);
    }
    // Needs an open popup with a standard advert button, since the lookup is dereferenced before
    // Press can check anything.
    void PressAdvert() { Press(AdButton()->_button.Get()); }
    void PressCancel() { Press(Popup()->CancelButton()->_button.Get()); }
    std::size_t Events(const char* name) const { return analytics->EventsNamed(name).size(); }

    // Declared first so that it is built before the other members and destroyed after them.
    Engine::HeadlessHarness harness;
    Fakes::ScopedFakeLocalization localization;
    Fakes::ScopedRecordingAnalytics analytics;
    Fakes::FakeConfigController config;
    std::shared_ptr<Fakes::ScriptedNativeHost> host;
    std::shared_ptr<AdsManager> ads;
    // Not owned through this pointer: the destructor destroys the game object that carries the
    // manager.
    VaneUI::WindowsManager* windows = nullptr;
    std::shared_ptr<RewardedUiAdapter> adapter;
    std::shared_ptr<RewardedManager> manager;
    std::vector<std::string> reports;
    bool ready = false;
    bool fill = false;
    // Runs on from construction, so tests compare differences rather than the total.
    int readyAsks = 0;
    int shows = 0;
};

} // namespace Corvane::Platform::Testing
