#pragma once

#include "base/Subscription.h"
#include "core/api/IVaneAppController.h"
#include "core/di/Bindable.h"
#include "core/di/CInitializeBase.h"
#include "session/api/platform/IVaneUtils.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Platform {

// The device utilities over the general, rate, adverts, stability and
// utilities plugins. Initialised within Initialize().
class VaneUtilsAndroid final : public virtual Core::Bindable, public IVaneUtils {
public:
    static constexpr std::string_view NotificationsPermission = "android.permission.POST_NOTIFICATIONS";
    ~VaneUtilsAndroid() override;

    bool IsInitialized() const override { return _isInitialized.load(); }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override;

    bool IsStatusBarShowLastInvoke() override { return _isStatusBarShowLastInvoke; }
    Core::StatusBarStyle StatusBar() override { return _statusBarStyle; }
    void SetStatusBar(Core::StatusBarStyle style) override;
    Base::Event<RateDialogState>& RateDialogStateChanged() override { return _rateDialogStateChanged; }
    Base::Event<bool>& RequestForNotificationsResult() override { return _requestForNotificationsResult; }
    Base::Event<std::string>& AdidUpdated() override { return _adidUpdated; }
    Base::Event<std::string>& RemoteNotificationsTokenUpdated() override { return _tokenUpdated; }
    std::string GetRemoteNotificationsToken() override;
    bool ShowRateDialog(std::int32_t delayMilliseconds) override;
    void ShowStatusBar() override;
    void HideStatusBar() override;
    void SetActiveScreenToModule(const std::string& screenId, bool toLowerCase) override;
    bool IsHapticSupported() override { return false; }
    void Haptic(HapticType) override {}
    std::int64_t SecondsFromLastAnr() override;
    std::int64_t SecondsFromLastFreezing() override { return -1; }
    std::int64_t SecondsFromLastCrash() override;
    std::vector<Language> GetDevicePreferredLanguages() override;
    void RequestPermissionForNotifications() override;
    void RegisterForRemoteNotifications() override {}
    std::pair<std::int32_t, std::int32_t> GetScreenSizePoints() override;
    void ShareImage(const std::string&, ScreenVector, ScreenVector) override {}
    std::int64_t GetAvailableDiskMemoryBytes() override;
    std::int64_t GetAvailableDiskCapacityBytes() override { return GetAvailableDiskMemoryBytes(); }
    bool IsStreamMute(std::int32_t streamType) override;
    std::int32_t GetStreamVolume(std::int32_t streamType) override;
    std::string GetAdjustDeeplink() override { return {}; }
    std::string GetAdjustId() override { return {}; }

    // The languages of a "GetPreferredLanguages" text; none for bad JSON.
    static std::vector<Language> ReadPreferredLanguages(const std::string& json);

private:
    void ApplyStatusBarStyle();
    void OnMessage(const std::string& message, const std::string& data);

    std::atomic<bool> _isInitialized{false};
    Core::StatusBarStyle _statusBarStyle = Core::StatusBarStyle::Default;
    bool _isStatusBarShowLastInvoke = false;
    Core::CInitializedEvent _initialized;
    Base::Event<RateDialogState> _rateDialogStateChanged;
    Base::Event<bool> _requestForNotificationsResult;
    Base::Event<std::string> _adidUpdated;
    Base::Event<std::string> _tokenUpdated;
};

// The device utilities as the program binds them (IVaneUtils): forwards to
// the implementation made at Initialize.
class VaneUtils : public virtual Core::Bindable, public IVaneUtils {
public:
    // Binds itself in the wrappers' context.
    static std::shared_ptr<VaneUtils> Create();

    bool IsInitialized() const override { return _implementation && _implementation->IsInitialized(); }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override;

    bool IsStatusBarShowLastInvoke() override { return Impl().IsStatusBarShowLastInvoke(); }
    Core::StatusBarStyle StatusBar() override { return Impl().StatusBar(); }
    void SetStatusBar(Core::StatusBarStyle style) override;
    Base::Event<RateDialogState>& RateDialogStateChanged() override { return _rateDialogStateChanged; }
    Base::Event<bool>& RequestForNotificationsResult() override { return _requestForNotificationsResult; }
    Base::Event<std::string>& AdidUpdated() override { return _adidUpdated; }
    Base::Event<std::string>& RemoteNotificationsTokenUpdated() override { return _tokenUpdated; }
    std::string GetRemoteNotificationsToken() override { return Impl().GetRemoteNotificationsToken(); }
    bool ShowRateDialog(std::int32_t delayMilliseconds) override {
        return Impl().ShowRateDialog(delayMilliseconds);
    }
    void ShowStatusBar() override { Impl().ShowStatusBar(); }
    void HideStatusBar() override { Impl().HideStatusBar(); }
    void SetActiveScreenToModule(const std::string& screenId, bool toLowerCase) override {
        Impl().SetActiveScreenToModule(screenId, toLowerCase);
    }
    bool IsHapticSupported() override { return Impl().IsHapticSupported(); }
    void Haptic(HapticType type) override { Impl().Haptic(type); }
    std::int64_t SecondsFromLastAnr() override { return Impl().SecondsFromLastAnr(); }
    std::int64_t SecondsFromLastFreezing() override { return Impl().SecondsFromLastFreezing(); }
    std::int64_t SecondsFromLastCrash() override { return Impl().SecondsFromLastCrash(); }
    std::vector<Language> GetDevicePreferredLanguages() override {
        return Impl().GetDevicePreferredLanguages();
    }
    void RequestPermissionForNotifications() override { Impl().RequestPermissionForNotifications(); }
    void RegisterForRemoteNotifications() override { Impl().RegisterForRemoteNotifications(); }
    std::pair<std::int32_t, std::int32_t> GetScreenSizePoints() override {
        return Impl().GetScreenSizePoints();
    }
    void ShareImage(const std::string& path, ScreenVector offset, ScreenVector size) override {
        Impl().ShareImage(path, offset, size);
    }
    std::int64_t GetAvailableDiskMemoryBytes() override { return Impl().GetAvailableDiskMemoryBytes(); }
    std::int64_t GetAvailableDiskCapacityBytes() override { return Impl().GetAvailableDiskCapacityBytes(); }
    bool IsStreamMute(std::int32_t streamType) override { return Impl().IsStreamMute(streamType); }
    std::int32_t GetStreamVolume(std::int32_t streamType) override {
        return Impl().GetStreamVolume(streamType);
    }
    std::string GetAdjustDeeplink() override { return Impl().GetAdjustDeeplink(); }
    std::string GetAdjustId() override { return Impl().GetAdjustId(); }

protected:
    virtual std::shared_ptr<IVaneUtils> CreateImplementation();

private:
    // InvalidOperationException before Initialize.
    IVaneUtils& Impl();

