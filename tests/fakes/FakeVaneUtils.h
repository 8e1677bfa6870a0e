/*
 * Answers device queries from a few public fields and from constants. The status-bar methods are
 * the ones that change state: show and hide set StatusBarShown and add to StatusBarCalls, while a
 * style change only adds to the log. Requests such as those for notifications do nothing, so a
 * result event reaches listeners only when the test raises it through its accessor.
 */
#pragma once

#include "session/api/platform/IVaneUtils.h"

#include <string>
#include <vector>

namespace Corvane::Fakes {

// Device utilities of a device whose preferred languages the test sets;
// everything else answers as a device without those features.
class FakeVaneUtils final : public Platform::IVaneUtils {
public:
    // Handed out as a copy in the order the test gave. Empty until set, so code under test must
    // cope with no preferred language.
    std::vector<Platform::Language> Languages;
    // What the free-space question answers.
    std::int64_t AvailableBytes = 0;
    // Whether the last status-bar call was a show; the calls as "show",
    // "hide" and "style <number>".
    bool StatusBarShown = true;
    // One log for all three kinds keeps their relative order: a show followed by a hide leaves
    // "show", "hide" here and StatusBarShown false.
    std::vector<std::string> StatusBarCalls;

    bool IsInitialized() const override { return true; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}
    bool IsStatusBarShowLastInvoke() override { return StatusBarShown; }
    // Stays Default even after SetStatusBar; the style that was set shows up only in
    // StatusBarCalls.
    Core::StatusBarStyle StatusBar() override { return Core::StatusBarStyle::Default; }
    void SetStatusBar(Core::StatusBarStyle style) override {
        // Uses the enumerator's number, so a style with value 1 is logged as "style 1".
        // Renumbering the enum changes the text that tests compare with.
        StatusBarCalls.push_back("style " + std::to_string(static_cast<int>(style)));
    }
    Base::Event<Platform::RateDialogState>& RateDialogStateChanged() override { return _rate; }
    Base::Event<bool>& RequestForNotificationsResult() override { return _notifications; }
    Base::Event<std::string>& AdidUpdated() override { return _adid; }
    Base::Event<std::string>& RemoteNotificationsTokenUpdated() override { return _token; }
    std::string GetRemoteNotificationsToken() override { return {}; }
    // Returns false without raising RateDialogStateChanged, so a caller that waits for a state
    // after this gets none by itself.
    bool ShowRateDialog(std::int32_t) override { return false; }
    void ShowStatusBar() override {
        StatusBarShown = true;
        StatusBarCalls.push_back("show");
    }
    void HideStatusBar() override {
        StatusBarShown = false;
        StatusBarCalls.push_back("hide");
    }
    void SetActiveScreenToModule(const std::string&, bool) override {}
    bool IsHapticSupported() override { return false; }
    void Haptic(Platform::HapticType) override {}
    std::int64_t SecondsFromLastAnr() override { return -1; }
    std::int64_t SecondsFromLastFreezing() override { return -1; }
    std::int64_t SecondsFromLastCrash() override { return -1; }
    std::vector<Platform::Language> GetDevicePreferredLanguages() override { return Languages; }
    void RequestPermissionForNotifications() override {}
    void RegisterForRemoteNotifications() override {}
    // Constant, so code that depends on the screen size gets the same result on each run.
    std::pair<std::int32_t, std::int32_t> GetScreenSizePoints() override { return {375, 667}; }
    void ShareImage(const std::string&, Platform::ScreenVector, Platform::ScreenVector) override {}
    // Follows AvailableBytes, but the capacity below stays 0: with AvailableBytes at 500 the two
    // answer 500 and 0, so a ratio of them has a zero divisor.
    std::int64_t GetAvailableDiskMemoryBytes() override { return AvailableBytes; }
    std::int64_t GetAvailableDiskCapacityBytes() override { return 0; }
    bool IsStreamMute(std::int32_t) override { return false; }
    std::int32_t GetStreamVolume(std::int32_t) override { return 0; }
    std::string GetAdjustDeeplink() override { return {}; }
    std::string GetAdjustId() override { return {}; }

private:
    Core::CInitializedEvent _initialized;
    Base::Event<Platform::RateDialogState> _rate;
    Base::Event<bool> _notifications;
    Base::Event<std::string> _adid;
    Base::Event<std::string> _token;
};

} // namespace Corvane::Fakes
