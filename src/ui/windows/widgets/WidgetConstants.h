#pragma once

#include "engine/tween/EaseCurve.h"

// The widget kit's fixed names and curves.
namespace Corvane::VaneUI::Widgets::Constants {

namespace Localization {
inline constexpr const char* TimerD = "um_timer_d";
inline constexpr const char* TimerH = "um_timer_h";
inline constexpr const char* TimerM = "um_timer_m";
inline constexpr const char* TimerS = "um_timer_s";
inline constexpr const char* CounterMask = "um_counter_mask";
inline constexpr const char* CounterK = "um_counter_k";
inline constexpr const char* CounterM = "um_counter_m";
} // namespace Localization

namespace Sounds {
inline constexpr const char* CoinCollectSoundId = "WidgetCoinsCollect";
}

namespace ScreenIds {
inline constexpr const char* WalletCollectScreen = "g_wallets_collect";
}

// Made on first use.
namespace Animations {
const Engine::EaseCurve& DefaultCurve();
const Engine::EaseCurve& RewardBadgeMoveCurve();
const Engine::EaseCurve& AdBadgeScaleCurve();
} // namespace Animations

// The kit's log tag; switched off in this program.
inline constexpr const char* LogTag = "[Ui.Widgets]";

} // namespace Corvane::VaneUI::Widgets::Constants
