#pragma once

#include "base/Event.h"
#include "core/di/ICInitialize.h"
#include "core/runtime/StatusBarStyle.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Device utilities: status bar, review dialog, screen name for the adverts
// plugin, crash and ANR times, preferred languages, notification permission,
// free disk space and stream volume. Every operation needs Initialize()
// first. GetAvailableDiskMemoryBytes may be called from any thread.
namespace Corvane::Platform {

enum class RateDialogState { shown = 0, closed = 1, rated = 2, canceled = 3 };
enum class HapticType {
    Notification_Success,
    Notification_Warning,
    Notification_Failure,
    Impact_Light,
    Impact_Medium,
    Impact_Heavy,
    Selection,
};

// One preferred language of the device.
struct Language {
    std::string Code;
    std::string Country;
    std::string Variant;
    std::string Script;

    // Code_Country, then _Script when there is one.
    std::string ToString() const { return Code + "_" + Country + (Script.empty() ? "" : "_" + Script); }
    bool operator==(const Language&) const = default;
};

struct ScreenVector {
    float x = 0;
    float y = 0;
};

class IVaneUtils : public virtual Core::ICInitialize {
public:
    virtual bool IsStatusBarShowLastInvoke() = 0;
    virtual Core::StatusBarStyle StatusBar() = 0;
    // Default is ignored; Light and Dark are stored and applied.
    virtual void SetStatusBar(Core::StatusBarStyle style) = 0;
    // Raised on the delivering thread.
    virtual Base::Event<RateDialogState>& RateDialogStateChanged() = 0;
    virtual Base::Event<bool>& RequestForNotificationsResult() = 0;
    virtual Base::Event<std::string>& AdidUpdated() = 0;
    virtual Base::Event<std::string>& RemoteNotificationsTokenUpdated() = 0;
    // Always throws NotImplementedException on this platform.
    virtual std::string GetRemoteNotificationsToken() = 0;
    virtual bool ShowRateDialog(std::int32_t delayMilliseconds) = 0;
    virtual void ShowStatusBar() = 0;
    virtual void HideStatusBar() = 0;
    virtual void SetActiveScreenToModule(const std::string& screenId, bool toLowerCase) = 0;
    virtual bool IsHapticSupported() = 0;
    virtual void Haptic(HapticType type) = 0;
    virtual std::int64_t SecondsFromLastAnr() = 0;
    virtual std::int64_t SecondsFromLastFreezing() = 0;
    virtual std::int64_t SecondsFromLastCrash() = 0;
    virtual std::vector<Language> GetDevicePreferredLanguages() = 0;
    virtual void RequestPermissionForNotifications() = 0;
    virtual void RegisterForRemoteNotifications() = 0;
    virtual std::pair<std::int32_t, std::int32_t> GetScreenSizePoints() = 0;
    virtual void ShareImage(const std::string& imagePath, ScreenVector topLeftViewportOffset,
                            ScreenVector viewportSize) = 0;
    virtual std::int64_t GetAvailableDiskMemoryBytes() = 0;
    virtual std::int64_t GetAvailableDiskCapacityBytes() = 0;
    virtual bool IsStreamMute(std::int32_t streamType) = 0;
    virtual std::int32_t GetStreamVolume(std::int32_t streamType) = 0;
    virtual std::string GetAdjustDeeplink() = 0;
    virtual std::string GetAdjustId() = 0;
};

} // namespace Corvane::Platform
