#pragma once

#include "base/Subscription.h"
#include "core/api/IVaneAppController.h"
#include "core/di/CInitializeBase.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Corvane::Platform {

// The install date, read once per process: the saved "install_date", else
// the device's "GetInstallDate" (milliseconds since 1970 UTC; -1 for the
// data folder's creation time), saved so that later starts ask nothing.
class InstallDateHolder {
public:
    static constexpr std::string_view SaveKey = "install_date";
    InstallDateHolder();
    Core::DateTime Value() const { return _value; }
    void SetValue(Core::DateTime value);

private:
    Core::DateTime _value;
};

// The events both halves of the app module raise.
struct VaneAppEvents {
    Base::Event<VaneSessionState> SessionStateChanged;
    Base::Event<bool> ConsentAccepted;
    Base::Event<> ConsentShown;
    Base::Event<VaneAppState> AppStateChanged;
    Base::Event<std::string> CuidUpdated;
    Base::Event<> ContactSupport;
    Base::Event<RemoveUserDataCallback> RemoveUserData;
};

// The app module over the lifecycle, consent and identification plugins.
// Initialised by the first "CConsent". Consent, contact-support and
// user-data removal are raised on the main thread, as are foreground,
// started and merged; background, may_stop and stopped on the delivering
// thread, so that listeners save before the device suspends the app.
class VaneAppControllerAndroid final : public Core::CInitializeBase, public IVaneAppControllerImpl {
public:
    VaneAppControllerAndroid();
    ~VaneAppControllerAndroid() override;

    bool IsInitialized() const override { return CInitializeBase::IsInitialized(); }
    Core::CInitializedEvent& Initialized() override { return CInitializeBase::Initialized(); }
    void Initialize() override { CInitializeBase::Initialize(); }

    std::int32_t SessionNumber() override;
    std::int32_t SessionNs() override;
    std::string Caid() override;
    std::string InstallationId() override;
    std::string AdvertisingId() override;
    Core::DateTime InstallDate() const override { return _installDate.Value(); }
    Base::Event<VaneSessionState>& SessionStateChanged() override { return _events.SessionStateChanged; }
    std::string Cuid() override;
    void SetCuid(const std::string& cuid) override;
    Base::Event<bool>& ConsentAccepted() override { return _events.ConsentAccepted; }
    Base::Event<>& ConsentShown() override { return _events.ConsentShown; }
    Base::Event<VaneAppState>& AppStateChanged() override { return _events.AppStateChanged; }
    Base::Event<std::string>& CuidUpdated() override { return _events.CuidUpdated; }
    Base::Event<>& ContactSupport() override { return _events.ContactSupport; }
    Base::Event<RemoveUserDataCallback>& RemoveUserData() override { return _events.RemoveUserData; }
    bool IsConsentAccepted() override;
    void ShowPrivacyRights() override;
    void ShowPrivacyPreferences() override;
    VaneRegion GetRegion() override;
    void ShowPrivacyPolicy() override;
    void ShowTerms() override;
    void SendEventWithConsentParams(const std::string& eventId) override;
    void AppSettingsPressed() override;
    void AppSettingsAboutPressed() override;
    VaneTrackingStatus GetTrackingStatus() override { return VaneTrackingStatus::not_determined; }

    static VaneRegion RegionOf(std::int32_t applies);

protected:
    void OnInitialize() override;

private:
    void OnMessage(const std::string& message, const std::string& data);

    struct Alive {
        std::atomic<bool> Value{true};
    };
    // Queued main-thread work checks it, so a destroyed module is never called.
    std::shared_ptr<Alive> _alive = std::make_shared<Alive>();
    InstallDateHolder _installDate;
    VaneAppEvents _events;
};

// The app module as the rest of the program binds it (IVaneAppController);
// forwards to VaneAppControllerAndroid, made when it starts.
class VaneAppController : public Core::CInitializeBase, public IVaneAppController {
public:
    // Binds itself in the wrappers' context.
    static std::shared_ptr<VaneAppController> Create();
    VaneAppController() = default;

    bool IsInitialized() const override { return CInitializeBase::IsInitialized(); }
    Core::CInitializedEvent& Initialized() override { return CInitializeBase::Initialized(); }
    void Initialize() override { CInitializeBase::Initialize(); }

