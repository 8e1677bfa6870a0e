/*
 * Answers app-module queries from stored or fixed values and counts some of the calls made to it.
 * The event accessors return references to private events, so the test raises an event through the
 * same accessor the listener subscribed through. Setters change only the stored value and tell
 * nobody.
 */
#pragma once

#include "core/api/IVaneAppController.h"
#include "core/di/Bindable.h"
#include "core/runtime/DateTime.h"

namespace Corvane::Fakes {

// An app module whose install date the test sets. It is initialised from the
// start, consent is given, and the device answers every question with an
// empty value; its events are raised only by the test.
class FakeVaneAppController : public virtual Core::Bindable, public Platform::IVaneAppController {
public:
    // Explicit, so a bare DateTime does not turn into a controller by accident. Without an
    // argument the date is a value-initialised DateTime.
    explicit FakeVaneAppController(Core::DateTime installDate = {}) : _installDate(installDate) {}
    Core::DateTime InstallDate() const override { return _installDate; }
    void SetInstallDate(Core::DateTime value) { _installDate = value; }

    // True from construction on, while no method here raises Initialized; Initialize does nothing
    // and may be called any number of times.
    bool IsInitialized() const override { return true; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}

    // Fixed for the life of the object. The class is not final, so a test that needs a later
    // session can override this.
    std::int32_t SessionNumber() override { return 1; }
    std::int32_t SessionNs() override { return 1; }
    std::string Caid() override { return {}; }
    std::string InstallationId() override { return {}; }
    std::string AdvertisingId() override { return {}; }
    Base::Event<Platform::VaneSessionState>& SessionStateChanged() override { return _sessionStateChanged; }
    std::string Cuid() override { return _cuid; }
    // Does not raise CuidUpdated. A test that wants listeners to hear of the new value invokes
    // that event itself, after this call if they read Cuid back.
    void SetCuid(const std::string& cuid) override { _cuid = cuid; }
    Base::Event<bool>& ConsentAccepted() override { return _consentAccepted; }
    Base::Event<>& ConsentShown() override { return _consentShown; }
    Base::Event<Platform::VaneAppState>& AppStateChanged() override { return _appStateChanged; }
    Base::Event<std::string>& CuidUpdated() override { return _cuidUpdated; }
    Base::Event<>& ContactSupport() override { return _contactSupport; }
    Base::Event<Platform::RemoveUserDataCallback>& RemoveUserData() override { return _removeUserData; }
    Base::Event<bool>& GamehostFocusChanged() override { return _focusChanged; }
    // Independent of the ConsentAccepted event: raising that with false leaves this answer true.
    bool IsConsentAccepted() override { return true; }
    void ShowPrivacyRights() override { ++PrivacyRightsShown; }
    void ShowPrivacyPreferences() override { ++PrivacyPreferencesShown; }
    Platform::VaneRegion GetRegion() override { return Region; }
    // What GetRegion answers, and how often each privacy page was asked for.
    Platform::VaneRegion Region = Platform::VaneRegion::Other;
    // Both count calls, so asking for the same page twice gives 2.
    int PrivacyRightsShown = 0;
    int PrivacyPreferencesShown = 0;
    void ShowPrivacyPolicy() override {}
    void ShowTerms() override {}
    void SendEventWithConsentParams(const std::string&) override {}
    int SettingsPressed = 0;
    int SettingsAboutPressed = 0;
    // The two settings counters are separate: a press on the about entry leaves SettingsPressed as
    // it was.
    void AppSettingsPressed() override { ++SettingsPressed; }
    void AppSettingsAboutPressed() override { ++SettingsAboutPressed; }
    Platform::VaneTrackingStatus GetTrackingStatus() override {
        return Platform::VaneTrackingStatus::not_determined;
    }

private:
    Core::DateTime _installDate;
    std::string _cuid;
    // The accessors hand out references to these members, so a reference kept by a caller must not
    // outlive the controller.
    Core::CInitializedEvent _initialized;
    Base::Event<Platform::VaneSessionState> _sessionStateChanged;
    Base::Event<bool> _consentAccepted;
    Base::Event<> _consentShown;
    Base::Event<Platform::VaneAppState> _appStateChanged;
    Base::Event<std::string> _cuidUpdated;
    Base::Event<> _contactSupport;
    Base::Event<Platform::RemoveUserDataCallback> _removeUserData;
    Base::Event<bool> _focusChanged;
};

} // namespace Corvane::Fakes
