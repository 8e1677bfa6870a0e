#pragma once

#include "base/Event.h"
#include "core/di/ICInitialize.h"
#include "core/runtime/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>

// The app module as every other module sees it: sessions, app states, ids,
// consent, region and the user-data removal handshake.
namespace Corvane::Platform {

enum class VaneSessionState { started = 0, merged = 1, may_stop = 2, stopped = 3 };
enum class VaneAppState { background = 0, foreground = 1 };
enum class VaneRegion { Other = 0, EU = 1, US_CA = 2 };
enum class VaneTrackingStatus { not_determined = 0, authorized = 1, denied = 2, restricted = 3 };

// A listener of RemoveUserData removes its data and then calls this once,
// from any thread.
using RemoveUserDataCallback = std::function<void()>;

class IVaneAppInfo {
public:
    virtual ~IVaneAppInfo() = default;
    // Each read asks the device; nothing is cached.
    virtual std::int32_t SessionNumber() = 0;
    virtual std::int32_t SessionNs() = 0;
    virtual std::string Caid() = 0;
    virtual std::string InstallationId() = 0;
    virtual std::string AdvertisingId() = 0;
    virtual Core::DateTime InstallDate() const = 0;
    // started and merged arrive on the main thread; may_stop and stopped on
    // the delivering thread, before the device suspends the app.
    virtual Base::Event<VaneSessionState>& SessionStateChanged() = 0;
};

class IVaneAppControllerImpl : public IVaneAppInfo, public virtual Core::ICInitialize {
public:
    virtual std::string Cuid() = 0;
    virtual void SetCuid(const std::string& cuid) = 0;
    // Main thread.
    virtual Base::Event<bool>& ConsentAccepted() = 0;
    virtual Base::Event<>& ConsentShown() = 0;
    // foreground on the main thread, background on the delivering thread.
    virtual Base::Event<VaneAppState>& AppStateChanged() = 0;
    virtual Base::Event<std::string>& CuidUpdated() = 0;
    // Main thread.
    virtual Base::Event<>& ContactSupport() = 0;
    // Main thread; every listener calls the callback once when done.
    virtual Base::Event<RemoveUserDataCallback>& RemoveUserData() = 0;

    virtual bool IsConsentAccepted() = 0;
    virtual void ShowPrivacyRights() = 0;
    virtual void ShowPrivacyPreferences() = 0;
    virtual VaneRegion GetRegion() = 0;
    virtual void ShowPrivacyPolicy() = 0;
    virtual void ShowTerms() = 0;
    virtual void SendEventWithConsentParams(const std::string& eventId) = 0;
    virtual void AppSettingsPressed() = 0;
    virtual void AppSettingsAboutPressed() = 0;
    virtual VaneTrackingStatus GetTrackingStatus() = 0;
};

class IVaneAppController : public IVaneAppControllerImpl {
public:
    // The engine's focus changes, on the main thread.
    virtual Base::Event<bool>& GamehostFocusChanged() = 0;
};

} // namespace Corvane::Platform