    std::int32_t SessionNumber() override { return _implementation->SessionNumber(); }
    std::int32_t SessionNs() override { return _implementation->SessionNs(); }
    std::string Caid() override { return _implementation->Caid(); }
    std::string InstallationId() override { return _implementation->InstallationId(); }
    std::string AdvertisingId() override { return _implementation->AdvertisingId(); }
    Core::DateTime InstallDate() const override { return _implementation->InstallDate(); }
    Base::Event<VaneSessionState>& SessionStateChanged() override { return _events.SessionStateChanged; }
    std::string Cuid() override { return _implementation->Cuid(); }
    void SetCuid(const std::string& cuid) override { _implementation->SetCuid(cuid); }
    Base::Event<bool>& ConsentAccepted() override { return _events.ConsentAccepted; }
    Base::Event<>& ConsentShown() override { return _events.ConsentShown; }
    Base::Event<VaneAppState>& AppStateChanged() override { return _events.AppStateChanged; }
    Base::Event<std::string>& CuidUpdated() override { return _events.CuidUpdated; }
    Base::Event<>& ContactSupport() override { return _events.ContactSupport; }
    Base::Event<RemoveUserDataCallback>& RemoveUserData() override { return _events.RemoveUserData; }
    Base::Event<bool>& GamehostFocusChanged() override { return _focusChanged; }
    bool IsConsentAccepted() override { return _implementation->IsConsentAccepted(); }
    void ShowPrivacyRights() override { _implementation->ShowPrivacyRights(); }
    void ShowPrivacyPreferences() override { _implementation->ShowPrivacyPreferences(); }
    VaneRegion GetRegion() override { return _implementation->GetRegion(); }
    void ShowPrivacyPolicy() override { _implementation->ShowPrivacyPolicy(); }
    void ShowTerms() override { _implementation->ShowTerms(); }
    void SendEventWithConsentParams(const std::string& eventId) override {
        _implementation->SendEventWithConsentParams(eventId);
    }
    void AppSettingsPressed() override { _implementation->AppSettingsPressed(); }
    void AppSettingsAboutPressed() override { _implementation->AppSettingsAboutPressed(); }
    VaneTrackingStatus GetTrackingStatus() override { return _implementation->GetTrackingStatus(); }

    // The object bound under IVaneAppController in the wrappers' context.
    static std::shared_ptr<IVaneAppController> GetInstance();

protected:
    void OnInitialize() override;
    virtual std::shared_ptr<IVaneAppControllerImpl> GetImplementation();
    virtual void OnContactSupport() { _events.ContactSupport.Invoke(); }
    virtual void OnAppStateChanged(VaneAppState state) { _events.AppStateChanged.Invoke(state); }
    virtual void OnSessionStateChanged(VaneSessionState state) { _events.SessionStateChanged.Invoke(state); }
    // Calls `callback` once every listener of RemoveUserData has called
    // back (at once when nobody listens).
    virtual void OnRemoveUserData(RemoveUserDataCallback callback);
    virtual void OnConsentAccepted(bool accepted) { _events.ConsentAccepted.Invoke(accepted); }
    virtual void OnCuidUpdated(const std::string& cuid) { _events.CuidUpdated.Invoke(cuid); }

private:
    std::shared_ptr<IVaneAppControllerImpl> _implementation;
    std::vector<Base::Subscription> _subscriptions;
    Base::Subscription _focusSubscription;
    Base::Subscription _quitSubscription;
    std::mutex _removalMutex;
    RemoveUserDataCallback _userDataRemoved;
    std::shared_ptr<std::atomic<std::int32_t>> _removeUserDataListeners;
    VaneAppEvents _events;
    Base::Event<bool> _focusChanged;
};

// A consent text with links, as the consent plugin could hand it over.
struct VaneUrl {
    std::string key;
    std::string value;
};
struct VaneTextWithLinks {
    std::string message;
    std::vector<VaneUrl> urls;

    // The message with the first occurrence of each link's trimmed value
    // wrapped in <a>...</a>.
    std::string Message() const;
    std::vector<std::string> Urls() const;
};

} // namespace Corvane::Platform
