#pragma once

#include "platform/rateus/INativeRateUsProvider.h"

#include <memory>
#include <string_view>

namespace Corvane::Platform {

class IVaneUtils;

// The review helper's two static calls, and the crash and ANR times of the
// device utilities. Errors of the native calls reach the caller.
class NativeRateUsProviderAndroid final : public INativeRateUsProvider {
public:
    static constexpr std::string_view HelperClass = "com.corvane.gamehost.RateUsHelper";
    static constexpr std::string_view AppPackage = "com.corvane.tallyrun";

    explicit NativeRateUsProviderAndroid(std::shared_ptr<IVaneUtils> vaneUtils);

    Core::TimeSpan GetLastAnrDateTime() override;
    Core::TimeSpan GetLastCrashDateTime() override;
    void ShowRateDialog(std::int32_t delayMilliseconds) override;
    bool OpenAppInPlayStore() override;

private:
    std::shared_ptr<IVaneUtils> _vaneUtils;
};

} // namespace Corvane::Platform