    std::shared_ptr<IVaneUtils> _implementation;
    std::vector<Base::Subscription> _subscriptions;
    Core::CInitializedEvent _initialized;
    Base::Event<RateDialogState> _rateDialogStateChanged;
    Base::Event<bool> _requestForNotificationsResult;
    Base::Event<std::string> _adidUpdated;
    Base::Event<std::string> _tokenUpdated;
};

// Older forms of the preferred languages, kept for callers that still use
// them: every language as Code_Country_Script (always three parts).
namespace VaneUtilsObsoleteExtensions {
std::vector<std::string> GetPreferredLanguages(IVaneUtils& utils);
// The first language's text; InvalidOperationException without one.
std::string GetLocalizationCode(IVaneUtils& utils);
} // namespace VaneUtilsObsoleteExtensions

// Device questions that need no module, answered by the utilities plugin.
class IVaneStaticUtils {
public:
    virtual ~IVaneStaticUtils() = default;
    virtual bool IsDarkMode() = 0;
    virtual float GetDeviceScale() = 0;
    virtual std::string GetLaunchParametersJson() = 0;
    virtual std::string GetDeeplink() = 0;
    virtual void ResetDeeplink() = 0;
    virtual bool IsDebugBuild() = 0;
    virtual bool IsDebugModuleApi() = 0;
};

class VaneStaticUtilsAndroid final : public IVaneStaticUtils {
public:
    bool IsDarkMode() override;
    float GetDeviceScale() override;
    std::string GetLaunchParametersJson() override;
    std::string GetDeeplink() override;
    void ResetDeeplink() override;
    // The static DEBUG flag of the native build's configuration class; the
    // errors of the read reach the caller.
    bool IsDebugBuild() override;
    bool IsDebugModuleApi() override { return IsDebugBuild(); }
};

namespace VaneStaticUtils {
// The implementation in use, a VaneStaticUtilsAndroid made on first use.
IVaneStaticUtils& Implementation();
void SetImplementation(std::shared_ptr<IVaneStaticUtils> implementation);
bool IsDarkMode();
float GetDeviceScale();
std::string GetLaunchParametersJson();
std::string GetDeeplink();
void ResetDeeplink();
bool IsDebugBuild();
bool IsDebugModuleApi();
// The launch parameters' members; empty when the text is not an object.
std::map<std::string, nlohmann::json> GetLaunchParametersDictionary();
} // namespace VaneStaticUtils

// A parsed link scheme://target?key=value&...; everything lower-cased.
class VaneDeeplink {
public:
    using Parameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

    // None when the text is not a link (web schemes are not).
    static std::optional<VaneDeeplink> TryParseDeeplink(const std::optional<std::string>& text);

    const std::string& UrlScheme() const { return _urlScheme; }
    const std::string& Target() const { return _target; }
    // None when the link has no query.
    const std::optional<Parameters>& GetParameters() const { return _parameters; }
    // None when absent; a found key may have no value.
    std::optional<std::optional<std::string>> TryGetParameter(std::string_view key) const;

private:
    std::string _urlScheme;
    std::string _target;
    std::optional<Parameters> _parameters;
};

// The latest deep link the app was opened with. Any thread.
class IVaneDeeplinkProvider {
public:
    virtual ~IVaneDeeplinkProvider() = default;
    virtual std::optional<std::string> GetDeeplinkString() const = 0;
    // None when the stored text is no link.
    virtual std::optional<VaneDeeplink> GetDeeplink() const = 0;
    virtual void ClearDeeplink() = 0;
};

// Keeps the latest deep link: the launch link, then every
// "CDeeplinkActivated"; going to the background clears it.
class VaneDeeplinkProvider final : public Core::CInitializeBase, public IVaneDeeplinkProvider {
public:
    explicit VaneDeeplinkProvider(std::shared_ptr<IVaneAppController> appController);
    ~VaneDeeplinkProvider() override;

    std::optional<std::string> GetDeeplinkString() const override;
    std::optional<VaneDeeplink> GetDeeplink() const override;
    void ClearDeeplink() override;
    void SetDeeplink(const std::optional<std::string>& text);

protected:
    void OnInitialize() override;

private:
    std::shared_ptr<IVaneAppController> _appController;
    Base::Subscription _appState;
    mutable std::mutex _mutex;
    std::optional<std::string> _deeplinkString;
    std::optional<VaneDeeplink> _deeplink;
};

} // namespace Corvane::Platform
