/*
 * Answers the app-module interface from constants and its own members, asking no plugin. The one
 * value that changes is the player id, which SetCuid stores and Cuid returns, empty until the
 * first call. The event accessors hand out references to members, so this object must outlive the
 * code using them.
 */
#pragma once

#include "core/api/IVaneAppController.h"

#include <string>

namespace Corvane::Platform {

// No app module, for programs without a device: initialised from the start,
// consent given, a first session, no ids but the player's (SetCuid), no
// privacy pages; its events are never raised.
class NoVaneApp : public IVaneAppController {
public:
    // True from construction, so calling Initialize or leaving it out makes no difference. Code
    // that waits for Initialized() without checking this first gets no call from here.
    bool IsInitialized() const override { return true; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}

    std::int32_t SessionNumber() override { return 1; }
    std::int32_t SessionNs() override { return 1; }
    std::string Caid() override { return {}; }
    std::string InstallationId() override { return {}; }
    std::string AdvertisingId() override { return {}; }
    // A value-initialised DateTime, not the current time, so an age computed from it means
    // nothing.
    Core::DateTime InstallDate() const override { return {}; }
    Base::Event<VaneSessionState>& SessionStateChanged() override { return _sessionStateChanged; }
    std::string Cuid() override { return _cuid; }
    // Stores the id without raising CuidUpdated; readers see the change only by asking Cuid()
    // again.
    void SetCuid(const std::string& cuid) override { _cuid = cuid; }
    Base::Event<bool>& ConsentAccepted() override { return _consentAccepted; }
    Base::Event<>& ConsentShown() override { return _consentShown; }
    Base::Event<VaneAppState>& AppStateChanged() override { return _appStateChanged; }
    Base::Event<std::string>& CuidUpdated() override { return _cuidUpdated; }
    Base::Event<>& ContactSupport() override { return _contactSupport; }
    Base::Event<RemoveUserDataCallback>& RemoveUserData() override { return _removeUserData; }
    bool IsConsentAccepted() override { return true; }
    void ShowPrivacyRights() override {}
    void ShowPrivacyPreferences() override {}
    // The same value VaneAppControllerAndroid::RegionOf gives for a code outside 0 to 2.
    VaneRegion GetRegion() override { return VaneRegion::Other; }
    void ShowPrivacyPolicy() override {}
    void ShowTerms() override {}
    void SendEventWithConsentParams(const std::string&) override {}
    void AppSettingsPressed() override {}
    void AppSettingsAboutPressed() override {}
    VaneTrackingStatus GetTrackingStatus() override { return VaneTrackingStatus::not_determined; }
    Base::Event<bool>& GamehostFocusChanged() override { return _focusChanged; }

private:
    std::string _cuid;
    Core::CInitializedEvent _initialized;
    Base::Event<VaneSessionState> _sessionStateChanged;
    Base::Event<bool> _consentAccepted;
    Base::Event<> _consentShown;
    Base::Event<VaneAppState> _appStateChanged;
    Base::Event<std::string> _cuidUpdated;
    Base::Event<> _contactSupport;
    Base::Event<RemoveUserDataCallback> _removeUserData;
    Base::Event<bool> _focusChanged;
};

} // namespace Corvane::Platform
