#pragma once

#include "avatars/protocol/AvatarsDataModel.h"
#include "core/runtime/StatusBarStyle.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Avatars {

enum class AvatarsSoundPlacements : std::int32_t { Click = 0 };

// Red, green, blue, alpha from 0 to 1.
struct AvatarsColor {
    float R = 0, G = 0, B = 0, A = 1;
    bool operator==(const AvatarsColor&) const = default;
};

// The game's default gradient of the reward screen.
inline constexpr AvatarsColor DefaultTopColor{0.f, 128.f / 255.f, 241.f / 255.f, 1.f};
inline constexpr AvatarsColor DefaultMiddleColor{43.f / 255.f, 188.f / 255.f, 1.f, 1.f};

struct AvatarsRewardScreenGradientColors {
    AvatarsColor Top = DefaultTopColor;
    AvatarsColor Middle = DefaultMiddleColor;
    AvatarsColor Bottom = DefaultTopColor;
    bool operator==(const AvatarsRewardScreenGradientColors&) const = default;
};

// What the new-avatar reward screen is opened with. Without colours the
// screen takes the current theme's three gradient colours.
struct AvatarsRewardScreenData {
    AvatarBasicModel Model;
    std::optional<AvatarsRewardScreenGradientColors> GradientColors;
    std::string Placement;
    bool FromMainScreen = false;
    bool IsOverrideSorting = false;
    std::int32_t SortingIndex = 0;
};

// The game's side of the module: its windows, toasts, sounds and status bar.
class IAvatarsAdapter {
public:
    virtual ~IAvatarsAdapter() = default;

    virtual void SoundRequest(AvatarsSoundPlacements placement) = 0;
    // Opens the reward screen in the module's windows manager; false when
    // there is none or it gives no screen.
    virtual bool OpenRewardScreen(const AvatarsRewardScreenData& data) = 0;
    // On the win screens only; elsewhere nothing shows.
    virtual void ShowToast(const std::string& title, const std::string& description) = 0;
    virtual void ReturnToWinScreen() = 0;
    virtual void ReturnToMainScreen() = 0;
    virtual void OpenAvatarsScreen() = 0;
    virtual void SetStatusBarState(Core::StatusBarStyle style) = 0;
};

} // namespace Corvane::Avatars
