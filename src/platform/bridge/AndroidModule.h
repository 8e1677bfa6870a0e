#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane::Platform {

// The native plugin classes the program calls, in their fixed order.
enum class AndroidModule : std::int32_t {
    Lifecycle,
    Consent,
    Ads,
    Ab,
    Analytics,
    Rate,
    GamehostUtils,
    CrossPromo,
    Config,
    GamehostPlugin,
    Id,
    Stability,
    VaneUtils,
    Zendesk,
    WrapperAndroid,
    Crashlytics,
    AppUpdatePlugin,
    MetricsPlugin,
};

inline constexpr std::int32_t AndroidModuleCount = 18;

} // namespace Corvane::Platform
